#pragma once
#include "params/ParameterFile.h"
#include "state/ProgramState.h"

#include <functional>
#include <string>

namespace velmora {

// How the start reads a kept table's file; tests pass one that fails as no real file can be made to.
using TableLoader = void (*)(ParameterTable& table, const std::string& path);

// At start: clears RestartPending, loads "ParamGrid.txt" and "ParamZub.txt" from the current directory,
// runs the language test (switchToEnglish when the window speaks English by ParamGrid's header), then
// loads "TransGrid.txt". A file that cannot be loaded, for whatever reason, is shown in an error box and
// marked unread, and the start goes on; its table keeps what it had. What the tables hold at the end is
// what the close compares them with.
void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish,
                TableLoader load = LoadCellsFromFile);

// At close: unless RestartPending, saves the three kept tables into the program's folder, in order and
// each on its own; a table is left unsaved where its file is the very one the start could not read. Where
// that costs a table the user changed during the run, the box says so: Retry tries the failed saves again
// (and shows the box again while any still fail), Close without saving closes, Cancel keeps the window.
// Returns whether the window may close.
bool FormClose(ProgramState& s);

// The Russian switch: deletes "ParamGrid.txt" and "ParamZub.txt" from the current directory (a file that
// cannot be deleted stays, silently), asks for a restart and stops the tables from being saved at close.
void PrepareRussianRestart(ProgramState& s);

// The window speaks English exactly when ParamGrid's value header reads "Value": the English switch
// writes it, and only a file saved after that brings it at start.
Language WindowLanguage(const ProgramState& s);

} // namespace velmora
