#pragma once
#include <QByteArray>
#include <QImage>

namespace velmora {

// Decodes a baseline JPEG with libjpeg into an RGB image; a null image when the data is no JPEG.
QImage DecodeJpeg(const QByteArray& data);

} // namespace velmora
