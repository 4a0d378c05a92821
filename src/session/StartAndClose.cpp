#include "session/StartAndClose.h"

#include "params/ParameterFile.h"
#include "platform/Cp1251.h"
#include "platform/TextFile.h"

namespace velmora {
namespace {

constexpr const char* kParamGridFile = "ParamGrid.txt";
constexpr const char* kParamZubFile = "ParamZub.txt";
constexpr const char* kTransGridFile = "TransGrid.txt";

void LoadIfPresent(ParameterTable& table, const char* name) {
    if (FileExists(name)) LoadCellsFromFile(table, name);
}

} // namespace

void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish) {
    s.RestartPending = false;
    LoadIfPresent(s.ParamGrid, kParamGridFile);
    LoadIfPresent(s.ZubPazGrid, kParamZubFile);
    if (s.ParamGrid.Cell(1, 0) == "Value") switchToEnglish();
    LoadIfPresent(s.TransGrid, kTransGridFile);
}

void FormClose(ProgramState& s) {
    if (s.RestartPending) return;
    const std::string folder = s.host.ProgramFolder() + "/";
    SaveCellsToFile(s.ParamGrid, folder + kParamGridFile);
    SaveCellsToFile(s.ZubPazGrid, folder + kParamZubFile);
    SaveCellsToFile(s.TransGrid, folder + kTransGridFile);
}

void PrepareRussianRestart(ProgramState& s) {
    DeleteFileIfPresent(kParamGridFile);
    DeleteFileIfPresent(kParamZubFile);
    s.dialogs.ShowMessage(Utf8ToCp1251("Перезапустите программу!"));
    s.RestartPending = true;
}

} // namespace velmora
