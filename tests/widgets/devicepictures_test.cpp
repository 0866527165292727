// The pictures of the AES50 devices and the expansion cards: their sizes and which classes share
// a picture.

#include "widgets/look/devicepictures.h"

#include "model/console/aes50devices.h"

#include "tests/widgets/widget_fixture.h"

using namespace widgettest;

namespace
{
// Two images count as equal when their bounds match and every third pixel in each direction
// agrees, so a difference that lies only in skipped pixels goes unnoticed. Two invalid images have
// the same empty bounds and also compare equal.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); y += 3)
        for (int x = 0; x < a.getWidth(); x += 3)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
} // namespace

TEST (DevicePictures, NineStageBoxesAndSixDevices)
{
    std::vector<juce::Image> stageBoxes, devices;
    for (int cls = -10; cls <= 8; ++cls)
    {
        const juce::Image picture = DevicePictures::drawAes50Device (cls);
        if (cls == 0)
        {
            EXPECT_FALSE (picture.isValid());
            continue;
        }
        // Stops the test here, since the size and pixel checks below need a real image.
        ASSERT_TRUE (picture.isValid()) << cls;
        const bool small = cls < 0;
        EXPECT_EQ (picture.getWidth(), small ? DevicePictures::kStageBoxWidth : DevicePictures::kDeviceWidth);
        EXPECT_EQ (picture.getHeight(), small ? DevicePictures::kStageBoxHeight : DevicePictures::kDeviceHeight);
        auto& kind = small ? stageBoxes : devices;
        // Keeps a picture only if it differs from those already kept of its kind, so the vector
        // sizes count distinct pictures: ten negative classes must give nine, eight positive ones
        // six.
        if (std::none_of (kind.begin(), kind.end(), [&] (const juce::Image& p) { return samePixels (p, picture); }))
            kind.push_back (picture);
    }
    EXPECT_EQ (stageBoxes.size(), 9u);
    EXPECT_EQ (devices.size(), 6u);
    // One step past each end of the range -10 to 8, and one far beyond it.
    for (int cls : { -11, 9, 100 })
        EXPECT_FALSE (DevicePictures::aes50Device (cls).isValid()) << cls;
}

TEST (DevicePictures, RowsThatShareAPicture)
{
    // The row letter must exist in the table, as the result is dereferenced unchecked.
    auto pictureOf = [] (char row) { return DevicePictures::aes50Device (aes50DeviceRow (row)->pictureClass); };
    EXPECT_TRUE (samePixels (pictureOf ('G'), pictureOf ('W')));
    EXPECT_TRUE (samePixels (pictureOf ('C'), pictureOf ('H')));
    EXPECT_TRUE (samePixels (pictureOf ('C'), pictureOf ('M')));
    EXPECT_TRUE (samePixels (pictureOf ('G'), pictureOf ('X')));
    // These fail if all rows gave one picture or none, which the equalities above would accept.
    EXPECT_FALSE (samePixels (pictureOf ('A'), pictureOf ('G')));
    EXPECT_FALSE (samePixels (pictureOf ('C'), pictureOf ('B')));
    // No picture for '[' (class 0).
    EXPECT_FALSE (pictureOf ('[').isValid());
}

TEST (DevicePictures, TwelveCards)
{
    // Runs one past each end of the valid types 1 to 12.
    for (int type = 0; type <= 13; ++type)
    {
        const juce::Image picture = DevicePictures::card (type);
        EXPECT_EQ (picture.isValid(), type >= 1 && type <= 12) << type;
        if (picture.isValid())
        {
            EXPECT_EQ (picture.getWidth(), DevicePictures::kCardWidth);
            EXPECT_EQ (picture.getHeight(), DevicePictures::kCardHeight);
        }
    }
    EXPECT_FALSE (samePixels (DevicePictures::drawCard (2), DevicePictures::drawCard (6)));
}
