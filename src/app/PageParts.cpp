/*
 * Supplies the parts that pages are assembled from: an empty named page and the cross of panel
 * buttons. The button group belongs to the parent it is given, whereas a page starts without one.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

namespace velmora {

QWidget* UnfoldedBoxButtons(QWidget* parent, const ButtonText& lidText, const ButtonText& rearText,
                            const ButtonText& sideText, const ButtonText& bottomText,
                            const ButtonText& side2Text, const ButtonText& frontText,
                            const ButtonText& allText) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    // Made one statement at a time: Tab follows the order the buttons are made in, and a caller's
    // arguments could be made in any order.
    auto make = [box](const ButtonText& text) {
        QPushButton* button = MakeButton(box, text.name, text.caption, text.hint);
        button->setFixedSize(84, 36);
        return button;
    };
    QPushButton* lid = make(lidText);
    QPushButton* rear = make(rearText);
    QPushButton* side = make(sideText);
    QPushButton* bottom = make(bottomText);
    QPushButton* side2 = make(side2Text);
    QPushButton* front = make(frontText);
    QPushButton* all = make(allText);
    grid->addWidget(lid, 0, 1);
    grid->addWidget(rear, 1, 1);
    grid->addWidget(side, 2, 0);
    grid->addWidget(bottom, 2, 1);
    grid->addWidget(side2, 2, 2);
    grid->addWidget(front, 3, 1);
    // Column 3 holds no button; it widens the gap between the cross and the make-all button.
    grid->setColumnMinimumWidth(3, 4);
    all->setFixedSize(100, 36);
    // Spanning rows 1 and 2 of the four puts the button at mid-height of the cross.
    grid->addWidget(all, 1, 4, 2, 1, Qt::AlignVCenter);
    return box;
}

QWidget* MakePage(const char* name, const char* caption, const char* hint) {
    // With no parent, the page is the caller's to own until a container such as a tab widget takes
    // it over.
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setWindowTitle(QString::fromUtf8(caption));
    if (hint) SetHint(page, hint);
    return page;
}

} // namespace velmora
