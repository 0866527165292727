#pragma once
// The button family. Each bound button shows one leaf and writes it through the leaf's setter
// when clicked; it never calls into its page. Pages keep buttons in step by calling refresh
// when a change record names the leaf, and may add listeners of their own to hear clicks.

#include "model/tree/cnode.h"
#include "widgets/look/widgetcolours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

//==============================================================================
// Text toggle: shows on while the leaf is 1; a click toggles a leaf of at most two values. The
// button's own state follows refresh, never the click.
class xButton : public juce::Button, public juce::Button::Listener
{
public:
    xButton (const juce::String& name, juce::Colour onColour);
    xButton();

    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    void refresh();
    // Toggles the leaf and shows the result.
    void toggleParam();

    void colourChanged() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool buttonDown) override;
    void buttonClicked (juce::Button*) override;

private:
    Cparam* leaf = nullptr;
};

//==============================================================================
// Circular toggle with one or two letters; its owner sets the text and all four colours.
class gButton : public juce::Button, public juce::Button::Listener
{
public:
    gButton();

    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    void refresh();

    void colourChanged() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool buttonDown) override;
    void buttonClicked (juce::Button*) override;

private:
    Cparam* leaf = nullptr;
};

//==============================================================================
// Check box: a click toggles its own state and the leaf.
class tButton : public juce::ToggleButton, public juce::Button::Listener
{
public:
    explicit tButton (const juce::String& text);

    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    void refresh();

    void buttonClicked (juce::Button*) override;

private:
    Cparam* leaf = nullptr;
};

//==============================================================================
// Picture toggle that fires on press once bound; the pictures rescale with the button.
class iButton : public juce::ImageButton, public juce::Button::Listener
{
public:
    iButton();

    void setParam (Cparam* leaf);
    // For an owner that stored a new leaf in `leaf`: show it and fire on press.
    void rebind();
    void refresh();
    void setImages (const juce::Image& normal, const juce::Image& down);
    int getImageWidth() const { return imageWidth; }
    int getImageHeight() const { return imageHeight; }

    void buttonClicked (juce::Button*) override;

    Cparam* leaf = nullptr;

private:
    int imageWidth = 0;
    int imageHeight = 0;
};

//==============================================================================
// Picture toggle of the effects editors: on while the leaf is above 0. The pictures are drawn at
// their own size; the owner sizes the button from the frame size.
class FxButton : public juce::ImageButton, public juce::Button::Listener
{
public:
    enum class Strip
    {
        horizontal, // normal picture on the left half, down picture on the right half
        vertical    // normal picture on the top half, down picture on the bottom half
    };

    explicit FxButton (const juce::Image& strip, Strip layout = Strip::horizontal);
    FxButton (const juce::Image& normal, const juce::Image& down);

    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    void refresh();
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }

    void buttonClicked (juce::Button*) override;

private:
    void usePictures (const juce::Image& normal, const juce::Image& down);

    int frameWidth = 0;
    int frameHeight = 0;
    Cparam* leaf = nullptr;
};

//==============================================================================
// Radio group: button i stands for the leaf's step minStep + i.
class rButton : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kMaxButtons = 16;

    // labels holds count texts; count is cut to 16.
    rButton (bool vertical, const char* const* labels, int count, int spacing, juce::Colour textColour);
    ~rButton() override;

    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    void refresh();
    // Switches the given button on without notification; other indices are ignored.
    void select (int index);
    void setCallback (std::function<void (int)> callback);
    // Buttons from first and from second on start new columns, columnWidth pixels further right.
    void setColumnBreaks (int first, int second, int columnWidth);

    int getNumButtons() const { return count; }
    juce::ToggleButton* getButton (int index) const;

    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    std::array<std::unique_ptr<juce::ToggleButton>, kMaxButtons> buttons;
    Cparam* leaf = nullptr;
    bool vertical;
    int count;
    int spacing;
    int break1 = -1;
    int break2 = -1;
    int columnWidth = 0;
    std::function<void (int)> callback;
};

//==============================================================================
// Invisible click area laid over something the owner paints; fires on press.
class jButton : public juce::Button
{
public:
    jButton();
    void paintButton (juce::Graphics&, bool, bool) override {}
};

//==============================================================================
// Momentary picture button: one click at the press (seen with the button down) and one at the
// release over the button (seen with the button up).
class holdButton : public juce::ImageButton
{
public:
    holdButton (const juce::Image& normal, const juce::Image& down);

    int getImageWidth() const { return imageWidth; }
    int getImageHeight() const { return imageHeight; }

    void mouseDown (const juce::MouseEvent&) override;

private:
    int imageWidth = 0;
    int imageHeight = 0;
};

// Momentary text button, with the click rule of holdButton.
class talkButton : public juce::TextButton
{
public:
    talkButton (const juce::String& name, juce::Colour onColour);

    void mouseDown (const juce::MouseEvent&) override;
};
