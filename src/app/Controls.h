#pragma once
#include <QString>

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QTableView;
class QWidget;

namespace velmora {

// Small factories for the window's controls. Every control gets its name as objectName; texts are UTF-8.
// A hint is the control's English text: the English switch turns it into the caption, and where the
// window shows hints, it becomes the tooltip.

void SetHint(QWidget* widget, const char* hint);
QString HintOf(const QWidget* widget);
// Shows the hints of an area and of everything inside it as tooltips; a control without a hint of its own
// then shows the hint of whatever holds it.
void ShowHintsAsTooltips(QWidget* area);

// A push button that Enter presses as Space does.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr);
// A titled group of radio buttons laid out in `columns`; the items are named <name>Item<i> and their
// QButtonGroup <name>Items, with item i as id i. Tab enters the group at its checked item, and the arrows
// move the choice.
QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const char* caption, const char* hint,
                          std::initializer_list<const char*> items, int columns);
// A picture of the window, its size that of the illustration.
QLabel* MakeImage(QWidget* parent, const char* name);
QTableView* MakeTableView(QWidget* parent, const char* name, int width, int height);
QListView* MakeMemo(QWidget* parent, const char* name);

} // namespace velmora
