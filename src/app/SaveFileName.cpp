#include "app/SaveFileName.h"

#include <QFileInfo>

namespace velmora {
namespace {

bool EndsInSaveExtension(const QString& path) {
    for (const QString& filter : SaveFilters()) {
        if (path.endsWith(filter.mid(1), Qt::CaseInsensitive)) return true;
    }
    return false;
}

} // namespace

const QStringList& SaveFilters() {
    static const QStringList filters{"*.eps", "*.dxf"};
    return filters;
}

QString FilterExtension(int filterIndex) {
    return filterIndex == 1 ? "eps" : "dxf";
}

QString WithFilterExtension(const QString& path, int filterIndex) {
    return EndsInSaveExtension(path) ? path : path + "." + FilterExtension(filterIndex);
}

QString NameAfterFilterChange(const QString& before, const QString& after, int filterIndex) {
    const QString suffix = QFileInfo(before).suffix();
    if (suffix.isEmpty() || EndsInSaveExtension(before)) return after;
    const bool swapped = after == before.chopped(suffix.size()) + FilterExtension(filterIndex);
    return swapped ? before : after;
}

} // namespace velmora
