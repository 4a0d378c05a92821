#pragma once
#include "platform/Dialogs.h"

#include <QString>

class QWidget;

namespace velmora {

// The window's dialogs: Qt message boxes and a Qt save dialog, modal over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    CloseChoice ShowUnsavedTables(const std::string& text, Language language, bool canRetry) override;
    // Opens in the folder of the last save of this run, at first in the current directory.
    bool ExecuteSave(SaveDialogState& dialog) override;

private:
    QWidget* parent_;
    QString lastFolder_;
};

} // namespace velmora
