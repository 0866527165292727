/*
 * Binds JUCE sliders to a Cparam leaf and draws picture faders and knobs on top of that.
 * BoundSlider does the shared work: bind takes range and value from the leaf, sliderValueChanged
 * writes the user's moves back, refresh shows the leaf again, and a bubble shows the value under
 * the mouse. xFader and xRotary add their styling. FxFader and FxRotary paint pictures themselves
 * and leave mouse handling to a child slider, reading the leaf through it to place the cap or
 * choose the frame.
 */
#include "widgets/controls/xslider.h"

#include "widgets/controls/leaftext.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetpictures.h"

#include <algorithm>

using juce::Colour;

//==============================================================================
// FaderPopupDisplayComponent

FaderPopupDisplayComponent::FaderPopupDisplayComponent (juce::Slider& slider)
    : owner (slider), font (slider.getLookAndFeel().getSliderPopupFont (slider))
{
    setOpaque (false);
    setAlwaysOnTop (true);
    setAllowedPlacement (slider.getLookAndFeel().getSliderPopupPlacement (slider));
}

void FaderPopupDisplayComponent::updatePosition (const juce::String& newText)
{
    // The text must be stored first: setPosition asks getContentSize for the bubble's size, which
    // is measured from it.
    text = newText;
    setPosition (&owner);
    // A new text may leave the bounds unchanged, so the repaint is asked for explicitly.
    repaint();
}

void FaderPopupDisplayComponent::getContentSize (int& width, int& height)
{
    // The centred text gets 9 pixels of room on either side; a font height of 20 gives a bubble
    // height of 32.
    width = juce::roundToInt (font.getStringWidthFloat (text)) + 18;
    height = static_cast<int> (font.getHeight() * 1.6f);
}

void FaderPopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (font);
    g.setColour (owner.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, juce::Rectangle<int> (0, 0, width, height), juce::Justification::centred, 1);
}

//==============================================================================
// BoundSlider

BoundSlider::BoundSlider (const juce::String& name) : juce::Slider (name)
{
    // The slider listens to itself, so user moves arrive in sliderValueChanged.
    addListener (this);
    bubble = std::make_unique<FaderPopupDisplayComponent> (*this);
}

BoundSlider::~BoundSlider() { removeListener (this); }

// Null detaches the slider from its leaf but keeps the old range and position.
void BoundSlider::bind (Cparam* newLeaf)
{
    leaf = newLeaf;
    if (leaf == nullptr)
        return;
    const juce::Range<int> range = sliderRangeOf (*leaf);
    // The range goes first because a slider holds its value inside its range: with an old range
    // ending at 10, a leaf at 50 would be cut to 10.
    setRange (range.getStart(), range.getEnd(), 1.0);
    setValue (leaf->getValue(), juce::dontSendNotification);
}

void BoundSlider::refresh()
{
    if (leaf != nullptr)
        setValue (leaf->getValue(), juce::dontSendNotification);
}

void BoundSlider::mouseEnter (const juce::MouseEvent& e)
{
    juce::Slider::mouseEnter (e);
    // Placed first, then shown: the window shows once, where it belongs.
    if (! bubble->isOnDesktop())
        bubble->addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses
                              | juce::ComponentPeer::windowIgnoresMouseClicks);
    bubble->updatePosition (getTextFromValue (getValue()));
    bubble->setVisible (true);
}

void BoundSlider::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);
    bubble->setVisible (false);
    // Taken off the desktop as well as hidden; the isOnDesktop test in mouseEnter then adds it
    // again on the next visit.
    bubble->removeFromDesktop();
}

void BoundSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;
    // The base class moves the value first, so the bubble shows the new one.
    juce::Slider::mouseDrag (e);
    bubble->updatePosition (getTextFromValue (getValue()));
}

void BoundSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    juce::Slider::mouseWheelMove (e, wheel);
    bubble->updatePosition (getTextFromValue (getValue()));
}

juce::String BoundSlider::getTextFromValue (double value)
{
    // An unbound slider falls back to JUCE's own number text; a bound one prints the leaf's step
    // with its unit.
    if (leaf == nullptr)
        return juce::Slider::getTextFromValue (value);
    return printedStep (*leaf, static_cast<int> (value)) + unitSuffix (leaf->getUnitFlags());
}

void BoundSlider::sliderValueChanged (juce::Slider*)
{
    if (leaf == nullptr)
        return;
    // The leaf has the last word: the value is written, read back and, if it differs, shown
    // without notification, which keeps this handler from calling itself.
    leaf->setValue (static_cast<int> (getValue()));
    // A leaf of one value gives its slider a spare step that it cannot hold: show the leaf.
    if (static_cast<int> (getValue()) != leaf->getValue())
        setValue (leaf->getValue(), juce::dontSendNotification);
}

//==============================================================================
// xFader, xRotary

