// Sliders: binding and writes, value text and the bubble, fine dragging, guarded ranges, and
// the cap and frame positions of the effects-editor fader and knob.

#include "widgets/controls/leaftext.h"
#include "widgets/controls/xslider.h"
#include "widgets/look/widgetpictures.h"

#include "tests/widgets/widget_fixture.h"

#include <cmath>

using namespace widgettest;

namespace
{
// Drives sliders by direct calls to their mouse and value methods and checks both sides of the
// binding: what the control shows, and what reaches the leaf. A LeafTree supplies the leaves, and
// its capture holds a record of each write, so a test can tell showing from writing. The tests
// preset a leaf, bind or refresh the control, act, and then compare the leaf, the capture or
// painted pixels. The drag helper presses, moves once and releases at the place it moved to, so
// the release adds no travel.
void drag (juce::Slider& s, juce::Point<float> from, juce::Point<float> to, juce::ModifierKeys mods = {})
{
    s.mouseDown (mouseEvent (s, from, mods, from));
    s.mouseDrag (mouseEvent (s, to, mods, from, true));
    s.mouseUp (mouseEvent (s, to, mods, from, true));
}
} // namespace

TEST (XFader, BindingTakesTheLeafRangeAndAMoveWritesOnce)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("steps", 0, 0, 160);
    tree.preset (leaf, 10);

    xFader fader (0);
    EXPECT_EQ (fader.getMaximum(), 4096.0);
    fader.setSize (20, 200);
    fader.setParam (leaf);
    EXPECT_EQ (fader.getMinimum(), 0.0);
    EXPECT_EQ (fader.getMaximum(), 160.0);
    EXPECT_EQ (fader.getValue(), 10.0);
    // Neither preset nor binding leaves a record. take() also empties the capture, so each check
    // covers only what happened since the previous one.
    EXPECT_TRUE (tree.capture.take().empty());

    fader.setValue (80.0, juce::sendNotificationSync);
    EXPECT_EQ (leaf->getValue(), 80);
    EXPECT_EQ (tree.capture.take().size(), 1u);
    // The slider already stands at 80, so the second call is no change and must not write again.
    fader.setValue (80.0, juce::sendNotificationSync);
    EXPECT_TRUE (tree.capture.take().empty());

    // Refresh and setPosition only show.
    leaf->setValue (33);
    // Drops the record of the direct write above, so that the last check sees only what refresh
    // and setPosition do.
    tree.capture.take();
    fader.refresh();
    EXPECT_EQ (fader.getValue(), 33.0);
    fader.setPosition (40);
    EXPECT_EQ (fader.getValue(), 40.0);
    EXPECT_EQ (leaf->getValue(), 33);
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (XFader, CtrlDragMovesInFineSteps)
{
    LeafTree tree;
    Cparam* level = tree.add ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    tree.preset (level, 500);
    xFader fader (0);
    fader.setSize (30, 220);
    fader.setParam (level);

    drag (fader, { 15.0f, 110.0f }, { 15.0f, 90.0f });
    const int coarse = level->getValue() - 500;
    tree.preset (level, 500);
    // preset changes the leaf behind the fader's back. Without the refresh the next drag would
    // start from where the last one ended, and the distances could not be compared.
    fader.refresh();
    drag (fader, { 15.0f, 110.0f }, { 15.0f, 90.0f }, juce::ModifierKeys::ctrlModifier);
    const int fine = level->getValue() - 500;
    tree.preset (level, 500);
    fader.refresh();
    drag (fader, { 15.0f, 110.0f }, { 15.0f, 90.0f }, juce::ModifierKeys::altModifier);
    const int fineAlt = level->getValue() - 500;

    EXPECT_GT (coarse, 50); // a 20-pixel drag covers about a tenth of a 1024-step range
    // An upward drag may not lower the value, but a fine drag of 20 pixels may be too short to
    // reach the next step, so 0 is accepted.
    EXPECT_GE (fine, 0);
    EXPECT_LT (fine, 5);
    EXPECT_EQ (fineAlt, fine);
}

