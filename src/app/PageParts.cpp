#include "app/Controls.h"
#include "app/Pages.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

namespace velmora {

QWidget* UnfoldedBoxButtons(QWidget* parent, QPushButton* lid, QPushButton* rear, QPushButton* side,
                            QPushButton* bottom, QPushButton* side2, QPushButton* front, QPushButton* all) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    for (QPushButton* button : {lid, rear, side, bottom, side2, front, all}) {
        button->setParent(box);
        button->setFixedSize(84, 36);
    }
    grid->addWidget(lid, 0, 1);
    grid->addWidget(rear, 1, 1);
    grid->addWidget(side, 2, 0);
    grid->addWidget(bottom, 2, 1);
    grid->addWidget(side2, 2, 2);
    grid->addWidget(front, 3, 1);
    grid->setColumnMinimumWidth(3, 4);
    all->setFixedSize(100, 36);
    grid->addWidget(all, 1, 4, 2, 1, Qt::AlignVCenter);
    return box;
}

QWidget* MakePage(const char* name, const char* caption, const char* hint) {
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setWindowTitle(QString::fromUtf8(caption));
    if (hint) SetHint(page, hint);
    return page;
}

} // namespace velmora