xFader::xFader (int faderStyle) : BoundSlider ("xFader"), style (faderStyle)
{
    setSliderStyle (style == 1 ? LinearHorizontal : LinearVertical);
    // Holds only until a leaf is bound, when bind replaces it with the leaf's range.
    setRange (0.0, 4096.0, 1.0);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setColour (thumbColourId, Colour (style == 2 ? 0x00000000u : 0xff212121u));
    setColour (trackColourId, Colour (0xff212121));
    setColour (rotarySliderOutlineColourId, Colour (WidgetColours::outline));
    setColour (backgroundColourId, Colour (WidgetColours::black));
    // A press does not make the thumb jump to the mouse; dragging moves it from where it is.
    setSliderSnapsToMousePosition (false);
    setVelocityBasedMode (false);
    // Dragging is normally direct; holding one of the ctrl, alt or command modifiers swaps to
    // velocity mode.
    setVelocityModeParameters (0.2, 1, 0.0, true, juce::ModifierKeys::ctrlAltCommandModifiers);
}

void xFader::setParam (Cparam* newLeaf)
{
    bind (newLeaf);
    if (leaf != nullptr)
        setVisible (true);
}

// Moves the thumb without writing the leaf, so the next refresh of a bound fader overrides it.
void xFader::setPosition (int step) { setValue (step, juce::dontSendNotification); }

xRotary::xRotary() : BoundSlider ("xRotary")
{
    setSliderStyle (RotaryHorizontalVerticalDrag);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setColour (thumbColourId, Colour (0xff9f2f2f));
    setColour (rotarySliderFillColourId, Colour (0xfffdbb30));
    setColour (rotarySliderOutlineColourId, Colour (0x66000000));
    setVisible (true);
}

void xRotary::setParam (Cparam* newLeaf)
{
    bind (newLeaf);
    if (leaf == nullptr)
        return;
    setTextBoxStyle (NoTextBox, false, 0, 0);
    // Once bound, the thumb colour becomes transparent in place of the constructor's red.
    setColour (thumbColourId, Colour (0x00000000));
}

//==============================================================================
// FxFader

namespace
{
// Cap travel in pixels over the whole step range, by fader type; 0 for unknown types.
float travelOfType (int type)
{
    switch (type)
    {
        case 0:
        case 10: return 82.0f;
        case 1: return 64.0f;
        case 2: return 150.0f;
        case 3:
        case 4: return 102.0f;
        case 5:
        case 6:
        case 7: return 96.0f;
        case 8: return 142.0f;
        case 9: return 116.0f;
        case 11: return 109.0f;
        default: return 0.0f;
    }
}

// capX and capDy shift the cap picture from the left edge and from the offset that getCapOffset
// returns.
struct FxFaderLook
{
    WidgetPictures::Id track;
    bool hasTrack;
    WidgetPictures::Id cap;
    int capX;
    int capDy;
};

// Pictures of the types that draw some.
bool lookOfType (int type, FxFaderLook& look)
{
    using Id = WidgetPictures::Id;
    // Types 3 and 4 share their pictures, but 4 paints only the cap. For types such as 0, 1, 2 and
    // 10 the result is false and look stays unset, so it must not be read.
    switch (type)
    {
        case 3: look = { Id::narrowTrack, true, Id::smallCap, 0, 0 }; return true;
        case 4: look = { Id::narrowTrack, false, Id::smallCap, 0, 0 }; return true;
        case 5: look = { Id::wideTrack1, true, Id::wideCap, 0, 0 }; return true;
        case 6: look = { Id::wideTrack2, true, Id::wideCap, 0, 0 }; return true;
        case 7: look = { Id::wideTrack3, true, Id::wideCap, 0, 0 }; return true;
        case 8: look = { Id::tallTrack, true, Id::largeCap1, 8, 4 }; return true;
        case 9: look = { Id::mediumTrack, true, Id::largeCap2, 9, 4 }; return true;
        case 11: look = { Id::slimTrack, true, Id::slimCap, 0, 0 }; return true;
        default: return false;
    }
}
} // namespace

FxFader::FxFader (int faderType, int maxStep) : type (faderType)
{
    update (maxStep);
    addAndMakeVisible (fader);
}

void FxFader::update (int maxStep)
{
    maximumStep = maxStep;
    shownStep = minimumStep;
    // The travel is spread over the step span: type 8 with a span of 71 steps moves the cap 142 /
    // 71 = 2 pixels per step.
    const float travel = travelOfType (type);
    // A leaf of one value has no travel to spread: the cap stays put.
    pixelsPerStep = maximumStep > minimumStep ? travel / static_cast<float> (maximumStep - minimumStep) : 0.0f;
}

