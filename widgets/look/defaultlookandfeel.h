#pragma once
// The editor's dark look: near-black backgrounds, grey button bodies, light grey text and a light
// blue accent for everything that is on or selected. A button's drawing style is a property it
// carries (setButtonStyle); without one the style follows from its colours as before (see
// buttonStyleOf). The slider drawing picks its style from the slider's colours.

#include <juce_gui_basics/juce_gui_basics.h>

// How drawButtonBackground draws a button.
enum class ButtonStyle
{
    body,         // a rounded body with an outline
    flat,         // a plain field while off, nothing while on
    cornerTop,    // a grey frame; while off a corner mark at the top right in its off-text colour
    cornerBottom, // a grey frame while off; while on a corner mark at the bottom left
};

// Gives the button an explicit drawing style.
void setButtonStyle (juce::Button& button, ButtonStyle style);
// The button's style: the one it was given, else by its colours: on-text colour 0x00000000 flat,
// off-text colour 0xffff4242 cornerTop, on-text colour 0xfffed641 or 0xff22ff22 cornerBottom,
// else body.
ButtonStyle buttonStyleOf (const juce::Button& button);

class DefaultLookAndFeel : public juce::LookAndFeel_V3
{
public:
    DefaultLookAndFeel() = default;

    // "Arial" and the default sans-serif face are answered with the embedded UI font.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    // Scroll bars.
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                        int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;

    // Buttons.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isMouseOver,
                               bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOver, bool isButtonDown) override;
    void drawToggleIndicator (juce::Graphics&, juce::Button&, float x, float y, float w, float h, bool ticked,
                              bool isEnabled, bool isMouseOver, bool isButtonDown);

    // Alert windows.
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message, const juce::String& button1,
                                          const juce::String& button2, const juce::String& button3,
                                          juce::MessageBoxIconType iconType, int numButtons,
                                          juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea, juce::TextLayout&) override;
    int getAlertBoxWindowFlags() override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    // Sliders.
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                                     float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                                float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // Document windows.
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX, int titleSpaceW,
                                     const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;

    // Tab bars.
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabButtonText (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;

    // Table headers.
    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName, int columnId,
                                int width, int height, bool isMouseOver, bool isMouseDown, int columnFlags) override;

    // The font of a text button of the given height: bold "Arial" of 0.9 x height, at most 14,
    // except 20 for a button exactly 54 pixels high.
    static juce::Font buttonFont (int buttonHeight);
};

// Fills the look's colour table with the editor's colours; called once, right after the look is
// created and before it is installed as the desktop default.
void setLookAndFeelColours (DefaultLookAndFeel&);

// The text of any button by the text-button rule (bound text toggles are plain buttons).
void drawTextButtonText (juce::Graphics&, juce::Button&);

// Title-bar button: a circle with a symbol; the toggled symbol shows while the toggle state is on
// (the maximise button of module windows switches their always-on-top setting).
class myLookAndFeel_DocumentWindowButton : public juce::Button
{
public:
    myLookAndFeel_DocumentWindowButton (const juce::String& name, juce::Colour colour, const juce::Path& normalShape,
                                        const juce::Path& toggledShape);

    void paintButton (juce::Graphics&, bool isMouseOver, bool isButtonDown) override;

    juce::Colour colour;
    juce::Path normalShape;
    juce::Path toggledShape;
};
