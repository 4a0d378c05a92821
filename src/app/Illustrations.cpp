/*
 * Turns a control's name into its picture: a fixed table gives the file name, the bytes come from
 * the Qt resources, and the file's ending picks the decoder. A step that fails passes on something
 * empty instead of reporting an error, so a missing resource ends as a null pixmap.
 */
#include "app/Illustrations.h"

#include "app/JpegDecoder.h"

#include <QFile>
#include <QImage>

#include <map>

namespace velmora {
namespace {

// Several controls show the same drawing: the corner pictures appear on three pages.
const std::map<QString, QString>& PictureFiles() {
    static const std::map<QString, QString> files{
        {"Image1", "demountable-box.png"}, {"Image2", "tab-slot.png"},      {"Image3", "slot-notched.png"},
        {"Image4", "slot-rounded.png"},    {"Image5", "simple-box.png"},    {"Image6", "slot-rounded.png"},
        {"Image7", "side-feet.png"},       {"Image8", "spiral.png"},        {"Image9", "support-jumper.png"},
        {"Image10", "support-open.png"},   {"Image11", "slot-rounded.png"}, {"Image12", "slot-notched.png"},
        {"Image13", "slot-notched.png"},   {"Image14", "screw-nut.jpg"},    {"Image15", "transformer-1.jpg"},
        {"Image16", "transformer-2.jpg"},
    };
    return files;
}

QByteArray ResourceBytes(const QString& file) {
    QFile resource(":/" + file);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

} // namespace

QPixmap Illustration(const QString& imageName) {
    auto found = PictureFiles().find(imageName);
    if (found == PictureFiles().end()) return QPixmap();
    const QString& file = found->second;
    QByteArray bytes = ResourceBytes(file);
    // The ending is compared case-sensitively and everything else is read as PNG, so a table entry
    // in a third format would give a null image.
    QImage image = file.endsWith(".jpg") ? DecodeJpeg(bytes) : QImage::fromData(bytes, "PNG");
    return QPixmap::fromImage(image);
}

} // namespace velmora
