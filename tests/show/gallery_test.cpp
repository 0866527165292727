// The show pages as a person sees them, with a few entries filled in: their panels, keys, tables
// and row looks, checked by pixels and saved as screenshots in <build>/gallery/show.

#include "show/cuecontrol.h"
#include "show/scenecontrol.h"
#include "show/scenesafes.h"
#include "show/scenesmidi.h"
#include "show/snippetcontrol.h"
#include "show/snippetfilter.h"
#include "tests/show/show_fixture.h"

namespace
{
using showtest::ShowRig;
using widgettest::countNear;

// A test fills the shows through the rig, builds a page on them, then checks the painted image and
// the page's own state. Values written with setValue() reach a page when deliver() runs, so
// deliver() has to come after the last write and before paintImage(). The page loops take pc 1
// first and then 0, which puts the PC's show and the console's show through the same checks.
class Gallery : public ShowRig
{
protected:
    // Fills entry i in place and sets hasdata along with the texts. safes is a bit mask in which
    // bit n belongs to safes column n, so 64 + 4 sets columns 6 and 2. i is not checked here and
    // must be a valid index into show.scenes.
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
        // Entry 4 is not filled, so the list has a gap between Ballad and Encore.
        nameScene (*show, 5, "Encore", "", 2);
    }
    // Both mode settings get the same value: 1 for the scene pages here, 0 in the cue test and 2
    // in the snippet test. The mode matters for the current row; the cue MIDI page, for one,
    // follows the current number only in its own mode.
    root->guiPrefs->showControl[0]->setValue (1);
    prefs().show_control->setValue (1);
    deliver();

    for (int pc : { 1, 0 })
    {
        SceneControl page (pc);
        receive (page);
        page.setBounds (0, 0, 880, 534);
        // Three row looks are put on three different rows: the plain click selects row 2, the ctrl
        // click marks row 3 on the PC page, and the current number is set to 1.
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
        // This gives 31, and rows are 20 pixels high, so row n starts at 31 + 20n. The sample in
        // row 1 therefore begins at y 55, four pixels below the row's top.
        const int rowTop = 10 + 1 + 20; // outline, header
        // The sample holds 200 x 12 = 2400 pixels. Asking for more than 1000 needs a filled
        // ground, yet leaves room for text drawn over it.
        EXPECT_GT (countNear (image, { 250, rowTop + 20 + 4, 200, 12 }, juce::Colour (0xff63a9ff)), 1000) << "current row 1";
        // Selection shows as a line, so only the single pixel row at the top of row 2 is sampled:
        // 150 of 200 pixels must match.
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
        // Scene 2 has safes 64 + 4. Bit 2 puts a tick in the column at x 493 + 52 = 545, while bit
        // 3 is clear, so the next column must not hold a single accent pixel.
        EXPECT_GT (countNear (image, { safesLeft + 2 * 26, rowTop + 40 + 2, 26, 16 }, juce::Colour (0xff63a9ff)), 10);
        EXPECT_EQ (countNear (image, { safesLeft + 3 * 26, rowTop + 40 + 2, 26, 16 }, juce::Colour (0xff63a9ff)), 0);
        // Scene 0 was given safes 0, so its grey mark does not come from the mask. Column 7 is
        // sampled, a bit that scene 2 does not have either.
        EXPECT_GT (countNear (image, { safesLeft + 7 * 26, rowTop + 2, 26, 16 }, juce::Colour (0xff8a8a8a)), 20);
        // The page is local to this pass of the loop, so the rig's list of receivers is emptied
        // before the page goes out of scope.
        receivers.clear();
    }
}
// The scene that is both current and selected: its name and note stay dark on the accent ground
// (selected text is accent), on the PC and the console page.
TEST_F (Gallery, TheCurrentSceneKeepsItsTextDarkWhileSelected)
{
    for (Cshowfile* show : { &pcShow(), &consoleShow() })
    {
        nameScene (*show, 1, "Walk-in", "house music", 0);
        nameScene (*show, 2, "Opener", "full band", 0);
    }
    root->guiPrefs->showControl[0]->setValue (1);
    prefs().show_control->setValue (1);
    deliver();

    for (int pc : { 1, 0 })
    {
        SCOPED_TRACE (pc);
        SceneControl page (pc);
        receive (page);
        page.setBounds (0, 0, 880, 534);
        page.cellClicked (2, 2, click (page.getTable()));
        (pc == 1 ? root->localShow : root->consoleShow)->current->setValue (2);
        deliver();
        // Both states are asserted before any pixel is counted, because a row that is only current
        // or only selected has a different look and the count would say nothing about the combined
        // one.
        ASSERT_EQ (page.getSelectedRow(), 2);
        ASSERT_EQ (page.getCurrentRow(), 2);
        const juce::Image image = widgettest::paintImage (page);
        if (pc == 1)
            showtest::savePicture (page, "scenes-current-selected");
        // The Name and Note cells of row 2 (below the outline, the header and two rows).
        const juce::Rectangle<int> cells { 10 + 1 + 32 + 2, 10 + 1 + 20 + 40 + 3, 440, 14 };
        // The sampled area runs from y 74 for 14 pixels, which keeps it inside row 2 (y 71 to 90)
        // and off the line at the row's top.
        EXPECT_GT (countNear (image, cells, juce::Colour (0xff111111), 64), 60) << "dark text";
        receivers.clear();
    }
}

