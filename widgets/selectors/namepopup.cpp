/*
 * Edits a strip's name and colour by turning three kinds of input, typed text, a preset and a
 * click on a painted swatch, into writes to two leaves. The leaves are found once in the
 * constructor, and either may be null, in which case the controls still work but write nothing.
 * The swatches are only painted; one button over them catches clicks, and the mouse height picks
 * the step. The remembered settled text tells the destructor whether a typed name is still waiting
 * to be written.
 */
#include "widgets/selectors/namepopup.h"

#include "widgets/controls/leaftext.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/selectorpopup.h"

#include <cmath>
#include <cstring>

using juce::Colour;

// The position in this table is also the item index in the preset list, so entries can be
// reordered or added as long as the first stays the neutral one and the count in the header
// matches. Too few strings would leave null pointers at the end.
const char* const kScribbleNamePresets[kScribbleNamePresetCount] = {
    "- select -",
    "BD", "Kick Drum", "Bass Drum", "Synth BD", "SD", "Snare Drum", "Fat Snare", "Piccolo SD", "Tom", "High Tom", "Mid Tom",
    "Low Tom", "Floor Tom", "HiHat", "Hats", "Overhd L", "Overhd R", "Cowbell", "Bongo", "Conga", "Tambourine", "Vibes",
    "Bass", "Rock Bass", "Electric Bass", "Jazz Bass", "Slap Bass", "Upright", "Double Bass", "Gtr", "ST-Guitar",
    "Funk Guitar", "LP-Guitar", "Jazz Guitar", "V-Guitar", "Rock Guitar", "Metal Guitar", "Ac", "Acoustic Gtr", "Strumming",
    "Fingerstyle", "Amp Stack", "Half Stack", "Amp Head", "Full Stack", "Combo", "Guitar Amp", "Pno", "Grand Piano",
    "Jazz Piano", "Upright Piano", "Electric Piano", "E-Piano", "Keys", "Synth", "FM Synth", "OB Synth", "JP Synth",
    "M Synth", "Keyboard", "Trumpet", "Brass Solo", "Trombone", "Sax", "Tenor Sax", "Sax Solo", "Alto Sax", "Violin",
    "Viola", "Cello", "Violoncello", "Vocals", "Male Vox", "Female Vox", "Speech", "Choir", "Backing", "Crowd", "Audience",
    "Ambience", "TB", "Talkback A", "Talkback B", "CondMic", "Cardioid", "SmallCond", "Omni", "LargeCond", "Fig-8", "Mic",
    "Dynamic Mic", "RF", "Wireless Mic", "Podium Mic", "Beltpack", "Input", "XLR Input", "Mic Input", "Jack", "Jack L",
    "Jack R", "AuxIn L", "AuxIn R", "Recorder", "Tape", "2-Track", "Playback", "PB", "Effects", "FX", "PC", "Soundcard",
    "Wedge C", "Center", "Monitor", "Wedge L", "Floor L", "Wedge R", "Floor R", "Main Array", "Main PA", "Side Fill",
    "Center Array", "Cluster", "Outboard", "External", "SubGroup", "DCA Group", "Bus", "Mix Bus", "Aux Bus", "Monitor Bus",
    "Effects Bus", "Matrix Bus", "Record Matrix", "Zone Matrix", "Broadcast", "Delay Tower",
    // Performers' first names.
    "Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hugo", "Ida",
};

//==============================================================================
const char* const NameColourSelectTextbox::kAllowedCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n1234567890.:_-,!#$%&'()*+[]?";

NameColourSelectTextbox::NameColourSelectTextbox() : juce::TextEditor ("xBox")
{
    setMultiLine (false);
    setColour (textColourId, Colour (WidgetColours::text));
    setColour (backgroundColourId, Colour (WidgetColours::black));
    setColour (outlineColourId, Colour (WidgetColours::outline));
    setColour (highlightedTextColourId, Colour (WidgetColours::text));
    setColour (highlightColourId, Colour (WidgetColours::accent));
    setColour (juce::CaretComponent::caretColourId, Colour (WidgetColours::accent));
    setSelectAllWhenFocused (true);
    setIndents (4, 0);
}

void NameColourSelectTextbox::installInputFilter()
{
    // The flag hands the filter to the editor, which deletes it, so nothing here keeps the
    // pointer.
    setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (kMaxLength, kAllowedCharacters), true);
}

//==============================================================================
NameColourSelector::NameColourSelector (Cnode* configNode) : config (configNode)
{
    if (config != nullptr)
    {
        nameLeaf = findParam (*config, "name");
        colourLeaf = findParam (*config, "color");
    }

    presets = std::make_unique<xCombobox>();
    addAndMakeVisible (*presets);
    // Item ids start at 1 because the combo box reserves 0 for no selection; the item index still
    // equals the table position.
    for (int i = 0; i < kScribbleNamePresetCount; ++i)
        presets->addItem (kScribbleNamePresets[i], i + 1);
    // The first item chooses nothing, so its notification writes nothing.
    presets->setSelectedId (1, juce::sendNotificationAsync);
    presets->addListener (this);

    nameBox = std::make_unique<NameColourSelectTextbox>();
    addAndMakeVisible (*nameBox);
    nameBox->installInputFilter();
    if (nameLeaf != nullptr)
        nameBox->setText (printedValue (*nameLeaf), juce::dontSendNotification);
    // Taken from the box, not from the leaf, so that the destructor later compares like with like.
    settledText = nameBox->getText();
    nameBox->addListener (this);

    colourArea = std::make_unique<jButton>();
    addAndMakeVisible (*colourArea);
    colourArea->addListener (this);

    shownColour = colourLeaf != nullptr ? colourLeaf->getValue() : 0;

    setSize (kWidth, kHeight);
    setAlwaysOnTop (true);
}

