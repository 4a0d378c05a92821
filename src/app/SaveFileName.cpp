#include "app/SaveFileName.h"

namespace velmora {

const QStringList& SaveFilters() {
    static const QStringList filters{"*.eps", "*.dxf"};
    return filters;
}

QString FilterExtension(int filterIndex) {
    return filterIndex == 1 ? "eps" : "dxf";
}

QString WithFilterExtension(const QString& path, int filterIndex) {
    for (const QString& filter : SaveFilters()) {
        if (path.endsWith(filter.mid(1), Qt::CaseInsensitive)) return path;
    }
    return path + "." + FilterExtension(filterIndex);
}

} // namespace velmora
