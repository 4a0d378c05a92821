#include "session/StartAndClose.h"

#include "params/ParameterFile.h"
#include "platform/Cp1251.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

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

// A file that cannot be read is reported and the start goes on; its table keeps what it had, and the
// close must not put that over the user's file.
void LoadIfPresent(ProgramState& s, const KeptTable& kept) {
    s.*kept.unread = false;
    if (!FileExists(kept.file)) return;
    try {
        LoadCellsFromFile(s.*kept.table, kept.file);
    } catch (const PlatformError& e) {
        s.*kept.unread = true;
        s.dialogs.ShowError(e.what());
    }
}

} // namespace

void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish) {
    s.RestartPending = false;
    LoadIfPresent(s, kParamGrid);
    LoadIfPresent(s, kParamZub);
    if (s.ParamGrid.Cell(1, 0) == "Value") switchToEnglish();
    LoadIfPresent(s, kTransGrid);
}

void FormClose(ProgramState& s) {
    if (s.RestartPending) return;
    const std::string folder = s.host.ProgramFolder() + "/";
    for (const KeptTable& kept : {kParamGrid, kParamZub, kTransGrid})
        if (!(s.*kept.unread)) SaveCellsToFile(s.*kept.table, folder + kept.file);
}

void PrepareRussianRestart(ProgramState& s) {
    DeleteFileIfPresent(kParamGrid.file);
    DeleteFileIfPresent(kParamZub.file);
    s.dialogs.ShowMessage(Utf8ToCp1251("Перезапустите программу!"));
    s.RestartPending = true;
}

} // namespace velmora
