#include "session/StartAndClose.h"

#include "platform/Cp1251.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <exception>

namespace velmora {
namespace {

// A table that outlives the run in a file of its own.
struct KeptTable {
    const char* file;
    ParameterTable ProgramState::*table;
    bool ProgramState::*unread;
};

constexpr KeptTable kParamGrid{"ParamGrid.txt", &ProgramState::ParamGrid, &ProgramState::ParamGridUnread};
constexpr KeptTable kParamZub{"ParamZub.txt", &ProgramState::ZubPazGrid, &ProgramState::ZubPazGridUnread};
constexpr KeptTable kTransGrid{"TransGrid.txt", &ProgramState::TransGrid, &ProgramState::TransGridUnread};

// A file that cannot be loaded is reported and the start goes on; its table keeps what it had, and the
// close must not put that over the user's file. A file the system cannot even look at, and memory running
// out while loading, are such failures too.
void LoadIfPresent(ProgramState& s, const KeptTable& kept, TableLoader load) {
    s.*kept.unread = false;
    try {
        if (FileExists(kept.file)) load(s.*kept.table, kept.file);
    } catch (const std::exception& e) {
        s.*kept.unread = true;
        s.dialogs.ShowError(ErrorBoxText(e));
    }
}

} // namespace

void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish, TableLoader load) {
    s.RestartPending = false;
    LoadIfPresent(s, kParamGrid, load);
    LoadIfPresent(s, kParamZub, load);
    if (s.ParamGrid.Cell(1, 0) == "Value") switchToEnglish();
    LoadIfPresent(s, kTransGrid, load);
}

bool FormClose(ProgramState& s) {
    if (s.RestartPending) return true;
    const std::string folder = s.host.ProgramFolder() + "/";
    // One table that cannot be saved must cost neither the others nor the user's way out.
    std::string failures;
    for (const KeptTable& kept : {kParamGrid, kParamZub, kTransGrid}) {
        if (s.*kept.unread) continue;
        try {
            SaveCellsToFile(s.*kept.table, folder + kept.file);
        } catch (const std::exception& e) {
            failures += (failures.empty() ? "" : "\n") + ErrorBoxText(e);
        }
    }
    return failures.empty() || s.dialogs.ShowCloseError(failures) == CloseChoice::CloseWithoutSaving;
}

void PrepareRussianRestart(ProgramState& s) {
    DeleteFileIfPresent(kParamGrid.file);
    DeleteFileIfPresent(kParamZub.file);
    s.dialogs.ShowMessage(Utf8ToCp1251("Перезапустите программу!"));
    s.RestartPending = true;
}

} // namespace velmora
