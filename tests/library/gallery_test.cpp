// Pictures of the library pages and the preset pop-ups for the gallery, with a few pixels that
// show the page's look: panels, the selected and the marked row, greyed rows and the flags.

#include "tests/library/library_fixture.h"

#include <cstring>

namespace
{
using librarytest::LibraryRig;
using librarytest::savePicture;
using widgettest::countNear;

// Fills the libraries with sample entries, draws the pages and pop-ups into pictures through
// savePicture, and tests single pixels or counts pixels near a colour. Selections, targets and
// scopes are set first and delivered, since the picture shows the state at the moment it is taken.
// Exact pixels cover flat grounds and lines; counts with a tolerance cover text, whose edges blend
// with the ground.
class LibraryGalleryTest : public LibraryRig
{
protected:
    LibraryGalleryTest() { makePages(); }
};

TEST_F (LibraryGalleryTest, Pages)
{
    using namespace ChannelPresetFlags;
    // The bodies are empty because the lit sections come from the flags alone. Position 3 is left
    // out, so the list also shows an empty row between filled ones.
    store (0, 0, "Kick", Headamp | HeadampOn | Delay | Preamp | LowCutOn | GatePresent | GateOn | EqPresent | EqOn | DynPresent | DynOn, "");
    store (0, 1, "Snare", Preamp | GatePresent | EqPresent | EqOn | DynPresent, "");
    store (0, 2, "Vocal", Preamp | LowCutOn | EqPresent | EqOn | DynPresent | DynOn, "");
    store (0, 4, "Bass DI", EqPresent | DynPresent | DynOn, "");
    press (*channel, 1, 1);
    press (*channel, 2, 2, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier));
    const juce::Image channelPicture = savePicture (*channel, "library-channel");
    // Panels, the selected row's ground and its accent lines, the marked row, a lit section.
    EXPECT_PIXEL (channelPicture, 7, 7, 0xff111111);
    EXPECT_PIXEL (channelPicture, 600, 250, 0xff111111);
    // Rows are 20 pixels high and row 0 starts at y = 31, so row 1 starts at 51 and row 2 at 71.
    // This samples 5 pixels into the selected row 1, the next check its top edge, and the third
    // the marked row 2.
    EXPECT_PIXEL (channelPicture, 300, 11 + 20 + 20 + 5, 0xff3e3e3e);
    EXPECT_PIXEL (channelPicture, 300, 11 + 20 + 20, 0xff63a9ff);
    EXPECT_PIXEL (channelPicture, 300, 11 + 20 + 40 + 5, 0xff808080);
    // Covers the flags of row 0 only, y 31 to 50. The accent line of the selected row starts at
    // 51, so it cannot add to the count.
    EXPECT_GT (countNear (channelPicture, { 261, 31, 240, 20 }, juce::Colour (0xff63a9ff), 40), 10);

    store (1, 0, "Hall", 0, "");
    store (1, 1, "Graphic", 23, "");
    store (1, 2, "Plate", 4, "");
    lib().actfx->setValue (4);
    deliver();
    consoleRoot->fxUnits[4]->getTypeParam()->parseValue ("GEQ2", 4);
    deliver();
    press (*effects, 1, 1);
    const juce::Image effectsPicture = savePicture (*effects, "library-effects");
    // Slot 5 cannot take the hall: its row is grey; the graphic EQ's is not.
    EXPECT_GT (countNear (effectsPicture, { 60, 31, 150, 20 }, juce::Colour (0xff808080), 30), 5);
    // No bright pixel may remain in the name, which shows that the grey replaces the normal text
    // colour.
    EXPECT_EQ (countNear (effectsPicture, { 60, 31, 150, 20 }, juce::Colour (0xffededed), 30), 0);
    EXPECT_GT (countNear (effectsPicture, { 540, 304, 120, 20 }, juce::Colour (0xffededed), 60), 10);

    store (2, 0, "Stage", 0, "");
    store (2, 3, "Broadcast", 0, "");
    lib().broutscope[2]->setValue (0);
    deliver();
    const juce::Image routingPicture = savePicture (*routing, "library-routing");
    EXPECT_PIXEL (routingPicture, 7, 7, 0xff111111);
    // Alpha 0: the page paints nothing at this point, and the picture keeps it transparent.
    EXPECT_PIXEL (routingPicture, 400, 200, 0x00000000);
}

TEST_F (LibraryGalleryTest, PopUps)
{
    const std::string text = "/config \"Vocal\"\n/gate ON\n/eq ON\n/mix/01 ON\n";
    // Copies the text without a closing zero, so channelPresetLength has to be set along with the
    // buffer.
    std::memcpy (channelPresetBuffer, text.data(), text.size());
    channelPresetLength = static_cast<int> (text.size());
    leaf ("-stat/selidx").setValue (2);
    for (Cparam* toggle : lib().bchnscope)
        toggle->setValue (1);
    deliver();

    PasteSelect paste (-1);
    paste.resized();
    const juce::Image pastePicture = savePicture (paste, "paste-select-file");
    EXPECT_PIXEL (pastePicture, 1, 100, 0xff212121);
    // The strip starts at y = 246 - 64 = 182 and is 36 high; more than 20 bright pixels in it show
    // that text was drawn there.
    EXPECT_GT (countNear (pastePicture, { 2, 246 - 64, 116, 36 }, juce::Colour (0xffededed), 40), 20);

    PasteSelect copy (48);
    copy.resized();
    savePicture (copy, "paste-select-copy");

    // Argument 0 gives the save form of the pop-up and 1 the load form, which is 68 pixels high.
    PresetSelect save (0);
    save.resized();
    const juce::Image savePic = savePicture (save, "preset-select-save");
    EXPECT_PIXEL (savePic, 60, 34, 0xff3e3e3e);
    EXPECT_PIXEL (savePic, 1, 36, 0xff111111);
    PresetSelect load (1);
    load.resized();
    const juce::Image loadPic = savePicture (load, "preset-select-load");
    EXPECT_EQ (loadPic.getHeight(), 68);
}
} // namespace