NameColourSelector::~NameColourSelector()
{
    // Listeners come off first, so that nothing the controls report during teardown reaches this
    // half-destroyed object.
    nameBox->removeListener (this);
    presets->removeListener (this);
    colourArea->removeListener (this);
    // Dismissed while a typed name waits in the box (the focus is still there, so no focus loss
    // has written it): write it now, while everything it needs is alive.
    if (nameBox->getText() != settledText)
        commitName();
    nameBox.reset();
    presets.reset();
    colourArea.reset();
}

void NameColourSelector::resized()
{
    nameBox->setBounds (10, 10, 100, 20);
    nameBox->applyFontToAllText (arialFont (14.0f, false));
    presets->setBounds (10, 33, 100, 20);
    // The sixteen swatches cover y 60 to 316; the button reaches 320, and colourAt counts those
    // last pixels as step 15.
    colourArea->setBounds (10, kSwatchTop, 104, 260);
}

void NameColourSelector::paint (juce::Graphics& g)
{
    g.fillAll (Colour (WidgetColours::darkField));
    g.setFont (arialFont (12.0f, true));
    for (int i = 0; i < 16; ++i)
    {
        const int y = kSwatchTop + kSwatchHeight * i;
        // Steps 8 apart share a colour: step 9 uses the same red as step 1, told apart by the
        // inversion below.
        const Colour swatch (kScribbleColours[i % 8]);
        g.setColour (swatch);
        g.fillRect (10, y, 100, kSwatchHeight);
        Colour textColour;
        if (i <= 7)
        {
            // Step 0 is a black swatch, on which black text would vanish, so its text is grey.
            textColour = Colour (i == 0 ? 0xff808080 : 0xff000000);
        }
        else
        {
            // An inverted step covers its swatch with a dark field, leaving a one-pixel rim of the
            // colour, and writes the text in that colour. Step 8 has black as its colour, so its
            // field is grey to keep rim and text visible.
            g.setColour (Colour (i == 8 ? 0xff808080 : 0xff000000));
            g.fillRect (11, y + 1, 98, 14);
            textColour = swatch;
        }
        g.setColour (textColour);
        g.drawText ("NAME", 40, y, 40, 17, juce::Justification::centredLeft, false);
    }

    g.setColour (Colour (WidgetColours::accent));
    // The frame stands 3 pixels outside the swatch on each side: step 3 has its swatch at y 108
    // and its frame at 105, 22 high.
    g.drawRect (juce::Rectangle<float> (7.0f, static_cast<float> ((shownColour % 16) * 16 + 57), 106.0f, 22.0f), 4.0f);
}

// Heights 60 to 75 give step 0 and 76 starts step 1. A height of 59 rounds down to -1 and is
// limited to 0, while 318 gives 16 and is limited to 15.
int NameColourSelector::colourAt (int y) { return juce::jlimit (0, 15, static_cast<int> (std::floor ((y - kSwatchTop) / 16.0))); }

void NameColourSelector::chooseColourAt (int y)
{
    // Set before the leaf is looked at, so the frame moves even when there is no colour leaf.
    shownColour = colourAt (y);
    if (colourLeaf != nullptr)
        colourLeaf->setValue (shownColour);
    repaint();
    closeSelectorPopup (*this);
}

void NameColourSelector::buttonClicked (juce::Button* button)
{
    // A button click carries no position, so the mouse is asked for it, relative to the whole
    // pop-up as colourAt expects, not to the button.
    if (button == colourArea.get())
        chooseColourAt (getMouseXYRelative().y);
}

void NameColourSelector::comboBoxChanged (juce::ComboBox*)
{
    // This is -1 when nothing is selected, so the test covers that as well as the neutral first
    // item.
    const int position = presets->getSelectedItemIndex();
    if (position < 1)
        return;
    if (nameLeaf != nullptr)
    {
        const char* text = kScribbleNamePresets[position];
        nameLeaf->parseValue (text, static_cast<int> (std::strlen (text)));
    }
    // The preset is the user's last word on the name: a name typed before it is dropped.
    settledText = nameBox->getText();
    closeSelectorPopup (*this);
}

void NameColourSelector::commitName()
{
    const juce::String text = nameBox->getText();
    // Marked as settled even without a name leaf, so that the destructor does not commit the same
    // text again.
    settledText = text;
    if (nameLeaf == nullptr)
        return;
    const std::string typed = text.toStdString();
    nameLeaf->parseValue (typed.c_str(), static_cast<int> (typed.size()));
}

void NameColourSelector::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitName();
    closeSelectorPopup (*this);
}

void NameColourSelector::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Escape does not cancel: the typed name is written just as with Return.
    commitName();
    closeSelectorPopup (*this);
}

// Hands over the text without comparing it with the settled one, so leaving an untouched box
// writes the same name again.
void NameColourSelector::textEditorFocusLost (juce::TextEditor&) { commitName(); }
