// The digital readouts and the editors built on them: the delay with chorus or flanger, the
// modulation delay, the stereo delay, the vintage room and the vintage reverb.

#include "effects/editor/readouts/sevenseg.h"
#include "effects/editor/readouts/vintageleds.h"
#include "tests/effects/effects_fixture.h"

namespace
{
// "_" a blank digit.
struct ReadingCase
{
    const char* family;
    int kind;
    float x;
    int unit;
    const char* text;
    int shownUnit;
};

SevenSegReading readingOf (const ReadingCase& c)
{
    const std::string family = c.family;
    if (family == "green")
        return green7segReading (c.kind, c.x);
    if (family == "moddel")
        return moddel7segReading (c.kind, c.x);
    return val7segReading (c.kind, c.x, c.unit);
}

TEST (SevenSegment, ReadingsByKind)
{
    const ReadingCase cases[] = {
        { "green", 0, 9, 0, "-0.38", 0 },      // second set of patterns: minus
        { "green", 0, 3, 0, "_0.50", 0 },
        { "green", 0, 6, 0, "_1.00", 0 },
        { "green", 1, 9700, 0, "_9.70", 0 },   // Hz shown in kHz
        { "green", 1, 20000, 0, "20.00", 0 },
        { "green", 2, 1500, 0, "1500", 0 },
        { "green", 2, 99.99f, 0, "99.99", 0 },
        { "green", 2, 0.05f, 0, "_0.05", 0 },
        { "green", 2, 99.995f, 0, "_100", 0 }, // rounds up to 100.00: shown as 100
        { "green", 1, 99995, 0, "_100", 0 },
        { "green", 3, 29.5f, 0, "__30", 0 },
        { "green", 4, -40, 0, "-_40", 0 },     // magnitude, sign by the minus
        { "green", 4, 7.9f, 0, "___7", 0 },
        { "green", 9, 55, 0, "___0", 0 },      // unknown kind
        { "moddel", 1, 5, 0, "__5.0", 0 },
        { "moddel", 1, 250, 0, "_250", 0 },
        { "moddel", 2, 0.25f, 0, "_0.25", 0 },
        { "moddel", 2, 99.995f, 0, "_100", 0 },
        { "moddel", 3, 300, 0, "_300", 0 },
        { "val", 9, 10400, 3, "10.40", 8 },    // kHz whatever unit is passed
        { "val", 9, 99995, 3, "_100", 8 },
        { "val", 5, -12, 4, "-12.0", 4 },
        { "val", 5, 6.5f, 4, "__6.5", 4 },
        { "val", 1, 99.995f, 2, "_100", 2 },
        { "val", 1, 1.03f, 2, "_1.03", 2 },
        { "val", 0, 200, 1, "_200", 1 },
        { "val", 0, -3, 1, "-__0", 1 },        // a negative integer is stored as 0
        { "val", 12, 7, 1, "___0", 1 },
    };
    for (const ReadingCase& c : cases)
    {
        SCOPED_TRACE (std::string (c.family) + " kind " + std::to_string (c.kind) + " x " + std::to_string (c.x));
        const SevenSegReading r = readingOf (c);
        EXPECT_EQ (sevenSegText (r), c.text);
        EXPECT_EQ (r.unit, c.shownUnit);
        EXPECT_GE (r.number, 0);
        EXPECT_LE (r.number, 9999);
    }
}

// The vintage reverb's columns: which LED a value lights (the count for none of the marks, -1
// for "Level" near 0 dB).
TEST (VintageLeds, ColumnIndices)
{
    struct Case
    {
        int column;
        float h;
        int led;
    };
    const Case cases[] = {
        { 7, 0.1f, -1 }, { 7, -0.1f, -1 }, { 7, 0.5f, 1 }, { 7, 8.0f, 0 }, { 7, -20.0f, 4 }, { 6, 10.0f, 4 }, { 6, 100.0f, 0 },
        { 1, 0.0f, 12 }, { 1, 120.0f, 0 },  { 1, 4.0f, 12 },  { 0, 4.5f, 0 },  { 0, 0.39f, 16 }, { 5, 20000.0f, 0 }, { 3, 10.0f, 3 },
    };
    for (const Case& c : cases)
        EXPECT_EQ (vintageLedIndex (c.column, c.h), c.led) << "column " << c.column << " value " << c.h;
}

TEST (VintageLeds, RoomMeterLevels)
{
    Cvntroommtr meter (0);
    meter.setBounds (0, 0, 15, 140);
    auto litCount = [&]
    {
        int n = 0;
        for (int k = 0; k < 20; ++k)
            n += meter.isLedLit (k) ? 1 : 0;
        return n;
    };
    meter.setLevel (1.0f); // 0 dB: all twenty
    EXPECT_EQ (litCount(), 20);
    EXPECT_EQ (meter.getPosition(), 0);
    meter.setLevel (0.01f); // -40 dB: LEDs 16-19 (marks -42 ... -60)
    EXPECT_EQ (litCount(), 4);
    EXPECT_TRUE (meter.isLedLit (16));
    EXPECT_FALSE (meter.isLedLit (15));
    meter.setLevel (0.0005f); // about -66 dB
    EXPECT_EQ (litCount(), 0);
    meter.setLevel (1.0f);
    meter.setLevel (0.0f); // -127 dB
    EXPECT_EQ (litCount(), 0);
    EXPECT_EQ (meter.getPosition(), 20);
}

class ReadoutEditors : public fxtest::EditorsTest
{
protected:
    template <typename T>
    static T& displayOf (FxTableEditor& e, int row)
    {
        auto* d = dynamic_cast<T*> (e.getControl (row));
        EXPECT_NE (d, nullptr) << "row " << row;
        return *d;
    }

