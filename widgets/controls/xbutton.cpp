/*
 * Ties buttons to a Cparam leaf in both directions. setParam stores the pointer, shows the leaf's
 * value and registers the button as its own listener; a click then arrives in buttonClicked, which
 * writes the leaf, and refresh reads the leaf back into the toggle state. Leaf values are shown
 * with dontSendNotification, so showing one does not come back as a click. The leaf is a plain
 * pointer that is not deleted here, so it must outlive its binding. jButton, holdButton and
 * talkButton take no leaf.
 */
#include "widgets/controls/xbutton.h"

#include "widgets/look/defaultlookandfeel.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::TextButton;

namespace
{
// A bound switch button is on while its leaf is 1.
void showLeaf (juce::Button& button, const Cparam* leaf)
{
    // Without a leaf the button keeps its last state. A value other than 1 shows as off, so a leaf
    // at 2 looks like one at 0.
    if (leaf != nullptr)
        button.setToggleState (leaf->getValue() == 1, juce::dontSendNotification);
}

// Shows the leaf and listens to the button's own clicks; a bound button is visible.
void bindLeaf (juce::Button& button, juce::Button::Listener& listener, const Cparam* leaf)
{
    // Null leaves the button's state, visibility and listener as they were; the null tests in the
    // buttonClicked methods then make clicks do nothing.
    if (leaf == nullptr)
        return;
    // On a second binding the listener is already registered, so a notified change here would
    // reach buttonClicked and toggle the leaf just shown.
    showLeaf (button, leaf);
    // JUCE's listener list ignores a listener it already holds, so binding again does not make one
    // click toggle twice.
    button.addListener (&listener);
    button.setVisible (true);
}
} // namespace

//==============================================================================
// xButton

xButton::xButton (const juce::String& name, Colour onColour) : juce::Button (name)
{
    // The TextButton ids serve as plain lookup keys: this class is no TextButton, and paintButton
    // finds the background colours by them itself.
    setColour (TextButton::buttonColourId, Colour (WidgetColours::offGrey));
    setColour (TextButton::buttonOnColourId, onColour);
    setColour (TextButton::textColourOffId, Colour (WidgetColours::text));
    setColour (TextButton::textColourOnId, onColour);
    setTriggeredOnMouseDown (true);
}

xButton::xButton() : xButton ("xButton", Colour (WidgetColours::accent)) {}

void xButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    bindLeaf (*this, *this, leaf);
}

void xButton::refresh() { showLeaf (*this, leaf); }

// Has no limit on the number of steps, unlike a click, and refreshes at once because no click
// handler does so.
void xButton::toggleParam()
{
    if (leaf == nullptr)
        return;
    leaf->toggle();
    refresh();
}

// JUCE calls this after setColour; the repaint makes the new colour show without waiting for a
// state change.
void xButton::colourChanged() { repaint(); }

void xButton::paintButton (juce::Graphics& g, bool mouseOver, bool buttonDown)
{
    getLookAndFeel().drawButtonBackground (
        g, *this, findColour (getToggleState() ? TextButton::buttonOnColourId : TextButton::buttonColourId), mouseOver, buttonDown);
    drawTextButtonText (g, *this);
}

void xButton::buttonClicked (juce::Button*)
{
    // Only switches: a leaf of more than two values is not toggled by a click.
    if (leaf != nullptr && leaf->getNumSteps() <= 2)
        leaf->toggle();
}

//==============================================================================
// gButton

gButton::gButton() : juce::Button ("gButton") { setTriggeredOnMouseDown (true); }

void gButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    bindLeaf (*this, *this, leaf);
}

void gButton::refresh() { showLeaf (*this, leaf); }

void gButton::colourChanged() { repaint(); }

void gButton::paintButton (juce::Graphics& g, bool, bool)
{
    const bool on = getToggleState();
    // The circle's diameter comes from the height alone, less one pixel on either side for the
    // outline. A height of 16 gives 14, whatever the width.
    const float s = static_cast<float> (getHeight() - 2);

    g.setColour (findColour (on ? TextButton::buttonOnColourId : TextButton::buttonColourId));
    g.fillEllipse (1.0f, 1.0f, s, s);
    // Small circles get the other outline colour: height 15 gives s = 13 and outline, height 16
    // gives s = 14 and offGrey.
    g.setColour (Colour (s < 14.0f ? WidgetColours::outline : WidgetColours::offGrey));
    g.drawEllipse (1.0f, 1.0f, s, s, 1.0f);

    g.setColour (findColour (on ? TextButton::textColourOnId : TextButton::textColourOffId));
    // The font grows with the circle up to 14: s = 13 gives 12.2, s = 18 gives 14.
    g.setFont (arialFont (juce::jmin (s - 0.8f, 14.0f), true));
    g.drawText (getButtonText(), juce::Rectangle<float> (1.0f, 1.0f, s, s), juce::Justification::centred, false);
}

