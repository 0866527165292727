// The show pages as a person sees them, with a few entries filled in: their panels, keys, tables
// and row looks, checked by pixels and saved as screenshots in <build>/gallery/show.

#include "show/scenecontrol.h"
#include "tests/show/show_fixture.h"

namespace
{
using showtest::ShowRig;
using widgettest::countNear;

class Gallery : public ShowRig
{
protected:
    void nameScene (Cshowfile& show, int i, const char* name, const char* notes, int safes)
    {
        Csceneentry& s = *show.scenes[static_cast<size_t> (i)];
        s.name->setText (name);
        s.notes->setText (notes);
        s.safes->setValue (safes);
        s.hasdata->setValue (1);
    }
};

TEST_F (Gallery, ScenePages)
{
    for (Cshowfile* show : { &pcShow(), &consoleShow() })
    {
        nameScene (*show, 0, "Reset", "everything", 0);
        nameScene (*show, 1, "Walk-in", "house music", 256 + 128);
        nameScene (*show, 2, "Opener", "full band", 64 + 4);
        nameScene (*show, 3, "Ballad", "piano and voice", 16);
        nameScene (*show, 5, "Encore", "", 2);
    }
    root->guiPrefs->showControl[0]->setValue (1);
    prefs().show_control->setValue (1);
    deliver();

    for (int pc : { 1, 0 })
    {
        SceneControl page (pc);
        receive (page);
        page.setBounds (0, 0, 880, 534);
        page.cellClicked (2, 2, click (page.getTable()));
        if (pc == 1)
            page.cellClicked (3, 1, click (page.getTable(), ctrl()));
        (pc == 1 ? root->localShow : root->consoleShow)->current->setValue (1);
        deliver();
        const juce::Image image = widgettest::paintImage (page);
        showtest::savePicture (page, pc == 1 ? "scenes-pc" : "scenes-console");

        // The panels, the current row on the accent colour, the selected row's lines, a marked row.
        EXPECT_PIXEL (image, 728, 3, 0x00000000);
        EXPECT_PIXEL (image, 800, 190, 0xff111111);
        const int rowTop = 10 + 1 + 20; // outline, header
        EXPECT_GT (countNear (image, { 250, rowTop + 20 + 4, 200, 12 }, juce::Colour (0xff63a9ff)), 1000) << "current row 1";
        EXPECT_GT (countNear (image, { 250, rowTop + 40, 200, 1 }, juce::Colour (0xff63a9ff)), 150) << "selected row 2";
        if (pc == 1)
        {
            EXPECT_GT (countNear (image, { 250, rowTop + 60 + 4, 200, 12 }, juce::Colour (0xff808080)), 1000) << "marked row 3";
            EXPECT_TRUE (page.getImportKey()->isVisible());
        }
        else
            EXPECT_EQ (page.getImportKey(), nullptr);
        // A tick in the "HA" column of row 2; scene 0's mark in every safes column.
        const int safesLeft = 10 + 1 + 32 + 180 + 270;
        EXPECT_GT (countNear (image, { safesLeft + 2 * 26, rowTop + 40 + 2, 26, 16 }, juce::Colour (0xff63a9ff)), 10);
        EXPECT_EQ (countNear (image, { safesLeft + 3 * 26, rowTop + 40 + 2, 26, 16 }, juce::Colour (0xff63a9ff)), 0);
        EXPECT_GT (countNear (image, { safesLeft + 7 * 26, rowTop + 2, 26, 16 }, juce::Colour (0xff8a8a8a)), 20);
        receivers.clear();
    }
}
} // namespace
