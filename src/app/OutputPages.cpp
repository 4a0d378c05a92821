/*
 * Builds the two pages for generated text, each around a read-only list view that still has no
 * model; whoever attaches one finds the views by the names OUTeps and MemoDXF.
 */
#include "app/Controls.h"
#include "app/Pages.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace velmora {

QWidget* BuildTemplatePage() {
    QWidget* page = MakePage("TabSheet6", "Выходной шаблон eps", nullptr);
    auto* layout = new QVBoxLayout(page);
    auto* name = new QLabel(page);
    name->setObjectName("tShablon");
    layout->addWidget(name);
    layout->addWidget(MakeMemo(page, "OUTeps"));
    return page;
}

QWidget* BuildDxfPage() {
    QWidget* page = MakePage("TabSheet3", "dxf", nullptr);
    (new QVBoxLayout(page))->addWidget(MakeMemo(page, "MemoDXF"));
    return page;
}

} // namespace velmora
