#pragma once
// The scale of the whole editor: "-guiprefs/guiscale" scales every window through the framework's
// global scale factor while the main content keeps its design size of 1172 x 712 logical pixels.
// GuiScaleSelect is the small pop-up of the main section's Resize button: four preset scales and
// two buttons that derive the scale from the main content's present width or height.

#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MainContentComponent;

// "Standard", "Medium", "High", "Ultra"; the middle two are 1270/940 and 1600/940 as floats.
inline constexpr std::array<float, 4> guiScalePresets { 1.0f, 1.351063847541809f, 1.7021276950836182f, 2.0f };

// The main content's size at scale s: trunc (1172 s) by trunc (712 s), plus 34 (s - 1) in height
// above 1.0 (the main window's title bar grows with the scale).
juce::Rectangle<int> scaledContentSize (float s);

// The scale that fits a width (or height) in screen pixels: d / 1172 (d / 712), 0.5 at and below
// 577 (356) pixels.
float scaleForWidth (float screenPixels);
float scaleForHeight (float screenPixels);

// Gives the main content its size at scale s at a global scale factor of 1.0, then sets the global
// scale factor so that the content's width in screen pixels maps to exactly 1172 logical pixels.
// The scale reaction and the start both take their factor from here, so that window placements
// saved under a scale are read back under the very same factor.
void scaleMainContent (MainContentComponent& content, float s);

// Sets the scale leaf to a preset; a preset that the leaf already holds (the same step) posts the
// leaf again, so that the reaction runs anew.
void chooseGuiScale (float scale);

class GuiScaleSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 72, kHeight = 204;
    enum Choice : int
    {
        standard,
        medium,
        high,
        ultra,
        windowWidth,
        windowHeight,
        choices
    };

    explicit GuiScaleSelect (MainContentComponent& owner);
    ~GuiScaleSelect() override;

    xButton& getButton (int i) { return *buttons[static_cast<size_t> (i)]; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    MainContentComponent& owner;
    std::array<std::unique_ptr<xButton>, choices> buttons;
};
