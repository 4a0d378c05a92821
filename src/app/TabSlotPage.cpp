/*
 * Builds the tab-slot page: a panel with a picture, the parameter table and the button, and under
 * it the corner option beside its pictures. The form binds these controls by object name, and
 * changing the option swaps the pictures.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora {

QWidget* BuildTabSlotPage() {
    QWidget* page = MakePage("TabSheet4", "Зуб-Паз", "Tab-slot");
    auto* panel = new QFrame(page);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    SetHint(panel, "Tab-slot");
    auto* inside = new QGridLayout(panel);
    inside->addWidget(MakeImage(panel, "Image2"), 0, 0, 2, 1);
    inside->addWidget(MakeTableView(panel, "ZubPazGrid", 330, 137), 0, 1, Qt::AlignTop);
    QPushButton* make = MakeButton(panel, "ZubPaz", "Создать шаблон Зуб - паз", "Make template");
    make->setFixedSize(220, 40);
    inside->addWidget(make, 1, 1, Qt::AlignCenter);

    auto* layout = new QGridLayout(page);
    layout->addWidget(panel, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(
        MakeCheckBox(page, "ExtAngle2", "Прорезать прямые внутренние углы", "Cut straight inside corners"), 1,
        0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(MakeImage(page, "Image4"), 1, 1, Qt::AlignLeft | Qt::AlignTop);
    // In the same cell as Image4: Image13 shows while ExtAngle2 is ticked, Image4 otherwise.
    layout->addWidget(MakeImage(page, "Image13"), 1, 1, Qt::AlignLeft | Qt::AlignTop);
    // Spare width and height go to the cell of the pictures, which keeps the panel and the box at
    // the top left.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    return page;
}

} // namespace velmora
