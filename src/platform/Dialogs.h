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

// The language of the window's own texts.
enum class Language { Russian, English };

// What the user chose in the box of a close that would lose what they changed in a table.
enum class CloseChoice { Retry, CloseWithoutSaving, Cancel };

// The modal things a command or handler needs; texts are Windows-1251.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with one OK button; returns when the user has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // The error box of an error that escaped a handler.
    virtual void ShowError(const std::string& text) = 0;
    // The box of a close that cannot keep every table the user changed: `text` names them, then gives one
    // reason a line. Retry, offered when `canRetry`, is the default (Enter); Close without saving closes;
    // Cancel (Escape, and the box's close button) goes back to the window. The box's own texts are in
    // `language`.
    virtual CloseChoice ShowUnsavedTables(const std::string& text, Language language, bool canRetry) = 0;
    // Opens the save dialog proposing dialog.FileName under dialog.FilterIndex. On confirmation stores the
    // chosen path and filter into `dialog` and returns true; a cancel returns false and changes nothing.
    virtual bool ExecuteSave(SaveDialogState& dialog) = 0;
};

} // namespace velmora
