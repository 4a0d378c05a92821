#pragma once
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The save dialog's two name filters, in the order of SaveFilter.
const QStringList& SaveFilters();
QString NameFilter(SaveFilter filter);
// The filter shown as `nameFilter`; none for a text that is no filter of the dialog.
std::optional<SaveFilter> FilterNamed(const QString& nameFilter);
// The extension of a filter, without the point: "eps" or "dxf".
QString FilterExtension(SaveFilter filter);
// The filter whose extension a name ends in, ".eps" or ".dxf" of any case; none for any other name.
std::optional<SaveFilter> FilterOfEnding(const QString& path);
// A confirmed name keeps an ".eps" or ".dxf" ending of any case; any other name gets the chosen filter's
// extension, also one whose point is part of a size, as in "1.5mm 200x100x110 facade".
QString WithFilterExtension(const QString& path, SaveFilter filter);
// Qt's save dialog takes whatever follows a name's last point for its extension and swaps it for the new
// filter's when the filter changes, turning "1.5mm 200x100x110 facade" into "1.eps". Given the name before
// and after such a change, returns the name to show: the swapped one only where the old ending was ".eps"
// or ".dxf".
QString NameAfterFilterChange(const QString& before, const QString& after, SaveFilter filter);

} // namespace velmora
