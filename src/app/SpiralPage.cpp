/*
 * Builds the Archimedean spiral page: a group with the parameter table and its button side by
 * side, and a picture below. The form later binds the table and the button by their object names.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora {

QWidget* BuildSpiralPage() {
    QWidget* page = MakePage("TabSheet5", "Спираль Архимеда", "Archimedean spiral");
    auto* group = new QGroupBox(QString::fromUtf8("Спираль Архимеда"), page);
    group->setObjectName("GroupBox1");
    SetHint(group, "Archimedean spiral");
    auto* inside = new QHBoxLayout(group);
    inside->addWidget(MakeTableView(group, "ArhimedGrid", 380, 99));
    QPushButton* make = MakeButton(group, "Arhimed", "Построить спираль", "Make Archimedean spiral");
    make->setFixedSize(200, 40);
    inside->addWidget(make, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group, 0, Qt::AlignLeft);
    layout->addWidget(MakeImage(page, "Image8"), 0, Qt::AlignLeft);
    // Takes the spare height, so the group and the picture stay at the top.
    layout->addStretch();
    return page;
}

} // namespace velmora
