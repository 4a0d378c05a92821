/*
 * Lays out the demountable box's page as a three-column grid in one framed panel: drawing and
 * panel buttons on top, option pictures below them, the options themselves on the right. It only
 * creates and names widgets; clicks are not connected and no option gets a starting value here, so
 * other code has to find the controls by their object names.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

QWidget* BuildDemountablePage() {
    QWidget* page = MakePage("TabSheet1", "Разборный корпус", "Folding box");
    auto* panel = new QFrame(page);
    panel->setObjectName("Panel2");
    panel->setFrameShape(QFrame::StyledPanel);
    SetHint(panel, "demountable box");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->addWidget(panel);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->addWidget(MakeImage(panel, "Image1"), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(UnfoldedBoxButtons(panel, {"CreateTop", "Крышка", "Lid"}, {"Button2", "Тыл", "Rear"},
                                       {"Button1", "Боковина", "Side"}, {"CreateDown", "Дно", "Bottom"},
                                       {"CreateSide", "Боковина", "Side"}, {"CreateFasad", "Фасад", "Front"},
                                       {"FullCase", "Все элементы", "Make all"}),
                    0, 1, Qt::AlignCenter);
    // The two pictures of each option share one place; the option shows one of them.
    grid->addWidget(MakeImage(panel, "Image9"), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Made after Image9 in the same cell, so it covers that picture while both are visible.
    grid->addWidget(MakeImage(panel, "Image10"), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(MakeImage(panel, "Image11"), 1, 1, Qt::AlignCenter | Qt::AlignBottom);
    grid->addWidget(MakeImage(panel, "Image3"), 1, 1, Qt::AlignCenter | Qt::AlignBottom);

    auto* options = new QVBoxLayout;
    options->addWidget(MakeCheckBox(panel, "CAngle", "Скругление углов крышки", "Rounding corner lid"));
    // Has no hint and is not in kEnglishCaptionControls; listing it there without a hint would
    // blank its caption.
    options->addWidget(MakeCheckBox(panel, "CheckBoxOneZub", "Один зуб опоры дна"));
    options->addWidget(MakeCheckBox(panel, "ShortOpora", "Перемычка опоры дна", "Jumper support"));
    options->addWidget(
        MakeCheckBox(panel, "ExtAngle", "Прорезать прямые внутренние углы", "Cut straight inside corners"));
    options->addSpacing(8);
    // Ids follow the order of the items, so "No", "1" and "2" get 0, 1 and 2, and the checked id
    // equals the number shown.
    options->addWidget(
        MakeRadioGroup(panel, "PinSel", "Ножки на боковине", "Feet on the sidewall", {"No", "1", "2"}, 3));
    options->addWidget(MakeImage(panel, "Image7"), 0, Qt::AlignHCenter);
    options->addStretch();
    grid->addLayout(options, 0, 2, 2, 1);
    // Spare width goes to the middle column, so the drawing and the options keep to the edges.
    grid->setColumnStretch(1, 1);
    return page;
}

} // namespace velmora