TEST (BoundSlider, TextOfAValueIsPrintedWithoutWritingTheLeaf)
{
    const char* const kModes[] = { "LC", "HC", "PEQ" };
    struct Case
    {
        const char* name;
        // Called twice per case, to get two leaves with the same range and format.
        std::function<Cparam* (LeafTree&)> make;
        // Differs from the last step asked, so a write made while printing that text would show in
        // the leaf.
        int held;
        std::vector<int> asked;
    };
    const Case cases[] = {
        { "level", [] (LeafTree& t) { return t.add ("fader", 0, -90.0f, 10.0f, 1024, "#f"); }, 512, { 0, 1, 511, 767, 768, 1023 } },
        { "linear", [] (LeafTree& t) { return t.add ("pan", 0, -100.0f, 100.0f, 101, "%+.0f", Unit::Percent); }, 50, { 0, 49, 100 } },
        { "log", [] (LeafTree& t) { return t.add ("f", 0, 20.0f, 20000.0f, -201, "%.0f", Unit::Hertz); }, 10, { 0, 100, 200 } },
        { "enum", [&kModes] (LeafTree& t) { return t.add ("type", 0, 3, kModes); }, 0, { 1, 2 } },
        { "integer", [] (LeafTree& t) { return t.add ("n", 0, 1, 74); }, 5, { 1, 74, 200 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LeafTree tree;
        Cparam* leaf = c.make (tree);
        // The twin is moved to each step to give the expected text, while the bound leaf stays at
        // its held value. Step 200 of the integer case lies above the maximum of 74; there too the
        // fader has to print what the twin prints.
        Cparam* twin = c.make (tree);
        tree.preset (leaf, c.held);
        xFader fader (0);
        fader.setParam (leaf);
        const juce::String suffix = kUnitSuffixes[leaf->getUnitFlags()];

        for (int step : c.asked)
        {
            twin->setValue (step);
            EXPECT_EQ (fader.getTextFromValue (step), juce::String (twin->valueText()) + suffix) << "step " << step;
        }
        // One more query follows on a cleared capture, because the twin's own writes would hide a
        // record made by the fader.
        tree.capture.take(); // the twin's records
        fader.getTextFromValue (c.asked.back());
        EXPECT_EQ (leaf->getValue(), c.held);
        EXPECT_TRUE (tree.capture.take().empty());
    }

    // With no leaf there is neither a format nor a unit, so the bare number is printed.
    xFader unbound (0);
    EXPECT_EQ (unbound.getTextFromValue (42.0), "42");
}

TEST (BoundSlider, BubbleShowsTheValueWithItsUnitWhileHovered)
{
    LeafTree tree;
    Cparam* level = tree.add ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    Cparam* count = tree.add ("n", 1, 0, 10);
    tree.preset (level, 767);
    tree.preset (count, 3);

    juce::Component window;
    window.setBounds (100, 100, 200, 240);
    xFader fader (0);
    window.addAndMakeVisible (fader);
    fader.setBounds (10, 10, 30, 200);
    fader.setParam (level);
    // The window is really opened because the test expects the bubble to be on the desktop while
    // the fader is hovered.
    window.addToDesktop (0);
    window.setVisible (true);

    fader.mouseEnter (mouseEvent (fader, { 15.0f, 100.0f }));
    auto& bubble = fader.getBubble();
    EXPECT_TRUE (bubble.isOnDesktop());
    EXPECT_TRUE (bubble.isVisible());
    EXPECT_EQ (bubble.getText(), juce::String (level->valueText()) + " dB");
    int w = 0, h = 0;
    bubble.getContentSize (w, h);
    const juce::Font font = fader.getLookAndFeel().getSliderPopupFont (fader);
    // The bubble is 18 pixels wider than its text, and 1.6 times the font height with the fraction
    // cut off.
    EXPECT_EQ (w, juce::roundToInt (font.getStringWidthFloat (bubble.getText())) + 18);
    EXPECT_EQ (h, static_cast<int> (font.getHeight() * 1.6f));
    // Hovering writes nothing.
    EXPECT_TRUE (tree.capture.take().empty());

    juce::MouseWheelDetails wheel {};
    // A positive deltaY raises the value. The bubble is already open and has to follow the change.
    wheel.deltaY = 0.5f;
    fader.mouseWheelMove (mouseEvent (fader, { 15.0f, 100.0f }), wheel);
    EXPECT_GT (level->getValue(), 767);
    EXPECT_EQ (bubble.getText(), juce::String (level->valueText()) + " dB");

    fader.setParam (count);
    fader.mouseEnter (mouseEvent (fader, { 15.0f, 100.0f }));
    // A leaf without a unit still gets a suffix of one space, hence the blank after the 3.
    EXPECT_EQ (bubble.getText(), "3 ");

    // The point lies below the fader, which is 200 pixels high.
    fader.mouseExit (mouseEvent (fader, { 15.0f, 300.0f }));
    EXPECT_FALSE (bubble.isOnDesktop());
    window.removeFromDesktop();
}

TEST (BoundSlider, OneValueLeafHasAGuardedRange)
{
    LeafTree tree;
    Cparam* single = tree.add ("only", 0, 0, 0);
    tree.preset (single, 0);

    // A failed JUCE assertion does not fail a test by itself, but its message contains
    // "Assertion". Everything that could trip over a range of zero length therefore runs between
    // here and GetCapturedStderr.
    testing::internal::CaptureStderr();
    xFader fader (0);
    fader.setSize (20, 100);
    fader.setParam (single);
    xRotary knob;
    knob.setParam (single);
    const juce::Image painted = paintImage (fader);
    fader.setValue (1.0, juce::sendNotificationSync); // the spare step
    FxFader fx (3, 0);
    fx.setSize (20, 130);
    fx.setParam (single);
    const int capY = fx.getCapOffset();
    paintImage (fx);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ (log.find ("Assertion"), std::string::npos) << log;
    // The leaf's range is 0 to 0, yet the slider's must not be empty. The slider therefore has a
    // step the leaf lacks, and moving there has to end back on 0 without a write.
    EXPECT_GT (fader.getMaximum(), fader.getMinimum());
    EXPECT_EQ (fader.getValue(), 0.0); // back on the leaf's only step
    EXPECT_EQ (single->getValue(), 0);
    EXPECT_TRUE (tree.capture.take().empty());
    // There is no distance to divide the travel by, so the scale is 0 and the cap stays at the
    // top.
    EXPECT_EQ (fx.getPixelsPerStep(), 0.0f);
    EXPECT_EQ (capY, 0);
    EXPECT_EQ (fader.getTextFromValue (0.0), "0 ");
}

TEST (BoundSlider, LeafCountedFromOneShowsAndWritesItsOwnSteps)
{
    LeafTree tree;
    Cparam* icon = tree.add ("icon", 0, 1, 74);
    tree.preset (icon, 74);

    xFader fader (1);
    fader.setSize (200, 20);
    fader.setParam (icon);
    EXPECT_EQ (fader.getMinimum(), 1.0);
    EXPECT_EQ (fader.getMaximum(), 74.0);
    EXPECT_EQ (fader.getValue(), 74.0);
    fader.setValue (1.0, juce::sendNotificationSync);
    EXPECT_EQ (icon->getValue(), 1);
    fader.setValue (37.0, juce::sendNotificationSync);
    EXPECT_EQ (icon->getValue(), 37);
    EXPECT_EQ (tree.capture.take().size(), 2u);

    // The knob's frames span the leaf's own range.
    juce::Image strip (juce::Image::ARGB, 51 * 4, 4, true);
    // The strip is 204 pixels wide, which makes 51 frames of 4 pixels each. Step 1 has to give
    // frame 0 and step 74 frame 50, so the frame is counted from the leaf's minimum and not from
    // zero.
    FxRotary rotary (strip, 51);
    rotary.setParam (icon);
    tree.preset (icon, 1);
    rotary.refresh();
    EXPECT_EQ (rotary.getFrame(), 0);
    tree.preset (icon, 74);
    rotary.refresh();
    EXPECT_EQ (rotary.getFrame(), 50);
}

//==============================================================================
// FxFader

TEST (FxFader, CapOffsetFollowsTheStep)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("par", 0, 0, 60);
    FxFader fader (3, 0);
    fader.setSize (19, 126);
    fader.setParam (leaf);
    // 102 pixels of travel over 60 steps.
    EXPECT_FLOAT_EQ (fader.getPixelsPerStep(), 1.7f);

    const struct
    {
        // The offset is measured from the top, where the highest step sits: (60 - step) * 1.7,
        // rounded. Step 59 gives 1.7 and so 2; step 1 gives 100.3 and so 100.
        int step, y;
    } cases[] = { { 60, 0 }, { 0, 102 }, { 30, 51 }, { 59, 2 }, { 1, 100 } };
    for (const auto& c : cases)
    {
        tree.preset (leaf, c.step);
        fader.refresh();
        EXPECT_EQ (fader.getCapOffset(), c.y) << "step " << c.step;
    }
    fader.setDoubleClickValue (45);
    EXPECT_EQ (fader.getFader().getDoubleClickReturnValue(), 45.0);
}

TEST (FxFader, LayoutAndTravelByType)
{
    // No size is set in this test, so the inner bounds and the travel follow from the type alone.
    // Type 10 has an empty inner fader but still a travel of 82.
    const struct
    {
        int type;
        juce::Rectangle<int> inner;
        float travel;
    } cases[] = {
        { 1, { 0, 0, 12, 82 }, 64.0f },  { 2, { 0, 0, 17, 182 }, 150.0f }, { 4, { 0, 0, 19, 126 }, 102.0f },
        { 6, { 0, 0, 47, 114 }, 96.0f }, { 8, { 0, 10, 41, 180 }, 142.0f }, { 9, { 0, 10, 41, 154 }, 116.0f },
        { 10, { 0, 0, 0, 0 }, 82.0f },   { 11, { 0, 8, 20, 146 }, 109.0f },
    };
    LeafTree tree;
    Cparam* leaf = tree.add ("par", 0, 0, 100);
    for (const auto& c : cases)
    {
        FxFader fader (c.type, 0);
        fader.setParam (leaf);
        EXPECT_EQ (fader.getFader().getBounds(), c.inner) << "type " << c.type;
        // The leaf runs from 0 to 100, so a hundred times the pixels per step is the whole travel.
        EXPECT_FLOAT_EQ (fader.getPixelsPerStep() * 100.0f, c.travel) << "type " << c.type;
        EXPECT_EQ (fader.getFader().getParam(), leaf);
        // The inner slider's own thumb is fully transparent; the cap seen on screen is the
        // picture.
        EXPECT_EQ (fader.getFader().findColour (juce::Slider::thumbColourId), juce::Colour (0x00000000));
    }

    // Type 0 stays hidden even when asked to show, and binds no leaf. Type 12 below binds none
    // either.
    FxFader hidden (0, 10);
    hidden.setVisible (true);
    hidden.setParam (leaf);
    EXPECT_FALSE (hidden.isVisible());
    EXPECT_EQ (hidden.getFader().getParam(), nullptr);

    FxFader unknown (12, 10);
    unknown.setParam (leaf);
    EXPECT_EQ (unknown.getFader().getParam(), nullptr);
}

TEST (FxFader, PicturesAtTheirPlaces)
{
    using WidgetPictures::Id;
    const struct
    {
        int type;
        Id track;
        Id cap;
        int capX, capDy;
        juce::Rectangle<int> trackSize, capSize;
    } cases[] = {
        { 3, Id::narrowTrack, Id::smallCap, 0, 0, { 19, 126 }, { 18, 26 } },
        { 7, Id::wideTrack3, Id::wideCap, 0, 0, { 49, 114 }, { 47, 18 } },
        { 8, Id::tallTrack, Id::largeCap1, 8, 4, { 41, 185 }, { 23, 32 } },
        { 9, Id::mediumTrack, Id::largeCap2, 9, 4, { 41, 157 }, { 23, 32 } },
        { 11, Id::slimTrack, Id::slimCap, 0, 0, { 20, 145 }, { 20, 36 } },
    };
    LeafTree tree;
    Cparam* leaf = tree.add ("par", 0, 0, 40);
    // A step between the ends, so that the cap has to be found partway down. For type 8 it is 15
    // steps below the top at 142 / 40 = 3.55 pixels each: 53.25, so offset 53.
    tree.preset (leaf, 25);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        const juce::Image track = WidgetPictures::get (c.track);
        const juce::Image cap = WidgetPictures::get (c.cap);
        EXPECT_EQ (track.getBounds(), c.trackSize);
        EXPECT_EQ (cap.getBounds(), c.capSize);

        FxFader fader (c.type, 0);
        fader.setSize (c.trackSize.getWidth(), c.trackSize.getHeight());
        fader.setParam (leaf);
        // getCapOffset leaves out the fixed inset of the picture. For type 8 the cap is painted
        // from 53 + 4 = 57.
        const int y = fader.getCapOffset() + c.capDy;
        const juce::Image painted = paintImage (fader);

        // The cap lies over the track: every opaque cap pixel shows unchanged.
        int compared = 0;
        // Only fully opaque cap pixels are compared, since the others are blended with the track
        // beneath. The ASSERT stops at the first mismatch instead of reporting a whole cap of
        // them.
        for (int py = 0; py < cap.getHeight(); ++py)
            for (int px = 0; px < cap.getWidth(); ++px)
                if (cap.getPixelAt (px, py).getAlpha() == 255 && c.capX + px < painted.getWidth())
                {
                    ++compared;
                    ASSERT_TRUE (near (painted.getPixelAt (c.capX + px, y + py), cap.getPixelAt (px, py), 1))
                        << "cap pixel " << px << "," << py;
                }
        // Keeps the loop from passing on a cap with hardly an opaque pixel.
        EXPECT_GT (compared, cap.getWidth() * cap.getHeight() / 2);
    }
}

