/*
 * Builds the strip that holds the language buttons above the parameter table, which spans all
 * three columns.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace velmora {

QWidget* BuildLeftColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* language = new QLabel("Language", column);
    language->setObjectName("Label1");
    layout->addWidget(language, 0, 0);
    layout->addWidget(MakeButton(column, "toEng", "English"), 0, 1);
    layout->addWidget(MakeButton(column, "toRus", "Russian"), 0, 2);
    layout->addWidget(MakeTableView(column, "ParamGrid", 314, 199), 1, 0, 1, 3);
    // Row 2 is empty and takes the spare height, so the rows above stay together at the top.
    layout->setRowStretch(2, 1);
    return column;
}

} // namespace velmora
