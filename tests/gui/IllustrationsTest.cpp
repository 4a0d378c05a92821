/*
 * Checks the pictures held in the program's Qt resources. The JPEG files are read as raw bytes,
 * decoded and sampled, while data that is empty, cut short or of another format has to come back
 * as a null image.
 */
#include "app/Illustrations.h"
#include "app/JpegDecoder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace velmora::testing {
namespace {

QByteArray Resource(const char* name) {
    QFile file(QString(":/") + name);
    // A resource that cannot be opened gives an empty array, which the callers' ASSERT on
    // emptiness reports by name.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IllustrationsTest, TheJpegPicturesAreBaselineAndDecodeWithLibjpeg) {
    for (const char* name : {"screw-nut.jpg", "transformer-1.jpg", "transformer-2.jpg"}) {
        QByteArray bytes = Resource(name);
        ASSERT_FALSE(bytes.isEmpty()) << name;
        EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2))) << name << " has a baseline frame header";
        QImage image = DecodeJpeg(bytes);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_GT(qGray(image.pixel(image.width() - 6, 6)), 235) << name << ": paper near the corner";
    }
    EXPECT_EQ(Illustration("Image15").size(), QSize(620, 320));
}

TEST(IllustrationsTest, DataThatIsNoJpegGivesNoImageInsteadOfEndingTheProgram) {
    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
    EXPECT_TRUE(DecodeJpeg(Resource("icon.png")).isNull());
    // The first two bytes are just the start-of-image marker, so the input begins like a JPEG and
    // then ends.
    EXPECT_TRUE(DecodeJpeg(Resource("screw-nut.jpg").left(2)).isNull());
    EXPECT_TRUE(Illustration("Image99").isNull());
}

} // namespace
} // namespace velmora::testing