//==============================================================================
// FxRotary

TEST (FxRotary, FrameOfAStep)
{
    // Frame i of the strip is grey level 4 * i, so a painted knob tells its frame.
    const int frames = 51;
    // With 51 frames the lightest grey is 4 * 50 = 200, so each frame keeps a level of its own.
    juce::Image strip (juce::Image::ARGB, frames * 6, 5, true);
    for (int i = 0; i < frames; ++i)
        strip.clear ({ i * 6, 0, 6, 5 }, juce::Colour::greyLevel (static_cast<float> (4 * i) / 255.0f));

    const struct
    {
        int multiplier, offset, maxStep;
        // With 100 steps for 51 frames the range is squeezed onto the strip: step 50 is frame 25.
        // In the short ranges the frame is offset + multiplier * step: 7 + 6 * 1 = 13, and 16 + 6
        // * 5 = 46. Results off the strip are held at its ends: 16 + 6 * 6 = 52 becomes 50, and -5
        // + 3 = -2 becomes 0.
        std::vector<std::pair<int, int>> stepToFrame;
    } cases[] = {
        { 1, 0, 100, { { 0, 0 }, { 50, 25 }, { 100, 50 } } },
        { 6, 7, 2, { { 0, 7 }, { 1, 13 }, { 2, 19 } } },
        { 6, 16, 8, { { 0, 16 }, { 5, 46 }, { 6, 50 }, { 8, 50 } } }, // past the strip: the last frame
        { 1, -5, 3, { { 0, 0 }, { 3, 0 } } },                           // before the strip: the first frame
    };
    for (const auto& c : cases)
    {
        LeafTree tree;
        Cparam* leaf = tree.add ("par", 0, 0, c.maxStep);
        tree.preset (leaf, 0);
        FxRotary knob (strip, frames, c.multiplier, c.offset);
        knob.setParam (leaf);
        EXPECT_EQ (knob.getFrameWidth(), 6);
        EXPECT_EQ (knob.getFrameHeight(), 5);
        EXPECT_EQ (knob.getKnob().getBounds(), juce::Rectangle<int> (0, 0, 6, 5));
        knob.setSize (6, 5);
        for (const auto& [step, frame] : c.stepToFrame)
        {
            tree.preset (leaf, step);
            knob.refresh();
            EXPECT_EQ (knob.getFrame(), frame) << "multiplier " << c.multiplier << " offset " << c.offset << " step " << step;
            // Pixel 3, 2 lies well inside the 6 by 5 frame, so this checks that the frame reported
            // is also the one painted.
            EXPECT_PIXEL (paintImage (knob), 3, 2, juce::Colour::greyLevel (static_cast<float> (4 * frame) / 255.0f).getARGB());
        }
    }

    // A strip declared with no frames shows nothing rather than dividing by zero.
    LeafTree tree;
    Cparam* leaf = tree.add ("par", 0, 0, 10);
    FxRotary empty (strip, 0);
    empty.setParam (leaf);
    EXPECT_EQ (empty.getFrameWidth(), 0);
    EXPECT_EQ (empty.getFrame(), 0);
}
