#pragma once
#include <string>

namespace velmora {

// The save dialog's filters, numbered as the dialog lists them from 1.
enum class SaveFilter { Eps = 1, Dxf = 2 };

// The save dialog's settings that outlive one command: the chosen name and filter stay for the rest of the
// run.
struct SaveDialogState {
    std::string FileName; // UTF-8: a proposed name before the dialog, the confirmed full path after it
    SaveFilter FilterIndex = SaveFilter::Dxf;
};

// What the user chose in the error box of a close that could not save every table.
enum class CloseChoice { Retry, CloseWithoutSaving };

// The modal things a command or handler needs; texts are Windows-1251.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with one OK button; returns when the user has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // The error box of an error that escaped a handler.
    virtual void ShowError(const std::string& text) = 0;
    // The error box of a close that could not save every table, one failure a line. Retry, the default
    // (also on Escape), keeps the window open; the other choice closes it without those tables saved.
    virtual CloseChoice ShowCloseError(const std::string& text) = 0;
    // Opens the save dialog proposing dialog.FileName under dialog.FilterIndex. On confirmation stores the
    // chosen path and filter into `dialog` and returns true; a cancel returns false and changes nothing.
    virtual bool ExecuteSave(SaveDialogState& dialog) = 0;
};

} // namespace velmora
