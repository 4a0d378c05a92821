#pragma once
#include <QPixmap>
#include <QString>

namespace velmora {

// The picture an Image control of the window shows; Image14 to Image16 are JPEG files decoded with
// libjpeg, the others PNG. A null pixmap for a name that is no illustration.
QPixmap Illustration(const QString& imageName);

} // namespace velmora
