// The scribble-strip icon pop-up and its pictures: which cell shows which picture, the grid, the
// lit and framed current icon, what a click writes and that it closes.

#include "widgets/look/iconpictures.h"
#include "widgets/selectors/iconselector.h"

#include "tests/widgets/selector_fixture.h"

#include <set>

using namespace widgettest;
using namespace selectortest;

namespace
{
// Checks the icon pop-up from its pictures to the value a click writes. The fixture selects
// channel 5, so the tests set and read that strip's icon leaf, build the pop-up and compare its
// cells, painted frame and captured changes. Three numberings meet here: cell i shows picture i
// but stands for icon value i + 1. Icon 12, for example, is cell 11, the first cell of the second
// row.
struct IconSelectTest : ::testing::Test
{
    IconSelectTest()
    {
        trees.root->stat->selidx->setValue (5);
        // Drops what selecting the channel recorded, so that it is not taken for a change made by
        // a pop-up.
        trees.capture.take();
    }

    Cparam* icon (int strip) { return trees.root->strips[static_cast<size_t> (strip)]->config->icon; }

    Trees trees;
};

// Non-transparent pixels of a picture.
int inkedPixels (const juce::Image& image)
{
    // Counts every pixel with any opacity, so the soft edges of a drawing count as well.
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
    return n;
}
} // namespace

TEST (ScribbleIcons, PicturesByIndex)
{
    // Pictures exist for 1 to 73 only; the indices on either side, and a negative one, give a null
    // image instead of reading outside the table.
    EXPECT_TRUE (getScribbleIcon (0).isNull());
    EXPECT_TRUE (getScribbleIcon (74).isNull());
    EXPECT_TRUE (getScribbleIcon (-1).isNull());
    EXPECT_STREQ (kScribbleIcons[0], "Blank");

    // Sets drop duplicates, so 73 entries at the end prove that no name and no drawing occurs
    // twice.
    std::set<juce::String> names;
    std::set<juce::int64> drawings;
    for (int i = 1; i <= 73; ++i)
    {
        const juce::Image picture = getScribbleIcon (i);
        ASSERT_TRUE (picture.isValid()) << i;
        EXPECT_EQ (picture.getWidth(), 182) << i;
        EXPECT_EQ (picture.getHeight(), 72) << i;
        // Something is drawn, and it is a pictogram rather than a filled field.
        const int inked = inkedPixels (picture);
        EXPECT_GT (inked, 400) << kScribbleIcons[i];
        // Half of the 13104 pixels, that is 6552, is the upper limit.
        EXPECT_LT (inked, 182 * 72 / 2) << kScribbleIcons[i];
        // Each picture is its own drawing, and kept in the cache.
        juce::MemoryOutputStream pixels;
        // Every third pixel in both directions is enough to tell the drawings apart: 24 rows of 61
        // samples, 1464 for each picture.
        for (int y = 0; y < 72; y += 3)
            for (int x = 0; x < 182; x += 3)
                pixels.writeInt (static_cast<int> (picture.getPixelAt (x, y).getARGB()));
        drawings.insert (static_cast<juce::int64> (juce::String::toHexString (pixels.getData(), static_cast<int> (pixels.getDataSize())).hashCode64()));
        // Compares the pixel storage itself, not the colours: a picture drawn afresh would look
        // the same but fail here.
        EXPECT_EQ (getScribbleIcon (i).getPixelData(), picture.getPixelData()) << i;
        names.insert (kScribbleIcons[i]);
    }
    EXPECT_EQ (drawings.size(), 73u);
    EXPECT_EQ (names.size(), 73u);
}

TEST_F (IconSelectTest, GridOfCellsWithTheirPictures)
{
    ScribblesSelect popup;
    EXPECT_EQ (popup.getWidth(), 1025);
    EXPECT_EQ (popup.getHeight(), 408);
    EXPECT_TRUE (popup.isVisible());

    // Eleven cells to a row, 93 pixels apart, with rows 58 apart: cell 40 is column 7 of row 3, so
    // x = 2 + 7 * 93 = 653 and y = 13 + 3 * 58 = 187.
    const struct
    {
        int cell;
        juce::Rectangle<int> bounds;
    } samples[] = { { 0, { 2, 13, 91, 36 } },   { 10, { 932, 13, 91, 36 } }, { 11, { 2, 71, 91, 36 } },
                    { 40, { 653, 187, 91, 36 } }, { 66, { 2, 361, 91, 36 } }, { 74, { 746, 361, 91, 36 } } };
    for (const auto& s : samples)
    {
        EXPECT_EQ (ScribblesSelect::cellBounds (s.cell), s.bounds) << s.cell;
        EXPECT_EQ (popup.getCell (s.cell).getBounds(), s.bounds) << s.cell;
    }

    // Cell i shows picture i: icon 1 (cell 0) and cell 75 have none.
    EXPECT_TRUE (popup.getCell (0).getNormalImage().isNull());
    EXPECT_TRUE (popup.getCell (74).getNormalImage().isNull());
    for (int i : { 1, 37, 73 })
    {
        EXPECT_EQ (popup.getCell (i).getNormalImage().getPixelData(), getScribbleIcon (i).getPixelData()) << i;
        EXPECT_EQ (popup.getCell (i).getDownImage().getPixelData(), getScribbleIcon (i).getPixelData()) << i;
    }
}

