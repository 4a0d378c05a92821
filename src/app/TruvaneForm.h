#pragma once
#include "platform/HostSeams.h"
#include "state/ProgramState.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velmora {

// Where a window's frame goes when it is first shown: centred in the screen's available area, with its
// top-left corner inside that area even when the window is the larger.
QPoint FirstFramePosition(QSize frame, const QRect& available);

class LineListModel;
class ParameterTableModel;
class QtDialogs;

// The program's one window: the enclosure table and the language buttons on the left, the pages of
// templates on the right. It owns the program's state; every handler runs through Run.
class TTruvaneForm : public QWidget {
    Q_OBJECT
public:
    // Without dialogs the window uses its own Qt dialogs; tests pass scripted ones.
    explicit TTruvaneForm(Dialogs* dialogs = nullptr, HostSeams host = SystemHostSeams());
    ~TTruvaneForm() override;

    ProgramState& State() { return s_; }

    // Runs a handler to its end. An error that escapes it is shown in the error box and the window goes on
    // with the next event; returns whether the handler ended normally.
    bool Run(const std::function<void()>& handler);

    void toEngClick();
    void toRusClick();

    void ShortOporaClick();
    void ExtAngleClick();
    void ExtAngle2Click();
    void SimpChAglClick();
    void SelKarkasClick();

    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet4Show();
    void TabSheet5Show();
    void TabSheet7Show();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (TTruvaneForm::*)();

    void BuildControls();
    void BindTables();
    void BindOptionBoxes();
    void BindButtons();
    void BindPages();
    void RefreshViews();
    // Text still in a table's editor is the table's: hands it over, and ends the edit when asked.
    void HandOverOpenEdits(bool endThem);
    // Of the two pictures that share a place, shows the one the option of `control` asks for and hides the
    // other.
    void ShowPicturesOf(const char* control);
    template <typename W> W* Find(const char* name) const { return findChild<W*>(QString::fromUtf8(name)); }

    std::unique_ptr<QtDialogs> ownDialogs_;
    ProgramState s_;
    std::vector<ParameterTableModel*> tableModels_;
    std::vector<LineListModel*> documentModels_;
    std::map<QObject*, Handler> pageShowHandlers_;
    bool placed_ = false;
};

} // namespace velmora