void FxFader::setParam (Cparam* newLeaf)
{
    // Null or a type above 11 returns before anything changes, so an earlier binding stays in
    // place.
    if (newLeaf == nullptr || type > 11)
        return;
    if (type == 0)
    {
        setVisible (false);
        return;
    }

    switch (type)
    {
        case 1: faderWidth = 12, faderHeight = 82, faderY = 0; break;
        case 2: faderWidth = 17, faderHeight = 182, faderY = 0; break;
        case 3:
        case 4: faderWidth = 19, faderHeight = 126, faderY = 0; break;
        case 5:
        case 6:
        case 7: faderWidth = 47, faderHeight = 114, faderY = 0; break;
        case 8: faderWidth = 41, faderHeight = 180, faderY = 10; break;
        case 9: faderWidth = 41, faderHeight = 154, faderY = 10; break;
        case 10: faderWidth = 0, faderHeight = 0; break;
        case 11: faderWidth = 20, faderHeight = 146, faderY = 8; break;
        default: faderWidth = 0, faderHeight = 0, faderY = 0; break;
    }

    // Steps are counted from zero here, so 128 steps give a maximum of 127. This also resets
    // shownStep, which getCapOffset then reads from the new leaf.
    update (newLeaf->getNumSteps() - 1);
    repaint();
    fader.setParam (newLeaf);
    // The child slider covers the cap's area and takes the mouse there, while paint draws the
    // pictures.
    fader.setBounds (0, faderY, faderWidth, faderHeight);
}

void FxFader::refresh()
{
    fader.refresh();
    // The cap is drawn by this component, not by the child, so it needs its own repaint.
    repaint();
}

// The step is in the leaf's own numbering, since bind gives the slider the leaf's value unshifted.
void FxFader::setDoubleClickValue (int step) { fader.setDoubleClickReturnValue (true, step); }

int FxFader::getCapOffset()
{
    if (Cparam* leaf = fader.getParam())
        shownStep = leaf->getValue() - leaf->getMinStep();
    // std::clamp needs its lower bound not above the upper one; the max keeps that true even if
    // maximumStep is below minimumStep.
    shownStep = std::clamp (shownStep, minimumStep, std::max (minimumStep, maximumStep));
    // The offset counts down from the top, rounded to whole pixels. Type 9 with steps 0 to 29 has
    // 4 pixels per step: step 29 gives 0, step 10 gives 76 and step 0 the full 116.
    return static_cast<int> (static_cast<float> (maximumStep - shownStep) * pixelsPerStep + 0.5f);
}

void FxFader::paint (juce::Graphics& g)
{
    const int y = getCapOffset();
    FxFaderLook look;
    if (! lookOfType (type, look))
        return;
    if (look.hasTrack)
        g.drawImageAt (WidgetPictures::get (look.track), 0, 0);
    // Drawn after the track so that the cap lies over it.
    g.drawImageAt (WidgetPictures::get (look.cap), look.capX, y + look.capDy);
}

//==============================================================================
// FxRotary

FxRotary::FxRotary (const juce::Image& filmStrip, int frames, int framesPerStep, int firstFrame)
    : frameCount (frames), multiplier (framesPerStep), offset (firstFrame), strip (filmStrip)
{
    addAndMakeVisible (knob);
    // A transparent thumb keeps the knob from covering the film strip's picture.
    knob.setColour (juce::Slider::thumbColourId, Colour (0x00000000));
}

void FxRotary::setParam (Cparam* newLeaf)
{
    // Frames lie side by side: a strip 1280 wide with 20 frames has frames of 64. A frame count of
    // 0 gives width 0, and paint then draws nothing.
    frameWidth = frameCount > 0 ? strip.getWidth() / frameCount : 0;
    frameHeight = strip.getHeight();
    knob.setParam (newLeaf);
    knob.setBounds (0, 0, frameWidth, frameHeight);
    refresh();
    repaint();
}

void FxRotary::refresh()
{
    knob.refresh();
    if (Cparam* leaf = knob.getParam())
    {
        // With an offset, frameCount cancels out and the frame is offset + multiplier * step:
        // offset 5, multiplier 2, step 3 gives 11. Without one, the frames spread over the leaf's
        // whole range. A leaf of one value then has divisor 0 and takes frame 0.
        const juce::int64 divisor = offset != 0 ? frameCount : leaf->getNumSteps() - 1;
        if (divisor <= 0)
        {
            frame = 0;
        }
        else
        {
            const juce::int64 step = leaf->getValue() - leaf->getMinStep();
            const juce::int64 f = offset + (static_cast<juce::int64> (multiplier) * frameCount * step) / divisor;
            // The top step can land one past the end: 31 frames, multiplier 1 and 128 steps give
            // 31 at step 127, cut to 30. The 64-bit product keeps large step values from
            // overflowing before this.
            frame = static_cast<int> (std::clamp<juce::int64> (f, 0, std::max (0, frameCount - 1)));
        }
    }
    repaint();
}

void FxRotary::paint (juce::Graphics& g)
{
    if (frameWidth > 0 && frameHeight > 0)
        g.drawImage (strip, 0, 0, frameWidth, frameHeight, frame * frameWidth, 0, frameWidth, frameHeight);
}
