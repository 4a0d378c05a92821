#pragma once
#include "platform/Dialogs.h"
#include "platform/HostSeams.h"

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// A filter in a failed expectation, by its name.
inline void PrintTo(SaveFilter filter, std::ostream* out) {
    *out << (filter == SaveFilter::Eps ? "SaveFilter::Eps" : "SaveFilter::Dxf");
}

} // namespace velmora

namespace velmora::testing {

// Records what a command shows and answers the save dialog as a test scripts it.
class ScriptedDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        if (onMessage) onMessage();
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    CloseChoice ShowUnsavedTables(const std::string& text, Language language, bool canRetry) override {
        closeBoxes.push_back({text, language, canRetry});
        if (onCloseBox) onCloseBox();
        if (closeChoices.empty()) return CloseChoice::Cancel;
        const CloseChoice choice = closeChoices.front();
        closeChoices.pop_front();
        return choice;
    }
    bool ExecuteSave(SaveDialogState& dialog) override {
        proposedNames.push_back(dialog.FileName);
        offeredFilters.push_back(dialog.FilterIndex);
        if (!confirm) return false;
        dialog.FileName = savePath;
        if (chooseFilter) dialog.FilterIndex = *chooseFilter;
        return true;
    }

    bool confirm = false;                   // false: the user cancels
    std::string savePath;                   // the path the user confirms
    std::optional<SaveFilter> chooseFilter; // none keeps the preselected filter
    // The answers to the close's boxes, in turn; once they are used up, Cancel.
    std::deque<CloseChoice> closeChoices;
    struct CloseBox {
        std::string text;
        Language language;
        bool canRetry;
        bool operator==(const CloseBox&) const = default;
        friend void PrintTo(const CloseBox& box, std::ostream* out) {
            *out << (box.language == Language::English ? "English" : "Russian")
                 << (box.canRetry ? ", can retry: " : ", no retry: ") << box.text;
        }
    };
    std::vector<CloseBox> closeBoxes;
    std::vector<std::string> messages, errors, proposedNames;
    std::vector<SaveFilter> offeredFilters;
    std::function<void()> onMessage;  // runs while a message box is open, e.g. to see how far a panel got
    std::function<void()> onCloseBox; // runs while the close's box is open
};

inline HostSeams PinnedHost(std::string folder = ".") {
    return HostSeams{[] { return std::string("21.12.2026"); }, [folder] { return folder; }};
}

} // namespace velmora::testing
