#pragma once
#include "platform/Dialogs.h"

#include <string>

namespace velmora {

// The benches draw without anyone to answer: every save dialog is cancelled.
class CancelledDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    CloseChoice ShowUnsavedTables(const std::string&, Language, bool) override { return CloseChoice::Cancel; }
    bool ExecuteSave(SaveDialogState&) override { return false; }
};

} // namespace velmora
