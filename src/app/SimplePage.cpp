/*
 * Builds the simple box page: pictures on the left, the buttons for the panels of the unfolded
 * box, and the options with a table below them. It only lays out named controls. The form finds
 * them by those names to bind state and handlers, so a control renamed here must be renamed there
 * too.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora {

QWidget* BuildSimplePage() {
    QWidget* page = MakePage("TabSheet2", "Простой корпус", "Simple box");
    auto* grid = new QGridLayout(page);
    grid->addWidget(MakeImage(page, "Image5"), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(MakeImage(page, "Image6"), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Shares the cell of Image6: the form shows one of the two by the state of SimpChAgl, so both
    // need the same place and alignment.
    grid->addWidget(MakeImage(page, "Image12"), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(UnfoldedBoxButtons(page, {"SimpTop", "Крышка", "Lid"}, {"SimpBack", "Тыл", "Rear"},
                                       {"SimpSide", "Боковина", "Side"}, {"SimpDown", "Дно", "Bottom"},
                                       {"SimpSide2", "Боковина", "Side"}, {"SimpFront", "Фасад", "Front"},
                                       {"AllSimp", "Все элементы", "Make all"}),
                    0, 1, 1, 2, Qt::AlignCenter);

    auto* options = new QVBoxLayout;
    options->addWidget(MakeCheckBox(page, "SimpCAngl", "Скругление углов крышки", "Rounding corner lid"));
    options->addWidget(
        MakeCheckBox(page, "SimpChAgl", "Прорезать прямые внутренние углы", "Cut straight inside corners"));
    options->addWidget(MakeCheckBox(page, "ScrewCheck", "пазы под винты"));
    options->addSpacing(8);
    options->addWidget(MakeTableView(page, "GridScrewL", 250, 118));
    options->addStretch();
    grid->addLayout(options, 1, 1);
    grid->addWidget(MakeImage(page, "Image14"), 1, 2, Qt::AlignLeft | Qt::AlignTop);
    // The last column takes the spare width, so the controls stay together at the left.
    grid->setColumnStretch(2, 1);
    return page;
}

} // namespace velmora