// Toggles whatever the number of steps. The toggle state is not touched, so the new value shows at
// the next refresh.
void gButton::buttonClicked (juce::Button*)
{
    if (leaf != nullptr)
        leaf->toggle();
}

//==============================================================================
// tButton

tButton::tButton (const juce::String& text) : juce::ToggleButton (text)
{
    // JUCE flips the box itself on a click and then calls buttonClicked, which toggles the leaf
    // separately. refresh brings the two back in line if they differ.
    setClickingTogglesState (true);
    setColour (juce::ToggleButton::textColourId, Colour (WidgetColours::text));
    // Listening starts before there is a leaf, so buttonClicked must cope with null. The second
    // addListener in setParam adds no duplicate.
    addListener (this);
}

void tButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    if (leaf == nullptr)
        return;
    setToggleState (leaf->getValue() == 1, juce::dontSendNotification);
    addListener (this);
    setVisible (true);
}

void tButton::refresh()
{
    if (leaf != nullptr)
        setToggleState (leaf->getValue() == 1, juce::dontSendNotification);
}

void tButton::buttonClicked (juce::Button*)
{
    if (leaf != nullptr)
        leaf->toggle();
}

//==============================================================================
// iButton

iButton::iButton() : juce::ImageButton ("iButton") {}

void iButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    rebind();
}

// Works from the public leaf member, so an owner can assign it directly and then call this. With
// null the previous look and trigger mode stay.
void iButton::rebind()
{
    if (leaf == nullptr)
        return;
    bindLeaf (*this, *this, leaf);
    setTriggeredOnMouseDown (true);
}

void iButton::refresh() { showLeaf (*this, leaf); }

void iButton::setImages (const juce::Image& normal, const juce::Image& down)
{
    imageWidth = normal.getWidth();
    imageHeight = normal.getHeight();
    // The three true flags size the button to the picture now, rescale the pictures when it is
    // resized later and keep their proportions. Hovering shows the normal picture at 0.8 opacity;
    // ImageButton draws the down picture while pressed or toggled on.
    juce::ImageButton::setImages (true, true, true, normal, 1.0f, {}, normal, 0.8f, {}, down, 1.0f, {});
}

void iButton::buttonClicked (juce::Button*)
{
    if (leaf != nullptr)
        leaf->toggle();
}

//==============================================================================
// FxButton

FxButton::FxButton (const juce::Image& strip, Strip layout)
{
    // The strip is cut into two equal frames. A horizontal strip of 40 x 20 gives two of 20 x 20;
    // with an odd width of 41 the halves are still 20 wide and the last column is unused.
    if (layout == Strip::horizontal)
    {
        frameWidth = strip.getWidth() / 2;
        frameHeight = strip.getHeight();
        usePictures (strip.getClippedImage ({ 0, 0, frameWidth, frameHeight }),
                     strip.getClippedImage ({ frameWidth, 0, frameWidth, frameHeight }));
    }
    else
    {
        frameWidth = strip.getWidth();
        frameHeight = strip.getHeight() / 2;
        usePictures (strip.getClippedImage ({ 0, 0, frameWidth, frameHeight }),
                     strip.getClippedImage ({ 0, frameHeight, frameWidth, frameHeight }));
    }
}

FxButton::FxButton (const juce::Image& normal, const juce::Image& down)
    : frameWidth (normal.getWidth()), frameHeight (normal.getHeight())
{
    usePictures (normal, down);
}

void FxButton::usePictures (const juce::Image& normal, const juce::Image& down)
{
    const Colour none (0x00000000);
    // The three false flags leave the button's size and the picture scale alone, so the owner must
    // set bounds from getFrameWidth and getFrameHeight.
    juce::ImageButton::setImages (false, false, false, normal, 1.0f, none, normal, 1.0f, none, down, 1.0f, none);
}

void FxButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    if (leaf == nullptr)
        return;
    // The test is above 0, not equal to 1 as in the other buttons: a leaf at 3 shows as on here.
    setToggleState (leaf->getValue() > 0, juce::dontSendNotification);
    addListener (this);
    setVisible (true);
}

void FxButton::refresh()
{
    if (leaf != nullptr)
        setToggleState (leaf->getValue() > 0, juce::dontSendNotification);
}

void FxButton::buttonClicked (juce::Button*)
{
    if (leaf != nullptr)
        leaf->toggle();
}

//==============================================================================
// rButton