    static std::string textOf (FxTableEditor& e, int row) { return displayOf<SevenSegDisplay> (e, row).getText(); }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
    }

    void meterSet9 (int slot, std::array<float, 4> values)
    {
        std::array<float, 32> words {};
        for (int j = 0; j < 4; ++j)
            words[static_cast<size_t> (4 * slot + j)] = values[static_cast<size_t> (j)];
        pages[0]->handleMessage ({ 'M', 1, 9, words.data() });
        deliver();
    }
};

// "D/CR": a readout over each of the first eleven knobs; pattern 3 reads _0.50, 10 -0.50. "D/FL"
// balance -40 reads -_40.
TEST_F (ReadoutEditors, DelayWithModulationReadouts)
{
    FxTableEditor& e = open (0, "D/CR");
    EXPECT_EQ (e.getControl (0)->getBounds(), juce::Rectangle<int> (37, 120, 49, 43));
    EXPECT_EQ (e.getControl (11)->getPosition(), juce::Point<int> (667, 120));
    EXPECT_EQ (e.getControl (12 + 10)->getBounds(), juce::Rectangle<int> (607, 70, 48, 18));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (leafOf (e, i), i);
    param (0, 1).setValue (3);
    deliver();
    EXPECT_EQ (textOf (e, 13), "_0.50");
    param (0, 1).setValue (10);
    deliver();
    EXPECT_EQ (textOf (e, 13), "-0.50");
    param (0, 0).setValue (1499); // 1500 ms
    deliver();
    EXPECT_EQ (textOf (e, 12), "1500");

    FxTableEditor& fl = open (1, "D/FL");
    param (1, 5).setValue (30); // -40
    deliver();
    EXPECT_EQ (textOf (fl, 12 + 5), "-_40");
}

// "MODD": knobs through the map; Factor 2 lights button 2 only, a click on it keeps it lit, a
// click on button 0 sets Factor 0; reverb type 1 lights button 6 and the label's second row.
TEST_F (ReadoutEditors, ModulationDelayButtons)
{
    FxTableEditor& e = open (0, "MODD");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (leafOf (e, i), kModDelayParamMap[static_cast<size_t> (i)]);
    EXPECT_EQ (e.getControl (8)->getPosition(), juce::Point<int> (86, 30));
    EXPECT_EQ (e.getControl (10 + 6)->getBounds(), juce::Rectangle<int> (234, 57, 29, 30));
    auto lit = [&] (int first, int count)
    {
        std::vector<bool> out;
        for (int k = first; k < first + count; ++k)
            out.push_back (buttonOf (e, 10 + k).getToggleState());
        return out;
    };

    param (0, 1).setValue (2);
    deliver();
    EXPECT_EQ (lit (0, 4), (std::vector<bool> { false, false, true, false }));
    click (buttonOf (e, 12));
    deliver();
    EXPECT_EQ (param (0, 1).getValue(), 2);
    EXPECT_EQ (lit (0, 4), (std::vector<bool> { false, false, true, false }));
    click (buttonOf (e, 10));
    deliver();
    EXPECT_EQ (param (0, 1).getValue(), 0);
    EXPECT_EQ (lit (0, 4), (std::vector<bool> { true, false, false, false }));

    param (0, 8).setValue (1);
    deliver();
    EXPECT_EQ (lit (5, 3), (std::vector<bool> { false, true, false }));
    EXPECT_EQ (e.getShownFrame (21), 1);
    click (buttonOf (e, 17));
    deliver();
    EXPECT_EQ (param (0, 8).getValue(), 2);
    EXPECT_EQ (e.getShownFrame (21), 2);

    click (buttonOf (e, 14)); // Serial
    deliver();
    EXPECT_EQ (param (0, 7).getValue(), 1);
    EXPECT_TRUE (buttonOf (e, 14).getToggleState());

    param (0, 9).setValue (40); // decay 5.0 s
    deliver();
    EXPECT_EQ (textOf (e, 20), "__5.0");
}

