// The cue MIDI page of the console's show: its list, the fields by mode, and which field changes
// go to the console (simulator).

#include "show/scenesmidi.h"
#include "tests/show/show_fixture.h"

namespace
{
using showtest::ConsoleRig;

// Runs the page against the console's show with two numbered cues in rows 0 and 1. Row 4 has a
// MIDI mode but no number, which keeps it a free entry. The page is built after the first
// deliver(), so it starts from filled cues, and it is destroyed before the rig it was registered
// with is torn down.
class CueMidi : public ConsoleRig
{
protected:
    void SetUp() override
    {
        ConsoleRig::SetUp();
        // Cue numbers count in hundredths: 1230 is listed as 12.3 and 1300 as 13.
        cue (0).numb->setValue (1230);
        cue (0).name->setText ("Intro");
        cue (1).numb->setValue (1300);
        cue (4).miditype->setValue (2); // a free entry
        deliver();
        page = std::make_unique<ScenesMidi>();
        receive (*page);
        // Takes out the messages caused by the setup, so that a test's list holds only its own
        // changes.
        received();
    }
    void TearDown() override
    {
        page.reset();
        ConsoleRig::TearDown();
    }

    Ccueentry& cue (int row) { return *consoleShow().cues[static_cast<size_t> (row)]; }
    void clickMode (int mode)
    {
        // triggerClick() only posts the click, so the message queue has to run before deliver()
        // can pass on the new mode. A failed assertion here leaves this helper, not the calling
        // test.
        page->getModeGroup().getButton (mode)->triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
        deliver();
    }

    std::unique_ptr<ScenesMidi> page;
};

TEST_F (CueMidi, ListTextsAndTheFieldsOfEachMode)
{
    EXPECT_EQ (page->cellText (0, 1), "  12.3");
    EXPECT_EQ (page->cellText (1, 1), " 13");
    EXPECT_EQ (page->cellText (0, 2), "Intro");
    EXPECT_EQ (page->cellText (0, 3), "Off");
    EXPECT_EQ (page->cellText (4, 3), "") << "a free entry shows no mode";

    page->cellClicked (0, 2, click (page->getTable()));
    EXPECT_EQ (scenes().midicontrol->pos->getValue(), 0);
    const struct
    {
        int mode;
        juce::StringArray captions;
        // Mode 0 comes last, after modes that show boxes, so it also proves that visible boxes are
        // hidden again.
        bool boxes[3];
    } modes[] = { { 1, { "Midi Mode", "Channel", "Number" }, { true, true, false } },
                  { 3, { "Midi Mode", "Channel", "Number", "Velocity" }, { true, true, true } },
                  { 2, { "Midi Mode", "Channel", "Number", "Value" }, { true, true, true } },
                  { 0, { "Midi Mode" }, { false, false, false } } };
    for (const auto& m : modes)
    {
        clickMode (m.mode);
        EXPECT_EQ (cue (0).miditype->getValue(), m.mode);
        EXPECT_EQ (page->fieldCaptions(), m.captions) << m.mode;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (page->getValueBox (i).isVisible(), m.boxes[i]) << m.mode << " box " << i;
        EXPECT_EQ (page->cellText (0, 3), cueMidiModeShortNames[m.mode]);
    }
    // The boxes edit the selected cue.
    clickMode (2);
    // Compares the parameter object and not its value, which proves that the box is bound to the
    // selected cue.
    EXPECT_EQ (page->getValueBox (2).getParam(), cue (0).midipara2);

    // A click on a free row moves nothing.
    page->cellClicked (7, 2, click (page->getTable()));
    EXPECT_EQ (page->getSelectedRow(), 0);
    page->cellClicked (1, 2, click (page->getTable()));
    EXPECT_EQ (page->getSelectedRow(), 1);
    EXPECT_FALSE (page->getValueBox (0).isVisible()) << "cue 13 has no command";
    clickMode (1);
    // The same box has moved from cue 0's channel to that of cue 1.
    EXPECT_EQ (page->getValueBox (0).getParam(), cue (1).midichan);
}

TEST_F (CueMidi, OnlyTheFieldsOfTheModeAreSent)
{
    page->cellClicked (0, 2, click (page->getTable()));
    deliver();
    // Mode 0: the channel is not sent.
    cue (0).midichan->setValue (5);
    deliver();
    // The 5 is held back for good: switching to mode 1 below sends the mode but not this channel.
    EXPECT_TRUE (describeReceived().empty());

    clickMode (1);
    cue (0).midichan->setValue (6);
    cue (0).midipara1->setValue (40);
    cue (0).midipara2->setValue (90); // mode 1 has no second parameter
    deliver();
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/cue/000/miditype ,i 1", "/-show/showfile/cue/000/midichan ,i 6",
                                                               "/-show/showfile/cue/000/midipara1 ,i 40" }));
    clickMode (3);
    cue (0).midipara2->setValue (100);
    deliver();
    // The 90 written in mode 1 is missing although mode 3 uses the field. A mode change does not
    // send values set earlier; the next write does.
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/cue/000/miditype ,i 3", "/-show/showfile/cue/000/midipara2 ,i 100" }));
}

TEST_F (CueMidi, TheCurrentRowFollowsOnlyInCueMode)
{
    prefs().show_control->setValue (1);
    root->consoleShow->current->setValue (1);
    deliver();
    EXPECT_EQ (page->getCurrentRow(), -1);
    prefs().show_control->setValue (0);
    // The value is still 1 from before, so it is announced again without a write, and the page now
    // takes it up.
    root->consoleShow->current->notify();
    deliver();
    EXPECT_EQ (page->getCurrentRow(), 1);
    prefs().show_control->setValue (2);
    root->consoleShow->current->setValue (0);
    deliver();
    // Leaving cue mode freezes the row at its last value; it does not go back to -1.
    EXPECT_EQ (page->getCurrentRow(), 1) << "kept";
}
} // namespace
