#pragma once
#include "state/ProgramState.h"

#include <functional>

namespace velmora {

// At start: clears RestartPending, loads "ParamGrid.txt" and "ParamZub.txt" from the current directory,
// runs the language test (switchToEnglish when ParamGrid's [1,0] reads "Value"), then loads
// "TransGrid.txt". A file that cannot be read (or is refused) is shown in an error box and the start goes
// on; its table keeps what it had.
void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish);

// At close: unless RestartPending, saves the three kept tables into the program's folder, all but those
// whose file the start could not read. Throws PlatformError at the first table that cannot be written;
// the tables after it stay unsaved.
void FormClose(ProgramState& s);

// The Russian switch: deletes "ParamGrid.txt" and "ParamZub.txt" from the current directory (a file that
// cannot be deleted stays, silently), asks for a restart and stops the tables from being saved at close.
void PrepareRussianRestart(ProgramState& s);

} // namespace velmora
