/*
 * Shows the nine tap positions as a list and turns a click on it into a value written to the tap
 * leaf. An invisible button covers the list: its mouse overrides record where the press and
 * release fell, and the listener callback maps that height to a line, writes the leaf and closes
 * the pop-up. With a null leaf the list still draws and closes, but nothing is written.
 */
#include "routing/grid/tapselector.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/selectorpopup.h"

const char* const kTapPositionNames[kTapPositions] = { "Input/LC",  "Input/LC + Mute",  "Pre EQ",
                                                       "Pre EQ + Mute", "Post EQ",   "Post EQ + Mute",
                                                       "Pre Fader", "Pre Fader + Mute", "Post Fader" };

juce::Colour tapColour (int position)
{
    // Integer division pairs a position with its mute variant: 4 and 5 both pick entry 2, while 8
    // has entry 4 to itself. The limit keeps a value outside 0-8 from reading past the table.
    static constexpr juce::uint32 kPairColours[5] = { 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4 };
    return juce::Colour (kPairColours[juce::jlimit (0, 4, position / 2)]);
}

void drawTapMarker (juce::Graphics& g, int position, juce::Rectangle<float> circle)
{
    g.setColour (tapColour (position));
    if (position % 2 == 1)
        g.fillEllipse (circle);
    else
        g.drawEllipse (circle, 1.2f);
}

//==============================================================================
TapSelector::tapButton::tapButton() : juce::Button ("tapBtn") {}

void TapSelector::tapButton::mouseDown (const juce::MouseEvent& e)
{
    lastPosition = e.getPosition();
    juce::Button::mouseDown (e);
}

void TapSelector::tapButton::mouseUp (const juce::MouseEvent& e)
{
    // Stored before the base class runs, because Button::mouseUp is what triggers the click and
    // buttonClicked() reads this position.
    lastPosition = e.getPosition();
    juce::Button::mouseUp (e);
}

//==============================================================================
TapSelector::TapSelector (Cparam* tapLeaf) : clickSurface (std::make_unique<tapButton>()), leaf (tapLeaf)
{
    addAndMakeVisible (*clickSurface);
    clickSurface->addListener (this);
    if (leaf != nullptr)
        currentValue = leaf->getValue();
    setSize (kWidth, kHeight);
}

TapSelector::~TapSelector() { clickSurface->removeListener (this); }

int TapSelector::lineAt (int y) { return juce::jlimit (0, kTapPositions - 1, (y - 2) / 21); }

void TapSelector::resized()
{
    lineHeight = 21;
    clickSurface->setBounds (4, 4, 130, 189);
}

void TapSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (WidgetColours::darkField));
    g.setFont (arialFont (13.0f, false));
    for (int i = 0; i < kTapPositions; ++i)
    {
        const int y = lineHeight * i + 4;
        drawTapMarker (g, i, { 4.0f, static_cast<float> (y), 14.0f, 14.0f });
        g.setColour (juce::Colour (0xfffffaf8));
        g.drawText (kTapPositionNames[i], 27, y, 120, 14, juce::Justification::centredLeft, false);
    }
    // Read again on each paint, so the frame follows a value changed elsewhere; value 3 puts it at
    // y = 64.
    if (leaf != nullptr)
        currentValue = leaf->getValue();
    g.setColour (juce::Colour (WidgetColours::accent));
    g.drawRect (juce::Rectangle<float> (1.0f, static_cast<float> (lineHeight * currentValue + 1), 134.0f, 21.0f), 2.0f);
}

void TapSelector::buttonClicked (juce::Button*)
{
    const juce::Point<int> at = clickSurface->lastPosition + clickSurface->getPosition();
    currentValue = lineAt (at.y);
    if (leaf != nullptr)
        leaf->setValue (currentValue);
    closeSelectorPopup (*this);
}