// Binding re-posts Factor, Serial and the reverb type, whose records set the buttons; a console
// change of Factor is shown and never written back by the buttons' own changes.
TEST_F (ReadoutEditors, ModulationDelayFollowsTheConsole)
{
    FxTableEditor& e = open (0, "MODD");
    param (0, 1).setIntFromConsole (3);
    param (0, 8).setIntFromConsole (2);
    capture.take();
    attachEffectEditor (0);
    const std::vector<Cmessage> records = capture.take();
    std::vector<const void*> posted;
    for (const Cmessage& r : records)
    {
        posted.push_back (r.pointer);
        capture.post (r, false);
    }
    for (int k : { 1, 7, 8 })
        EXPECT_NE (std::find (posted.begin(), posted.end(), &param (0, k)), posted.end()) << "leaf " << k;
    deliver();
    EXPECT_TRUE (buttonOf (e, 13).getToggleState());
    EXPECT_TRUE (buttonOf (e, 17).getToggleState());

    param (0, 1).setIntFromConsole (1);
    deliver();
    EXPECT_EQ (param (0, 1).getValue(), 1);
    EXPECT_TRUE (buttonOf (e, 11).getToggleState());
    EXPECT_FALSE (buttonOf (e, 13).getToggleState());
}

// "DLY": knob 2 is never shown; Offset is knob 5 at (641, 55); the diagram steps 2, 0, 1.
TEST_F (ReadoutEditors, StereoDelayModes)
{
    FxTableEditor& e = open (0, "DLY");
    EXPECT_TRUE (e.getControl (2)->getBounds().isEmpty());
    EXPECT_EQ (e.getBoundLeaf (2), nullptr);
    EXPECT_EQ (leafOf (e, 5), 5);
    EXPECT_EQ (e.getControl (5)->getPosition(), juce::Point<int> (641, 55));
    EXPECT_EQ (e.getControl (12)->getBounds(), juce::Rectangle<int> (254, 57, 150, 110));

    param (0, 2).setValue (2);
    deliver();
    EXPECT_EQ (e.getShownFrame (13), 2);
    auto& area = *dynamic_cast<juce::Button*> (e.getControl (12));
    click (area);
    EXPECT_EQ (param (0, 2).getValue(), 0);
    EXPECT_EQ (e.getShownFrame (13), 0);
    click (area);
    EXPECT_EQ (param (0, 2).getValue(), 1);
    deliver();
    EXPECT_EQ (e.getShownFrame (13), 1);
}

// "VREV": the faders serve a page each; the columns show all eight parameters on either page.
TEST_F (ReadoutEditors, VintageReverbColumns)
{
    FxTableEditor& e = open (0, "VREV");
    auto column = [&] (int c) { return displayOf<Cledrnd> (e, 4 + c).getLitIndex(); };
    EXPECT_EQ (leafOf (e, 1), 8); // LoMult
    EXPECT_EQ (e.getControl (0)->getPosition(), juce::Point<int> (159, 10));

    faderOf (e, 1).getFader().setValue (50, juce::sendNotificationSync); // 2.0
    EXPECT_EQ (param (0, 8).getValue(), 50);
    deliver();
    EXPECT_EQ (column (2), 0);
    param (0, 6).setIntFromConsole (50); // LoCut 500 Hz, page 1's leaf of fader 1
    deliver();
    EXPECT_EQ (column (3), 0);
    EXPECT_EQ (leafOf (e, 1), 8);

    struct Case
    {
        int leaf, step, column, led;
    };
    const Case cases[] = {
        { 5, 24, 7, -1 }, // Level 0 dB
        { 5, 25, 7, 1 },  // 0.5 dB
        { 5, 0, 7, 3 },   // -12 dB: the lowest mark, -16
        { 2, 5, 6, 4 },   // Mod 10: none
        { 2, 50, 6, 0 },  // Mod 100
        { 0, 0, 1, 12 },  // PreDelay 0
        { 0, 60, 1, 0 },  // PreDelay 120
    };
    for (const Case& c : cases)
    {
        param (0, c.leaf).setValue (c.step);
        deliver();
        EXPECT_EQ (column (c.column), c.led) << "leaf " << c.leaf << " step " << c.step;
    }

    fxlayer (0).setValue (1);
    deliver();
    EXPECT_EQ (leafOf (e, 1), 6);
    EXPECT_EQ (leafOf (e, 3), 5);
    param (0, 8).setValue (0); // LoMult 0.5 while the fader shows LoCut
    deliver();
    EXPECT_EQ (column (2), 3);
}