TEST_F (Gallery, CueAndMidiPages)
{
    const struct
    {
        int numb;
        const char* name;
        // scene and snippet are indices into the entries filled below, so cue 300 points to scene
        // 2 "Opener" and snippet 3 "Vocal FX". -1 is no valid index and is used where a cue has no
        // such link.
        int scene, snippet, skip, miditype;
    } cues[] = { { 100, "Doors", 1, -1, 0, 1 },    { 200, "Walk-in", 1, 2, 0, 0 }, { 210, "Lights down", -1, 2, 1, 2 },
                 { 211, "Intro tape", 2, -1, 0, 3 }, { 300, "Opener", 2, 3, 0, 0 },   { 400, "Ballad", 3, -1, 0, 1 } };
    for (Cshowfile* show : { &pcShow(), &consoleShow() })
    {
        nameScene (*show, 1, "Walk-in", "", 256);
        nameScene (*show, 2, "Opener", "", 64 + 4);
        nameScene (*show, 3, "Ballad", "", 16);
        for (int i : { 2, 3 })
        {
            show->snippets[static_cast<size_t> (i)]->name->setText (i == 2 ? "Blackout" : "Vocal FX");
            show->snippets[static_cast<size_t> (i)]->hasdata->setValue (1);
        }
        int row = 0;
        for (const auto& c : cues)
        {
            // Cues go into consecutive slots from 0, so a row number in the checks is also an
            // index into the table above: row 4 is cue 300.
            Ccueentry& e = *show->cues[static_cast<size_t> (row++)];
            e.numb->setValue (c.numb);
            e.name->setText (c.name);
            e.scene->setValue (c.scene);
            // The cue's snippet index is kept in the field called bit.
            e.bit->setValue (c.snippet);
            e.skip->setValue (c.skip);
            e.miditype->setValue (c.miditype);
        }
        show->header->name->setText ("Summer Tour");
    }
    root->guiPrefs->showControl[0]->setValue (0);
    prefs().show_control->setValue (0);
    deliver();

    for (int pc : { 1, 0 })
    {
        CueControl page (pc);
        receive (page);
        page.setBounds (0, 0, 880, 534);
        page.cellClicked (4, CueControl::nameColumn, click (page.getTable()));
        (pc == 1 ? root->localShow : root->consoleShow)->current->setValue (1);
        deliver();
        const juce::Image image = widgettest::paintImage (page);
        showtest::savePicture (page, pc == 1 ? "cues-pc" : "cues-console");
        // The list starts lower than on the scene page: 57 instead of 31. Row 4 thus begins at y
        // 57 + 80 = 137.
        const int rowTop = 36 + 1 + 20;
        EXPECT_GT (countNear (image, { 300, rowTop + 20 + 4, 200, 12 }, juce::Colour (0xff63a9ff)), 1000) << "current row 1";
        EXPECT_GT (countNear (image, { 300, rowTop + 80, 200, 1 }, juce::Colour (0xff63a9ff)), 150) << "selected row 4";
        // Scene 2's safes in the disabled boxes: "Preamp (HA)" and "Effects".
        EXPECT_TRUE (page.getSafeBox (2).getToggleState());
        // The clicked cue, row 4, links to scene 2, whose safes are 64 + 4: bits 2 and 6 are the
        // two boxes checked.
        EXPECT_TRUE (page.getSafeBox (6).getToggleState());
        EXPECT_EQ (page.getInsertKey() != nullptr, pc == 1);
        EXPECT_EQ (page.getCopyKey() != nullptr, pc == 0);
        receivers.clear();
    }

    ScenesMidi midi;
    receive (midi);
    midi.setBounds (0, 0, 880, 534);
    // Row 2 is "Lights down" with MIDI mode 2, a mode that shows all three value boxes, so box 2
    // can be checked for the 127 written below.
    midi.cellClicked (2, 2, click (midi.getTable()));
    root->consoleShow->current->setValue (3);
    consoleShow().cues[2]->midichan->setValue (3);
    consoleShow().cues[2]->midipara1->setValue (64);
    consoleShow().cues[2]->midipara2->setValue (127);
    deliver();
    const juce::Image image = widgettest::paintImage (midi);
    showtest::savePicture (midi, "cue-midi");
    EXPECT_PIXEL (image, 500, 150, 0xff111111);
    EXPECT_TRUE (midi.getValueBox (2).isVisible());
    EXPECT_EQ (midi.getValueBox (2).getText().toStdString(), "127");
    receivers.clear();
}
TEST_F (Gallery, SnippetAndSafesPages)
{
    const char* names[] = { "Blackout", "Vocal FX", "Drum fill", "Choir", "", "Quiet" };
    for (Cshowfile* show : { &pcShow(), &consoleShow() })
        for (int i = 0; i < 6; ++i)
            if (names[i][0] != 0)
            {
                Cbitentry& s = *show->snippets[static_cast<size_t> (i)];
                s.name->setText (names[i]);
                s.hasdata->setValue (1);
                // The four masks lie end to end in the toggle numbering, starting at toggles 0,
                // 25, 57 and 89. Bits 6 and 14 of the first give toggles 6 and 14, bits 0 to 3 of
                // the second give 25 to 28, bit 31 of the third gives 88, and bits 6 and 8 of the
                // last give 95 and 97.
                writeSnippetMasks (s, { 0x40 | (1u << 14), 0x0000000f, 0x80000000, 0x0140 });
            }
    root->guiPrefs->showControl[0]->setValue (2);
    prefs().show_control->setValue (2);
    deliver();

    for (int pc : { 1, 0 })
    {
        // The tab index is set and delivered before the page is built, so it already matches the
        // page's pc value.
        scenes().tabidx->setValue (pc == 1 ? SnippetControl::kPcTab : SnippetControl::kConsoleTab);
        deliver();
        SnippetControl page (pc);
        receive (page);
        page.setBounds (0, 0, 880, 534);
        page.cellClicked (3, 2, click (page.getTable()));
        if (pc == 1)
            page.cellClicked (5, 1, click (page.getTable(), ctrl()));
        (pc == 1 ? root->localShow : root->consoleShow)->current->setValue (1);
        deliver();
        const juce::Image image = widgettest::paintImage (page);
        showtest::savePicture (page, pc == 1 ? "snippets-pc" : "snippets-console");
        // The selected snippet's filter: "Fader,Pan", "FX 2", channels 1-4, "Bus 16", "Left/Right", "DCA 1 Group".
        for (int t : { 6, 14, 25, 28, 88, 95, 97 })
            EXPECT_TRUE (page.getFilterToggle (t).getToggleState()) << t;
        // Toggle 29 is bit 4 of the second mask, the first one past 0x0f, and shows that the run
        // of channels ends where it should.
        EXPECT_FALSE (page.getFilterToggle (29).getToggleState());
        EXPECT_PIXEL (image, 350, 330, 0xff111111);
        const int rowTop = 10 + 1 + 20;
        EXPECT_GT (countNear (image, { 60, rowTop + 20 + 4, 150, 12 }, juce::Colour (0xff63a9ff)), 1000) << "current row 1";
        receivers.clear();
    }

    // These safes belong to the show as a whole and sit in its header, not in a scene entry. 0x81
    // and 129 are the same pattern, bits 0 and 7.
    Cshowentry& header = *consoleShow().header;
    header.inputs->setValue (0x81);
    header.mxsends->setValue (0x0f0f);
    header.console->setValue (4);
    header.chan16->setValue (0x00ff);
    header.lrmtxdca->setValue (0xc000);
    header.effects->setValue (129);
    deliver();
    SceneSafes safes;
    receive (safes);
    safes.setBounds (0, 0, 880, 534);
    deliver();
    const juce::Image image = widgettest::paintImage (safes);
    showtest::savePicture (safes, "scene-safes");
    // A fully transparent pixel means that no panel is painted at this spot; the next check hits
    // the opaque panel ground.
    EXPECT_PIXEL (image, 354, 200, 0x00000000);
    EXPECT_PIXEL (image, 10, 480, 0xff111111);
    EXPECT_TRUE (safes.getParamBox (7).getToggleState());
    EXPECT_TRUE (safes.getChannelBox (79).getToggleState());
    receivers.clear();
}
} // namespace