rButton::rButton (bool isVertical, const char* const* labels, int numButtons, int pitch, Colour textColour)
    : vertical (isVertical), count (juce::jlimit (0, kMaxButtons, numButtons)), spacing (pitch)
{
    // count is already limited to 0..16, so the index stays inside the array; a request for 20
    // buttons makes 16. Slots from count up stay null.
    for (int i = 0; i < count; ++i)
    {
        auto button = std::make_unique<juce::ToggleButton>();
        button->setClickingTogglesState (true);
        button->setButtonText (labels != nullptr && labels[i] != nullptr ? juce::String (labels[i]) : juce::String());
        // JUCE applies a radio group among children of one parent, so the same id in another
        // rButton does not interfere.
        button->setRadioGroupId (1);
        button->addListener (this);
        button->setColour (juce::ToggleButton::textColourId, textColour);
        addAndMakeVisible (*button);
        buttons[static_cast<size_t> (i)] = std::move (button);
    }
}

rButton::~rButton()
{
    for (auto& button : buttons)
        if (button != nullptr)
            button->removeListener (this);
}

juce::ToggleButton* rButton::getButton (int index) const
{
    // Indices outside 0..count - 1 give null, which select relies on to ignore them.
    return index >= 0 && index < count ? buttons[static_cast<size_t> (index)].get() : nullptr;
}

void rButton::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    if (leaf == nullptr)
        return;
    refresh();
    setVisible (true);
}

void rButton::refresh()
{
    // Turns a step into a button index: with a lowest step of 2, a leaf at 5 selects button 3.
    if (leaf != nullptr)
        select (leaf->getValue() - leaf->getMinStep());
}

void rButton::select (int index)
{
    // Values without a button of their own leave the group as it is.
    if (auto* button = getButton (index))
        button->setToggleState (true, juce::dontSendNotification);
}

void rButton::setCallback (std::function<void (int)> newCallback) { callback = std::move (newCallback); }

void rButton::setColumnBreaks (int first, int second, int width)
{
    break1 = first;
    break2 = second;
    columnWidth = width;
    resized();
}

void rButton::resized()
{
    int x0 = 0;
    int yOffset = 0;
    for (int i = 0; i < count; ++i)
    {
        auto& button = *buttons[static_cast<size_t> (i)];
        // A break moves right by one column and cancels the height used so far. With spacing 20
        // and a break at 4, yOffset becomes -80, so button 4 lands at y = 0 and button 5 at 20.
        // The default of -1 matches no button.
        if (i == break1 || i == break2)
        {
            x0 += columnWidth;
            yOffset = -(spacing * i);
        }
        // Only the vertical layout uses the column offsets; a horizontal group ignores the breaks.
        if (vertical)
            button.setBounds (x0, spacing * i + yOffset, getWidth(), 18);
        else
            button.setBounds (spacing * i, 0, spacing, getHeight());
    }
}

void rButton::buttonClicked (juce::Button* clicked)
{
    // The button is found by address; index ends at count when it is not in the group.
    int index = 0;
    while (index < count && buttons[static_cast<size_t> (index)].get() != clicked)
        ++index;

    // A button switched off by its neighbour reports a click too: only the button that ends up
    // on (or is clicked again while on) selects. A button that is not ours selects nothing.
    if (index == count || ! clicked->getToggleState())
        return;

    // The inverse of refresh: with a lowest step of 2, button 3 writes 5. The leaf is written
    // before the callback runs, and the callback gets the button index, not the step, even when no
    // leaf is bound.
    if (leaf != nullptr)
        leaf->setValue (leaf->getMinStep() + index);
    if (callback != nullptr)
        callback (index);
}

//==============================================================================
// jButton, holdButton, talkButton

jButton::jButton() : juce::Button ("-") { setTriggeredOnMouseDown (true); }

holdButton::holdButton (const juce::Image& normal, const juce::Image& down)
    : imageWidth (normal.getWidth()), imageHeight (normal.getHeight())
{
    setImages (true, true, true, normal, 1.0f, {}, normal, 0.8f, {}, down, 1.0f, {});
}

void holdButton::mouseDown (const juce::MouseEvent&)
{
    // The posted click shows the button down and fires the listeners; the release over the
    // button then fires them once more with the button up.
    triggerClick();
}

talkButton::talkButton (const juce::String& name, Colour onColour) : juce::TextButton (name)
{
    setColour (TextButton::buttonColourId, Colour (WidgetColours::offGrey));
    setColour (TextButton::buttonOnColourId, onColour);
    setColour (TextButton::textColourOffId, Colour (WidgetColours::text));
    setColour (TextButton::textColourOnId, onColour);
}

// The base mouseDown is not called; the click is posted as a message, so listeners run after this
// handler has returned.
void talkButton::mouseDown (const juce::MouseEvent&) { triggerClick(); }
