#pragma once
#include "platform/LineDocument.h"

#include <QAbstractListModel>

namespace velmora {

// A document's lines for a list view: the view asks only for the lines it draws, so a document of a
// million lines shows at once.
class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    LineListModel(const LineDocument& document, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Shows the document as it is now.
    void Refresh();

private:
    const LineDocument& document_;
    int shownLines_;
};

} // namespace velmora
