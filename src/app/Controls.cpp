#include "app/Controls.h"

#include "app/Illustrations.h"
#include "app/ParameterTableView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace velmora {
namespace {

const char* const kHintProperty = "hint";

// Enter and keypad Enter press a button as Space does: down while the key is, clicked when it comes up, and
// once for a key held down. The button is no default one, so Enter anywhere else keeps its own meaning.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!IsEnter(event)) return QPushButton::keyPressEvent(event);
        QKeyEvent space = AsSpace(event);
        QPushButton::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!IsEnter(event)) return QPushButton::keyReleaseEvent(event);
        QKeyEvent space = AsSpace(event);
        QPushButton::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
    }

private:
    static bool IsEnter(const QKeyEvent* event) {
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }
    static QKeyEvent AsSpace(const QKeyEvent* event) {
        return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier, " ",
                         event->isAutoRepeat());
    }
};

// Tab enters a radio group at its checked item, from where the arrows move the choice as in any exclusive
// group: Qt's arrows choose only when they leave a checked item. Qt makes the item the focus comes to the
// group's one tab stop; this hands the stop back to the checked item whenever the choice changes or the
// focus leaves an item, as it does after a press slides off an unchecked one.
class CheckedItemTabStop : public QObject {
public:
    explicit CheckedItemTabStop(QButtonGroup* group) : QObject(group), group_(group) {
        connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
            if (checked) Restore();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) Restore();
        return QObject::eventFilter(watched, event);
    }

private:
    void Restore() {
        QAbstractButton* checked = group_->checkedButton();
        if (!checked) return;
        for (QAbstractButton* item : group_->buttons())
            item->setFocusPolicy(item == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QButtonGroup* group_;
};

template <typename W> W* Named(W* widget, const char* name, const char* hint) {
    widget->setObjectName(QString::fromUtf8(name));
    // A null hint leaves the property unset, which HintOf reads back as an empty string.
    if (hint) SetHint(widget, hint);
    return widget;
}

} // namespace

void SetHint(QWidget* widget, const char* hint) {
    widget->setProperty(kHintProperty, QString::fromUtf8(hint));
}

QString HintOf(const QWidget* widget) {
    return widget->property(kHintProperty).toString();
}

void ShowHintsAsTooltips(QWidget* area) {
    area->setToolTip(HintOf(area));
    // findChildren descends through every level, so controls in nested boxes are reached too. A
    // hint set after this pass shows no tooltip until the pass runs again.
    for (QWidget* child : area->findChildren<QWidget*>()) {
        if (!HintOf(child).isEmpty()) child->setToolTip(HintOf(child));
    }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    return Named(new PushButton(QString::fromUtf8(caption), parent), name, hint);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
    return Named(new QCheckBox(QString::fromUtf8(caption), parent), name, hint);
}

QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const char* caption, const char* hint,
                          std::initializer_list<const char*> items, int columns) {
    auto* group = Named(new QGroupBox(QString::fromUtf8(caption), parent), name, hint);
    auto* buttons = new QButtonGroup(group);
    buttons->setObjectName(group->objectName() + "Items");
    auto* tabStop = new CheckedItemTabStop(buttons);
    auto* layout = new QGridLayout(group);
    int index = 0;
    for (const char* item : items) {
        auto* radio = new QRadioButton(QString::fromUtf8(item), group);
        radio->setObjectName(group->objectName() + "Item" + QString::number(index));
        radio->installEventFilter(tabStop);
        buttons->addButton(radio, index);
        layout->addWidget(radio, index / columns, index % columns);
        ++index;
    }
    return group;
}

QLabel* MakeImage(QWidget* parent, const char* name) {
    auto* image = Named(new QLabel(parent), name, nullptr);
    // The picture is looked up by the object name, so naming has to come first. An unknown name
    // gives a null pixmap and a label fixed at 0 by 0.
    QPixmap picture = Illustration(image->objectName());
    image->setPixmap(picture);
    image->setFixedSize(picture.size());
    return image;
}

QTableView* MakeTableView(QWidget* parent, const char* name, int width, int height) {
    auto* view = Named(new ParameterTableView(parent), name, nullptr);
    view->setFixedSize(width, height);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(19);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers only ask for an editor; the model's flags still decide which cells open one.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    view->setWordWrap(false);
    view->setFont(QFont("DejaVu Sans Condensed", 7));
    return view;
}

QListView* MakeMemo(QWidget* parent, const char* name) {
    auto* memo = Named(new QListView(parent), name, nullptr);
    // Every line is one row of the same height, so the view lays out and draws only what is visible.
    memo->setUniformItemSizes(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return memo;
}

} // namespace velmora
