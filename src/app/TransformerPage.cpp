/*
 * Builds the transformer page: a picture across the top, and below it the variant choice, the
 * button and the parameter table in a row.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace velmora {

QWidget* BuildTransformerPage() {
    QWidget* page = MakePage("TabSheet7", "Трансформатор", nullptr);
    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeImage(page, "Image15"), 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    // Lies in the same cells as Image15; the form shows this one while SelKarkas is at its second
    // variant and Image15 otherwise.
    layout->addWidget(MakeImage(page, "Image16"), 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    QGroupBox* variant = MakeRadioGroup(page, "SelKarkas", "Вариант", nullptr, {"1", "2"}, 2);
    variant->setFixedWidth(160);
    layout->addWidget(variant, 1, 0, Qt::AlignTop);
    QPushButton* make = MakeButton(page, "FullTrans", "Создать каркас");
    make->setFixedSize(160, 40);
    layout->addWidget(make, 1, 1, Qt::AlignTop);
    layout->addWidget(MakeTableView(page, "TransGrid", 330, 137), 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    return page;
}

} // namespace velmora
