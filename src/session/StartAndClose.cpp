#include "session/StartAndClose.h"

#include "platform/Cp1251.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <exception>
#include <vector>

namespace velmora {
namespace {

// A table that outlives the run in a file of its own.
struct KeptTable {
    const char* file;
    ParameterTable ProgramState::*table;
    KeptTableStart ProgramState::*start;
};

constexpr KeptTable kParamGrid{"ParamGrid.txt", &ProgramState::ParamGrid, &ProgramState::ParamGridStart};
constexpr KeptTable kParamZub{"ParamZub.txt", &ProgramState::ZubPazGrid, &ProgramState::ZubPazGridStart};
constexpr KeptTable kTransGrid{"TransGrid.txt", &ProgramState::TransGrid, &ProgramState::TransGridStart};
constexpr const KeptTable* kKeptTables[] = {&kParamGrid, &kParamZub, &kTransGrid};

// A file that cannot be loaded is reported and the start goes on; its table keeps what it had, and the
// close must not put that over the user's file. A file the system cannot even look at, and memory running
// out while loading, are such failures too.
void LoadIfPresent(ProgramState& s, const KeptTable& kept, TableLoader load) {
    std::optional<UnreadFile>& unread = (s.*kept.start).unread;
    unread.reset();
    try {
        if (FileExists(kept.file)) load(s.*kept.table, kept.file);
    } catch (const std::exception& e) {
        unread = UnreadFile{LookUp(kept.file).identity, LookUp(".").identity};
        s.dialogs.ShowError(ErrorBoxText(e));
    }
}

// Whether saving into `target` would write over the file the start could not read: the same file, not
// merely the same name. Where the system cannot tell which file either is, the same folder counts as the
// same file, and so does a folder it cannot tell either, so that nothing the start could not read is risked.
bool WouldWriteOver(const UnreadFile& unread, const std::string& target, const std::string& folder) {
    const FileLookup there = LookUp(target);
    if (there.nothingThere) return false;
    if (unread.file && there.identity) return *unread.file == *there.identity;
    const std::optional<FileIdentity> holder = LookUp(folder).identity;
    return !unread.folder || !holder || *unread.folder == *holder;
}

// A kept table the close could not keep, and why, in the window's language.
struct LostTable {
    const KeptTable* kept;
    std::string reason;
    bool retryable; // a save that failed, which may work when tried again
};

std::string Text(Language language, const char* russian, const char* english) {
    return Utf8ToCp1251(language == Language::English ? english : russian);
}

// "ParamGrid.txt", "ParamGrid.txt and ParamZub.txt", "ParamGrid.txt, ParamZub.txt and TransGrid.txt".
std::string FileList(const std::vector<LostTable>& lost, Language language) {
    std::string list;
    for (size_t i = 0; i < lost.size(); ++i) {
        if (i > 0) list += i + 1 == lost.size() ? Text(language, " и ", " and ") : ", ";
        list += lost[i].kept->file;
    }
    return list;
}

std::string UnsavedTablesText(const std::vector<LostTable>& lost, Language language) {
    const bool one = lost.size() == 1;
    std::string text = (one ? Text(language, "Не удалось сохранить файл ", "Could not save ")
                            : Text(language, "Не удалось сохранить файлы ", "Could not save ")) +
                       FileList(lost, language) +
                       (one ? Text(language, ". Если закрыть программу сейчас, его изменения будут потеряны.",
                                   ". If the program closes now, its changes are lost.")
                            : Text(language, ". Если закрыть программу сейчас, их изменения будут потеряны.",
                                   ". If the program closes now, their changes are lost."));
    // A blank line between the lead and the reasons, one reason a line.
    text += "\n";
    for (const LostTable& table : lost)
        text += "\n" + std::string(table.kept->file) + " \x97 " + table.reason;
    return text;
}

// What a close's saves came to: the tables it could not save, to be tried again, and of them those the
// user changed, whose changes are lost. A table the user did not change loses nothing when its save fails.
struct SaveOutcome {
    std::vector<const KeptTable*> unsaved;
    std::vector<LostTable> lost;
};

SaveOutcome SaveTables(ProgramState& s, const std::vector<const KeptTable*>& tables) {
    const Language language = WindowLanguage(s);
    const std::string folder = s.host.ProgramFolder();
    SaveOutcome outcome;
    for (const KeptTable* kept : tables) {
        const ParameterTable& table = s.*kept->table;
        const KeptTableStart& start = s.*kept->start;
        // Asked only of a table that was not saved.
        const auto changed = [&] { return CellsFileText(table) != start.cells; };
        const std::string target = folder + "/" + kept->file;
        if (start.unread && WouldWriteOver(*start.unread, target, folder)) {
            outcome.unsaved.push_back(kept);
            if (changed())
                outcome.lost.push_back(
                    {kept,
                     Text(language, "не сохранён: файл не удалось прочитать при запуске, он оставлен как был",
                          "not saved: the file could not be read at start and is left as it was"),
                     false});
            continue;
        }
        try {
            SaveCellsToFile(table, target);
        } catch (const std::exception& e) {
            outcome.unsaved.push_back(kept);
            if (changed()) outcome.lost.push_back({kept, ErrorBoxText(e), true});
        }
    }
    return outcome;
}

} // namespace

Language WindowLanguage(const ProgramState& s) {
    return s.ParamGrid.Cell(1, 0) == "Value" ? Language::English : Language::Russian;
}

void FormCreate(ProgramState& s, const std::function<void()>& switchToEnglish, TableLoader load) {
    s.RestartPending = false;
    LoadIfPresent(s, kParamGrid, load);
    LoadIfPresent(s, kParamZub, load);
    if (WindowLanguage(s) == Language::English) switchToEnglish();
    LoadIfPresent(s, kTransGrid, load);
    for (const KeptTable* kept : kKeptTables)
        (s.*kept->start).cells = CellsFileText(s.*kept->table);
}

bool FormClose(ProgramState& s) {
    if (s.RestartPending) return true;
    std::vector<const KeptTable*> toSave(std::begin(kKeptTables), std::end(kKeptTables));
    for (;;) {
        const SaveOutcome outcome = SaveTables(s, toSave);
        if (outcome.lost.empty()) return true;
        bool canRetry = false;
        for (const LostTable& table : outcome.lost)
            canRetry = canRetry || table.retryable;
        const Language language = WindowLanguage(s);
        switch (s.dialogs.ShowUnsavedTables(UnsavedTablesText(outcome.lost, language), language, canRetry)) {
        case CloseChoice::Retry:
            // The tables saved so far stay saved.
            toSave = outcome.unsaved;
            break;
        case CloseChoice::CloseWithoutSaving:
            return true;
        case CloseChoice::Cancel:
            return false;
        }
    }
}

void PrepareRussianRestart(ProgramState& s) {
    DeleteFileIfPresent(kParamGrid.file);
    DeleteFileIfPresent(kParamZub.file);
    s.dialogs.ShowMessage(Utf8ToCp1251("Перезапустите программу!"));
    s.RestartPending = true;
}

} // namespace velmora
