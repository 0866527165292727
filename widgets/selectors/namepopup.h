#pragma once
// The name and colour pop-up of a mixer strip: a name box, a list of name presets and the 16
// scribble colours. It edits the "name" and "color" leaves of one strip configuration node; each
// choice writes at once and, except for a focus change, closes the pop-up.

#include "model/tree/cnode.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Swatch colours by colour step modulo 8; steps 8-15 show the same colours inverted.
inline constexpr juce::uint32 kScribbleColours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33,
                                                      0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };

// The name presets: position 0 "- select -" chooses nothing.
inline constexpr int kScribbleNamePresetCount = 148;
extern const char* const kScribbleNamePresets[kScribbleNamePresetCount];

// The name box: at most 12 characters, each from the characters a scribble strip can show.
class NameColourSelectTextbox : public juce::TextEditor
{
public:
    static constexpr int kMaxLength = 12;
    static const char* const kAllowedCharacters;

    NameColourSelectTextbox();

    void installInputFilter();
};

class NameColourSelector : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ComboBox::Listener,
                           public juce::TextEditor::Listener
{
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 328;
    static constexpr int kSwatchTop = 60;
    static constexpr int kSwatchHeight = 16;

    // config: the strip's (or DCA's) "config" node, with its "name" and "color" leaves.
    explicit NameColourSelector (Cnode* config);
    ~NameColourSelector() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void textEditorTextChanged (juce::TextEditor&) override {}
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    // The colour step (0-15) of a y position in the pop-up; the area below the last swatch
    // belongs to step 15.
    static int colourAt (int y);
    // What a click on the colour area at that height does: show and write the colour, close.
    void chooseColourAt (int y);

    int getShownColour() const { return shownColour; }
    NameColourSelectTextbox& getNameBox() { return *nameBox; }
    xCombobox& getPresets() { return *presets; }
    jButton& getColourArea() { return *colourArea; }

private:
    // Hands the name box's text to the name leaf.
    void commitName();

    std::unique_ptr<jButton> colourArea;
    std::unique_ptr<xCombobox> presets;
    std::unique_ptr<NameColourSelectTextbox> nameBox;
    Cnode* config;
    Cparam* nameLeaf = nullptr;
    Cparam* colourLeaf = nullptr;
    int shownColour = 0;
    // The name box's text when it last matched what the pop-up put there or committed: a
    // different text is a typed name not yet written.
    juce::String settledText;
};
