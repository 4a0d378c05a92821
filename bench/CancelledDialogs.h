#pragma once
#include "platform/Dialogs.h"

#include <string>

namespace velmora {

// The benches draw without anyone to answer: every save dialog is cancelled.
class CancelledDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    CloseChoice ShowCloseError(const std::string&) override { return CloseChoice::Retry; }
    bool ExecuteSave(SaveDialogState&) override { return false; }
};

} // namespace velmora
