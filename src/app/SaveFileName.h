#pragma once
#include <QString>
#include <QStringList>

namespace velmora {

// The save dialog's two filters; FilterIndex 1 is the first.
const QStringList& SaveFilters();
// The extension of a filter, without the point: "eps" or "dxf".
QString FilterExtension(int filterIndex);
// A confirmed name keeps an ".eps" or ".dxf" ending of any case; any other name gets the chosen filter's
// extension, also one whose point is part of a size, as in "1.5mm 200x100x110 facade".
QString WithFilterExtension(const QString& path, int filterIndex);
// Qt's save dialog takes whatever follows a name's last point for its extension and swaps it for the new
// filter's when the filter changes, turning "1.5mm 200x100x110 facade" into "1.eps". Given the name before
// and after such a change, returns the name to show: the swapped one only where the old ending was ".eps"
// or ".dxf".
QString NameAfterFilterChange(const QString& before, const QString& after, int filterIndex);

} // namespace velmora
