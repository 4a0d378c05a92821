#pragma once
#include "params/ParameterFile.h"
#include "state/ProgramState.h"

#include <functional>
#include <string>

namespace velmora {

// How the start reads a kept table's file; tests pass one that fails as no real file can be made to.
using TableLoader = void (*)(ParameterTable& table, const std::string& path);

// At start: clears RestartPending, loads "ParamGrid.txt" and "ParamZub.txt" from the current directory,
// runs the language test (switchToEnglish when ParamGrid's [1,0] reads "Value"), then loads
// "TransGrid.txt". A file that cannot be loaded, for whatever reason, is shown in an error box, marked
// unread and the start goes on; its table keeps what it had.
void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish,
                TableLoader load = LoadCellsFromFile);

// At close: unless RestartPending, saves the three kept tables into the program's folder, in order and
// each on its own, all but those whose file the start could not read. When any cannot be saved, one error
// box shows every failure and the user retries or closes without them. Returns whether the window may
// close.
bool FormClose(ProgramState& s);

// The Russian switch: deletes "ParamGrid.txt" and "ParamZub.txt" from the current directory (a file that
// cannot be deleted stays, silently), asks for a restart and stops the tables from being saved at close.
void PrepareRussianRestart(ProgramState& s);

} // namespace velmora