// Input words 0.6 and 0.3 light the -6 and -12 dB LEDs; "Output" FRONT leaves the first switch
// dark and the swapped one in its normal face, the lit picture.
TEST_F (ReadoutEditors, VintageReverbInputAndSwitches)
{
    FxTableEditor& e = open (2, "VREV");
    meterSet9 (2, { 0.6f, 0.3f, 0.0f, 0.0f });
    EXPECT_FALSE (displayOf<VintageInputLed> (e, 12).isLit());
    EXPECT_TRUE (displayOf<VintageInputLed> (e, 13).isLit());
    EXPECT_TRUE (displayOf<VintageInputLed> (e, 14).isLit());
    meterSet9 (2, { 0.1f, 0.95f, 0.0f, 0.0f });
    EXPECT_TRUE (displayOf<VintageInputLed> (e, 12).isLit());
    // A page change binds the editor again: the LEDs go dark until the next set.
    fxlayer (2).setValue (1);
    deliver();
    EXPECT_FALSE (displayOf<VintageInputLed> (e, 12).isLit());
    fxlayer (2).setValue (0);
    deliver();

    ASSERT_EQ (param (2, 4).getValue(), 0);
    EXPECT_EQ (leafOf (e, 16), 4);
    EXPECT_EQ (leafOf (e, 17), 4);
    EXPECT_FALSE (buttonOf (e, 16).getToggleState());
    EXPECT_FALSE (buttonOf (e, 17).getToggleState());
    const juce::Image shown = widgettest::paintImage (e);
    // The swapped switch's normal face is the lit one: brighter than the first switch's.
    EXPECT_GT (shown.getPixelAt (37 + 14, 107 + 6).getBrightness(), shown.getPixelAt (37 + 14, 119 + 6).getBrightness());
    click (buttonOf (e, 17));
    deliver();
    EXPECT_EQ (param (2, 4).getValue(), 1);
    EXPECT_TRUE (buttonOf (e, 16).getToggleState());
    EXPECT_EQ (leafOf (e, 15), 3); // Vintage
}

// "VRM": readout k shows leaf k, created in column order; dragging the HiCut readout writes the
// leaf and the digits follow its record; meter set 9 feeds the four meters.
TEST_F (ReadoutEditors, VintageRoomReadoutsAndMeters)
{
    FxTableEditor& e = open (1, "VRM");
    const int order[12] = { 0, 1, 2, 3, 6, 7, 10, 11, 8, 9, 4, 5 };
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ (displayOf<Cval7seg> (e, i).getKind(), order[i]);
        EXPECT_EQ (leafOf (e, i), order[i]);
    }
    EXPECT_EQ (e.getControl (9)->getBounds(), juce::Rectangle<int> (605, 67, 120, 22));
    EXPECT_EQ (e.getControl (12)->getBounds(), juce::Rectangle<int> (53, 44, 15, 140));

    Cval7seg& hiCut = displayOf<Cval7seg> (e, 9);
    EXPECT_EQ (hiCut.getText(), "20.00");
    EXPECT_EQ (hiCut.getReading().unit, 8);
    param (1, 9).setValue (0); // 200 Hz
    deliver();
    EXPECT_EQ (hiCut.getText(), "_0.20");
    hiCut.getRotary().setValue (hiCut.getRotary().getMaximum(), juce::sendNotificationSync);
    EXPECT_EQ (param (1, 9).getValue(), param (1, 9).getMaxStep());
    EXPECT_EQ (hiCut.getText(), "_0.20"); // until the record comes back
    deliver();
    EXPECT_EQ (hiCut.getText(), "20.00");

    Cval7seg& level = displayOf<Cval7seg> (e, 11);
    param (1, 5).setValue (0); // -12 dB
    deliver();
    EXPECT_EQ (level.getText(), "-12.0");
    EXPECT_EQ (level.getReading().unit, 4);

    meterSet9 (1, { 1.0f, 0.0005f, 0.0f, 0.01f });
    auto litCount = [&] (int meter)
    {
        int n = 0;
        for (int k = 0; k < 20; ++k)
            n += displayOf<Cvntroommtr> (e, 12 + meter).isLedLit (k) ? 1 : 0;
        return n;
    };
    EXPECT_EQ (litCount (0), 20);
    EXPECT_EQ (litCount (1), 0);
    EXPECT_EQ (litCount (2), 0);
    EXPECT_EQ (litCount (3), 4);
}
} // namespace
