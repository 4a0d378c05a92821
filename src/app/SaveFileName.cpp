/*
 * Maps between the save dialog's filter patterns, file extensions and SaveFilter values, and
 * settles the name to save under. Names and extensions all derive from one pattern list, whose
 * order must follow the enum.
 */
#include "app/SaveFileName.h"

#include <QFileInfo>

namespace velmora {

const QStringList& SaveFilters() {
    static const QStringList filters{"*.eps", "*.dxf"};
    return filters;
}

QString NameFilter(SaveFilter filter) {
    // SaveFilter counts from 1 and the list from 0; value() gives an empty text for a number
    // outside the list.
    return SaveFilters().value(static_cast<int>(filter) - 1);
}

std::optional<SaveFilter> FilterNamed(const QString& nameFilter) {
    for (SaveFilter filter : {SaveFilter::Eps, SaveFilter::Dxf}) {
        if (nameFilter == NameFilter(filter)) return filter;
    }
    return std::nullopt;
}

QString FilterExtension(SaveFilter filter) {
    return NameFilter(filter).mid(2);
}

std::optional<SaveFilter> FilterOfEnding(const QString& path) {
    for (SaveFilter filter : {SaveFilter::Eps, SaveFilter::Dxf}) {
        if (path.endsWith("." + FilterExtension(filter), Qt::CaseInsensitive)) return filter;
    }
    return std::nullopt;
}

QString WithFilterExtension(const QString& path, SaveFilter filter) {
    return FilterOfEnding(path) ? path : path + "." + FilterExtension(filter);
}

QString NameAfterFilterChange(const QString& before, const QString& after, SaveFilter filter) {
    const QString suffix = QFileInfo(before).suffix();
    if (suffix.isEmpty() || FilterOfEnding(before)) return after;
    // For "1.5mm box" the suffix is "5mm box"; chopping it leaves "1.", so under the DXF filter
    // "1.dxf" counts as the dialog's swap, and any other text is kept as it stands.
    const bool swapped = after == before.chopped(suffix.size()) + FilterExtension(filter);
    return swapped ? before : after;
}

} // namespace velmora
