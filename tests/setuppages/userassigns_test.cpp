// The set pages: what their knobs, name fields and buttons show for each code, how they follow
// the tree, what their buttons do, and their colours.

#include "tests/setuppages/assignpages_fixture.h"

using namespace assignpages;
using namespace widgettest;

namespace
{
using UserAssignsPage = AssignPagesTest;

// The strip number in a code counts from 0, so F03 is the fourth channel: the name reads Ch04 and
// the knob is bound to ch/04/mix/fader. The test then goes both ways, from the leaf to the knob
// and from the knob to the leaf.
TEST_F (UserAssignsPage, AFaderEncoderShowsItsStripAndFollowsIt)
{
    code (0, 0, "F03");
    UserAssigns& a = page (0);
    EXPECT_EQ (a.getNameField (0).getText(), "Ch04: Fdr");
    EXPECT_EQ (a.getKnob (0).getParam(), &leaf ("ch/04/mix/fader"));
    EXPECT_TRUE (a.getKnob (0).isEnabled());

    put ("ch/04/mix/fader", 700);
    EXPECT_EQ (static_cast<int> (a.getKnob (0).getValue()), 700);
    // The label is compared with the leaf's own text, so this holds whatever format the fader uses
    // for its value.
    EXPECT_EQ (a.getValueLabel (0).getText(), juce::String (leaf ("ch/04/mix/fader").valueText()));

    // Moving the knob moves the fader.
    a.getKnob (0).setValue (300, juce::sendNotificationSync);
    play();
    EXPECT_EQ (leaf ("ch/04/mix/fader").getValue(), 300);
}

TEST_F (UserAssignsPage, EncoderNamesByCode)
{
    // The name of an effect parameter depends on the type loaded in its slot. X101 reads "Fx2:
    // Time" only because slot index 1 is made a DLY before the cases run.
    root->fxUnits[1]->getTypeParam()->parseValue ("DLY", 3);
    play();
    struct Case
    {
        const char* code;
        const char* name;
        bool enabled;
    };
    // Strip and bus numbers count from 0 and are shown from 1: S0503 is strip 05 and bus 03, shown
    // as Ch06->Bus4, and S4902 is strip 49, the second bus after 48. MIDI channels are not
    // shifted, so MC05007 stays channel 5. A name and an enabled knob are separate things: R008
    // has a name, yet its knob is off.
    const Case cases[] = {
        { "F72", "DCA1: Fdr", true },   { "P70", "LR  : Pan", true },    { "S0503", "Ch06->Bus4", true },
        { "S4902", "Bus2->Mtx3", true }, { "X101", "Fx2: Time", true },   { "MC05007", "CC 5:007", true },
        { "MP03001", "Pgm 3", true },    { "R008", "Rmt JOG", false },     { "D@", "Fader", true },
        { "DC", "Gate attack", true },   { "U2", "Session List", true },   { "F80", "-", false },
        { "S6400", "-", false },         { "Q1", "-", false },             { "", "-", false },
    };
    for (const Case& c : cases)
    {
        // The same encoder takes each code in turn, so a code must also clear what the one before
        // it left. F80 comes after U2 and has to switch the knob off again.
        code (1, 2, c.code);
        EXPECT_EQ (page (1).getNameField (2).getText(), c.name) << c.code;
        EXPECT_EQ (page (1).getKnob (2).isEnabled(), c.enabled) << c.code;
    }
}

TEST_F (UserAssignsPage, ButtonTextsByCode)
{
    // Cue numbers are stored as one integer, whole times 100 plus point times 10 plus sub: 120 is
    // 1.2 and 123 is 1.2.3. Only entry 14 gets a name, which gives its button the other form of
    // text.
    Cshowfile& show = *root->consoleShow->showfile;
    show.cues[12]->numb->setValue (120);
    show.cues[13]->numb->setValue (123);
    show.cues[14]->numb->setValue (100);
    show.cues[14]->name->setText ("Intro");
    show.scenes[3]->name->setText ("Band");
    play();
    struct Case
    {
        const char* code;
        const char* text;
    };
    // The digits behind the kind are an index from 0, so L100 is marker 1 and L005 is session 6.
    // Two fallbacks differ: L200, I33 and T12 show the code itself, while Z1 and the empty code
    // show a dash.
    const Case cases[] = {
        { "S412", "Cue: 1.2" },        { "S413", "Cue: 1.2.3" },      { "S414", "Cue:1 Intro" },
        { "S003", "Scn:03 Band" },     { "L100", "Marker   1" },      { "L005", "Session   6" },
        { "L200", "L200" },            { "O72", "Dca1: ON" },         { "O81", "Grp2: ON" },
        { "O03", "Ch04: ON" },         { "I48", "Bus1: Insert" },     { "I33", "I33" },
        { "A1", "Automix Group Y" },   { "T4", "Tape: Play/St" },     { "T12", "T12" },
        { "U13", "Chn. Routing" },     { "R010", "Rmt: < BANK" },     { "Mn16127", "Note 16:127" },
        { "P0010", "METER CHANNEL" },  { "P0253", "FX FX3 L2" },       { "P0500", "Ch06 HOME" },
        { "P070S", "Ch08 SoF" },       { "", "-" },                   { "Z1", "-" },
    };
    for (const Case& c : cases)
    {
        // Controls 0 to 3 of a set are its encoders and 4 to 11 its buttons, so control 6 is read
        // back as button 2.
        code (2, 6, c.code);
        EXPECT_EQ (page (2).getButton (2).getButtonText(), c.text) << c.code;
    }
}

TEST_F (UserAssignsPage, ButtonsPressThroughTheEngineOrTheirLeaf)
{
    // A strip's mute button toggles its "on" and lights while the strip is muted.
    put ("ch/03/mix/on", 1);
    code (0, 4, "O02");
    xButton& mute = page (0).getButton (0);
    // Assigning the code alone must not press anything: the strip is still on and the button dark.
    // The lamp is the inverse of the leaf, lit at 0.
    EXPECT_EQ (leaf ("ch/03/mix/on").getValue(), 1);
    EXPECT_FALSE (mute.getToggleState());
    mute.triggerClick();
    // triggerClick() only posts the click, so the posted messages have to run before its effect
    // can be checked.
    ASSERT_TRUE (runPosted());
    play();
    EXPECT_EQ (leaf ("ch/03/mix/on").getValue(), 0);
    EXPECT_TRUE (mute.getToggleState());

    // An automix button is bound to its leaf.
    code (0, 5, "A0");
    xButton& automix = page (0).getButton (1);
    EXPECT_EQ (automix.getParam(), &leaf ("config/amixenable/X"));
    automix.triggerClick();
    ASSERT_TRUE (runPosted());
    play();
    EXPECT_EQ (leaf ("config/amixenable/X").getValue(), 1);
    // Unlike the mute button, this lamp follows its leaf directly and is lit at 1.
    EXPECT_TRUE (automix.getToggleState());

    // A tape button asks the console for the next state.
    code (0, 6, "T1");
    // Calls recorded while the code was assigned are dropped here, so that the comparison below
    // sees the press alone.
    takeCalls();
    page (0).getButton (2).triggerClick();
    ASSERT_TRUE (runPosted());
    play();
    EXPECT_EQ (takeCalls(), (std::vector<std::string> { "tape 2" }));

    // A push-type MIDI button sends its value down and up again.
    code (0, 7, "MC01064");
    page (0).getButton (3).triggerClick();
    ASSERT_TRUE (runPosted());
    play();
    EXPECT_EQ (takeCalls(), (std::vector<std::string> { "/-stat/userpar/04/value 127", "/-stat/userpar/04/value 0" }));
}

TEST_F (UserAssignsPage, TheCardPositionKnobSendsItsPosition)
{
    // The knob's range comes from the session length, so the length is set before the code is
    // assigned.
    root->urecHelper->sessionlen->setValue (60000);
    code (0, 1, "U0");
    xFader& knob = page (0).getKnob (1);
    EXPECT_TRUE (knob.isEnabled());
    EXPECT_EQ (static_cast<int> (knob.getMaximum()), 60000);
    takeCalls();
    knob.setValue (30000, juce::sendNotificationSync);
    knob.setValue (0, juce::sendNotificationSync);
    play();
    // Never 0: the console reads it as no position.
    EXPECT_EQ (takeCalls(), (std::vector<std::string> { "/-action/setposition 30000", "/-action/setposition 1" }));

    // The console's position shows as a clock.
    put ("-stat/urec/etime", 3723000);
    // The elapsed time is in milliseconds: 3723000 is 3723 seconds, which is 1 hour, 2 minutes and
    // 3 seconds.
    EXPECT_EQ (page (0).getValueLabel (1).getText(), "01:02:03");
}

TEST_F (UserAssignsPage, ANewSelectionMovesTheSelectedChannelEncoder)
{
    code (0, 3, "D@");
    // The selection index counts from 0, so 5 is channel 6.
    put ("-stat/selidx", 5);
    EXPECT_EQ (page (0).getKnob (3).getParam(), &leaf ("ch/06/mix/fader"));
    // The engine turns the same fader the page shows.
    turnAssignEncoder (0, 3, 1);
    play();
    // Both sides are read back instead of expecting a number, so the size of one encoder step is
    // left open here.
    EXPECT_EQ (leaf ("ch/06/mix/fader").getValue(), page (0).getKnob (3).getValue());
}

TEST_F (UserAssignsPage, ColourTenPaintsBlackFieldsWithGreenBorderAndText)
{
    code (0, 0, "F00");
    put ("config/userctrl/A/color", 10);
    UserAssigns& a = page (0);
    a.setBounds (0, 0, UserAssigns::kWidth, UserAssigns::kHeight);
    const juce::Image image = paintImage (a.getNameField (0));
    const int w = image.getWidth(), h = image.getHeight();
    EXPECT_PIXEL (image, 0, h / 2, 0xff63ff67);   // the border
    EXPECT_PIXEL (image, 3, 3, 0xff000000);        // the field
    // Two pixels are cut off on each side to leave the green border out of the count; green found
    // inside must be the text.
    EXPECT_GT (countNear (image, image.getBounds().reduced (2), juce::Colour (0xff63ff67), 60), 5); // the text
    EXPECT_EQ (countNear (image, image.getBounds().reduced (2), juce::Colour (0xff808080), 8), 0);
    (void) w;

    // Colour 2 fills the field green under black text.
    put ("config/userctrl/A/color", 2);
    const juce::Image filled = paintImage (a.getNameField (0));
    EXPECT_PIXEL (filled, 3, 3, 0xff63ff67);
    EXPECT_GT (countNear (filled, filled.getBounds(), juce::Colours::black, 60), 5);
}

TEST_F (UserAssignsPage, Gallery)
{
    Cshowfile& show = *root->consoleShow->showfile;
    show.cues[12]->numb->setValue (120);
    // The first four codes go to the encoders and the other eight to the buttons.
    const char* const codes[] = { "F03", "P05", "DC", "MC05007", "O02", "S412", "T4", "L100", "P0010", "A0", "X001", "U01" };
    for (int c = 0; c < 12; ++c)
        code (1, c, codes[c]);
    put ("config/userctrl/B/color", 10);
    // Strip 3 is muted so that the O02 button is painted lit in the picture.
    put ("ch/03/mix/on", 0);
    UserAssigns& b = page (1);
    b.setBounds (0, 0, UserAssigns::kWidth, UserAssigns::kHeight);
    const juce::Image image = paintImage (b);
    ASSERT_TRUE (savePng (image, "userassigns-set-b"));
    EXPECT_PIXEL (image, 100, 2, 0xff111111);
    EXPECT_PIXEL (image, 0, 100, 0xffbdbbba);
}
} // namespace