TEST_F (IconSelectTest, CurrentIconIsLitAndFramed)
{
    const struct
    {
        // The icon value, counted from 1, not the cell: 74 is cell 73, column 7 of row 6, so its
        // frame starts at 653, 350. The frame begins 11 pixels above its cell.
        int icon;
        juce::Rectangle<int> frame;
    } cases[] = { { 1, { 2, 2, 91, 58 } }, { 12, { 2, 60, 91, 58 } }, { 74, { 653, 350, 91, 58 } } };
    for (const auto& c : cases)
    {
        icon (5)->setValue (c.icon);
        ScribblesSelect popup;
        EXPECT_EQ (ScribblesSelect::frameBounds (c.icon), c.frame);
        for (int i = 0; i < ScribblesSelect::kCells; ++i)
            EXPECT_EQ (popup.getCell (i).getToggleState(), i == c.icon - 1) << "icon " << c.icon << " cell " << i;

        const juce::Image image = paintImage (popup);
        EXPECT_PIXEL (image, c.frame.getX() + 40, c.frame.getY(), 0xff63a9ff);
        EXPECT_PIXEL (image, c.frame.getX() + 40, c.frame.getBottom() - 1, 0xff63a9ff);
        EXPECT_PIXEL (image, c.frame.getX(), c.frame.getY() + 5, 0xff63a9ff);
        // Four pixels inside the top edge the background shows again, so the frame is an outline
        // and not a filled field.
        EXPECT_PIXEL (image, c.frame.getX() + 40, c.frame.getY() + 4, 0xff4b4b4b);
        // The area of an outline two pixels thick: 2 * (91 + 58) * 2 = 596 counts each 2 x 2
        // corner twice, so 16 come off, leaving 580. More would mean a second frame, fewer that
        // something covers it.
        EXPECT_EQ (countNear (image, image.getBounds(), juce::Colour (0xff63a9ff), 0), 2 * (91 + 58) * 2 - 16);
    }
    EXPECT_TRUE (ScribblesSelect::frameBounds (0).isEmpty());
    EXPECT_TRUE (ScribblesSelect::frameBounds (76).isEmpty());
}

TEST_F (IconSelectTest, ClickWritesTheCellsIconForTheSelectedChannelAndCloses)
{
    const struct
    {
        int cell;
        // Cell index plus one, but held at 74: the last cell writes the same value as the one
        // before it.
        int written;
    } clicks[] = { { 0, 1 }, { 6, 7 }, { 73, 74 }, { 74, 74 } };
    for (const auto& c : clicks)
    {
        // A value that none of the clicks writes, so each click is a real change. Without it the
        // last case would find 74 already set and capture nothing.
        icon (5)->setValue (30);
        trees.capture.take();
        auto popup = std::make_unique<ScribblesSelect>();
        ModalHost host (*popup);
        click (popup->getCell (c.cell));
        EXPECT_EQ (icon (5)->getValue(), c.written) << c.cell;
        EXPECT_EQ (trees.takeLeaves(), std::vector<const Cnode*> { icon (5) });
        EXPECT_TRUE (host.closedWithZero());
        // Laid out again: the written icon's cell is lit; the last cell never is.
        EXPECT_TRUE (popup->getCell (c.written - 1).getToggleState());
        EXPECT_FALSE (popup->getCell (74).getToggleState());
    }

    // The leaf is looked up at the click: the channel selected now gets the icon.
    auto popup = std::make_unique<ScribblesSelect>();
    ModalHost host (*popup);
    // The pop-up was built while channel 5 was selected; index 70 now leads to the main stereo
    // strip.
    trees.root->stat->selidx->setValue (70);
    trees.capture.take();
    click (popup->getCell (20));
    EXPECT_EQ (trees.root->mainStereo->config->icon->getValue(), 21);
    // Still the 74 from the last case above, so the click did not go to the channel selected at
    // construction.
    EXPECT_EQ (icon (5)->getValue(), 74);

    // The icon already set: no change, still closes.
    auto same = std::make_unique<ScribblesSelect>();
    // The main stereo strip is still selected and already has icon 21, which is what cell 20 would
    // write.
    ModalHost sameHost (*same);
    trees.capture.take();
    click (same->getCell (20));
    EXPECT_TRUE (trees.capture.take().empty());
    EXPECT_TRUE (sameHost.closedWithZero());
}

TEST_F (IconSelectTest, WithoutParentOrConsoleTreeNothingBreaks)
{
    {
        ScribblesSelect popup;
        click (popup.getCell (9));
        // No modal host here: the icon is written even though there is nothing to close.
        EXPECT_EQ (icon (5)->getValue(), 10);
    }
    trees.local.reset();
    trees.root.reset();
    ScribblesSelect popup;
    EXPECT_FALSE (popup.getCell (0).getToggleState());
    // With the tree gone there is no leaf to look up; the click and the painting after it only
    // have to run through.
    click (popup.getCell (3));
    paintImage (popup);
}
