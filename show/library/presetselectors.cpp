/*
 * Builds the two small pop-ups for channel presets and scenes, together with the scope check boxes
 * they share. The boxes are bound to toggles of the console's local "lib" node, so the choice of
 * parts is held in the tree and the preset functions are called without a scope argument. Clicks
 * arrive at buttonClicked of the pop-up that owns the boxes, which hands "Select All" on to
 * ScopeChecks. The selected channel is looked up at the moment of the click.
 */
#include "show/library/presetselectors.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"

namespace
{
using juce::Colour;

int selectedChannel() { return consoleRoot != nullptr ? consoleRoot->stat->selidx->getValue() : -1; }

// An index outside 0-79, such as the -1 that selectedChannel gives without a console tree, yields
// an empty name, so the caption ends after "TO: ".
const char* longName (int strip) { return strip >= 0 && strip < 80 ? kStripLongNames[strip] : ""; }

// The local tree must exist before a pop-up with scope boxes is built.
Clibnode& libNode() { return *localTree()->lib; }
} // namespace

//==============================================================================
ScopeChecks::ScopeChecks (juce::Component& owner, juce::Button::Listener& listener)
    : selectAllButton ("Select All", Colour (WidgetColours::accent))
{
    selectAllButton.setButtonText ("Select All");
    selectAllButton.setClickingTogglesState (true);
    selectAllButton.addListener (&listener);
    owner.addAndMakeVisible (selectAllButton);
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        boxes[i] = std::make_unique<tButton> (kChannelScopeLabels[i]);
        // Box i, label i and toggle i stand for the same part, and refreshPasteItems indexes the
        // boxes by part number too, so these orders must stay equal.
        boxes[i]->setParam (libNode().bchnscope[i]);
        owner.addAndMakeVisible (*boxes[i]);
    }
}

void ScopeChecks::place (int selectAllY, int firstBoxY, int width)
{
    selectAllButton.setBounds (6, selectAllY, width - 12, 22);
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setBounds (6, firstBoxY + 22 * static_cast<int> (i), width - 4, 26);
}

void ScopeChecks::selectAll()
{
    // The button flips its own state before its listener is called, so this reads the state after
    // the click.
    const int state = selectAllButton.getToggleState() ? 1 : 0;
    for (auto& b : boxes)
    {
        // A disabled box stands for a part the buffer lacks; its leaf keeps the value it had.
        if (! b->isEnabled())
            continue;
        b->getParam()->setValue (state);
        b->setToggleState (state == 1, juce::dontSendNotification);
    }
}

//==============================================================================
PasteSelect::PasteSelect (int sourceStrip)
    : source (sourceStrip), action (sourceStrip >= 0 ? "Paste" : "Load", Colour (WidgetColours::accent)), checks (*this, *this)
{
    action.setButtonText (source >= 0 ? "Paste" : "Load");
    action.addListener (this);
    addAndMakeVisible (action);
    // Setting the size calls resized() at once, so the children have to exist by now.
    setSize (120, 246);
    if (source < 0)
        refreshPasteItems();
}

PasteSelect::~PasteSelect()
{
    action.removeListener (this);
    checks.getSelectAll().removeListener (this);
}

void PasteSelect::refreshPasteItems()
{
    // The length is clamped at 0 because a negative one would turn into a huge size_t. Lines that
    // belong to no part give a negative number and are skipped; several lines of one part just set
    // the same flag again.
    std::array<bool, ChannelScope::kParts> present {};
    forEachPresetLine (std::string_view (channelPresetBuffer, static_cast<size_t> (std::max (0, channelPresetLength))),
                       [&present] (std::string_view, std::string_view body)
                       {
                           if (const int part = channelPresetPart (body); part >= 0)
                               present[static_cast<size_t> (part)] = true;
                       });
    for (int i = 0; i < ChannelScope::kParts; ++i)
    {
        tButton& box = checks.box (i);
        box.setEnabled (present[static_cast<size_t> (i)]);
        // A part the buffer lacks shows unticked; its toggle keeps its value and pastes nothing.
        if (! present[static_cast<size_t> (i)])
            box.setToggleState (false, juce::dontSendNotification);
    }
}

juce::String PasteSelect::fromText() const { return juce::String ("FROM: ") + (source < 0 ? "File" : longName (source)); }

juce::String PasteSelect::toText() const { return juce::String ("TO: ") + longName (selectedChannel()); }

void PasteSelect::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff212121));
    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, true));
    // Laid out from the bottom edge: at height 246 the two lines start at 182 and 200, and the
    // action button at 218.
    g.drawText (fromText(), 2, getHeight() - 64, getWidth() - 4, 18, juce::Justification::centred, true);
    g.drawText (toText(), 2, getHeight() - 46, getWidth() - 4, 18, juce::Justification::centred, true);
}

void PasteSelect::resized()
{
    checks.place (2, 26, getWidth());
    action.setBounds (2, getHeight() - 28, getWidth() - 4, 26);
}

void PasteSelect::buttonClicked (juce::Button* button)
{
    if (button == &checks.getSelectAll())
    {
        checks.selectAll();
        return;
    }
    if (button != &action)
        return;
    // The target is the channel selected now, which may differ from the one selected when the
    // pop-up opened.
    applyChannelPreset (selectedChannel());
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->exitModalState (0);
}

//==============================================================================
PresetSelect::PresetSelect (int m)
    : mode (m), top ({}, Colour (WidgetColours::accent)), bottom ({}, Colour (WidgetColours::accent))
{
    for (xButton* b : { &top, &bottom })
    {
        b->addListener (this);
        addAndMakeVisible (*b);
    }
    // Must come before setSize, whose call of resized() places the boxes.
    if (mode == 0)
        checks = std::make_unique<ScopeChecks> (*this, *this);
    setSize (120, mode == 0 ? 246 : 68);
}

PresetSelect::~PresetSelect()
{
    top.removeListener (this);
    bottom.removeListener (this);
    if (checks != nullptr)
        checks->getSelectAll().removeListener (this);
}

void PresetSelect::paint (juce::Graphics& g)
{
    g.fillAll (Colour (WidgetColours::darkField));
    g.setColour (Colour (WidgetColours::rowField));
    g.drawHorizontalLine (34, 0.0f, static_cast<float> (getWidth()));
}

void PresetSelect::resized()
{
    top.setButtonText (mode == 0 ? "Save as scene" : "Load scene");
    bottom.setButtonText (mode == 0 ? "Save as preset" : "Load preset");
    // At the load mode's height of 68 the buttons cover 2-28 and 40-66, with the line drawn by
    // paint() at 34 midway between them.
    top.setBounds (2, 2, getWidth() - 4, 26);
    bottom.setBounds (2, getHeight() - 28, getWidth() - 4, 26);
    if (checks != nullptr)
        checks->place (40, 62, getWidth());
}

void PresetSelect::buttonClicked (juce::Button* button)
{
    if (checks != nullptr && button == &checks->getSelectAll())
        checks->selectAll();
    else if (button == &top)
        mode == 0 ? saveConsoleStateAsScene() : openSceneFile();
    else if (button == &bottom)
        mode == 0 ? saveChannelPresetWithScope (selectedChannel()) : loadChannelPresetFile();
}
