/*
 * Shows the console show's cues in a table and edits the MIDI command of one of them. A click on a
 * cue sets selectedRow, and bindControls then ties the mode group and the value boxes to that
 * cue's leaves. A changed leaf comes back as a record to handleMessage, which sends it on unless
 * the console itself reported it. selectedRow is the cue being edited and currentRow the one the
 * show stands on; neither moves the other.
 */
#include "show/scenesmidi.h"

#include "show/cuenumber.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/receivers.h"

// Both name lists are indexed by the value of a cue's miditype leaf, so their order is fixed: 2 is
// control change in the list, in the radio group and in the mode tests below.
const char* const cueMidiModeShortNames[4] = { "Off", "Prog", "Cntr", "Note" };
const char* const cueMidiModeLabels[4] = { "Off", "Program Change", "Control Change", "Note" };

namespace
{
// JUCE does not accept 0 as a column id, so the ids start at 1 and the mode column is 3.
enum Column : int
{
    indexColumn = 1,
    nameColumn,
    modeColumn
};
// These match the last three caption positions in paint; a box moved here needs its caption moved
// too.
constexpr int kFieldX[3] = { 550, 630, 710 };
} // namespace

ScenesMidi::ScenesMidi() : show (showpage::pageShow (false)), table ("cue list", this)
{
    for (size_t i = 0; i < valueBoxes.size(); ++i)
    {
        xTextbox& box = valueBoxes[i];
        box.setFont (arialFont (14.0f, false));
        box.setBounds (kFieldX[i], 85, 50, 20);
        addAndMakeVisible (box);
    }
    modeGroup = std::make_unique<rButton> (true, cueMidiModeLabels, 4, 20, juce::Colour (showpage::kText));
    modeGroup->setBounds (420, 85, 140, 104);
    addAndMakeVisible (*modeGroup);

    showpage::setUpTable (table, { { "Index", indexColumn, 80 }, { "Cue Name", nameColumn, 200 }, { "Midi Mode", modeColumn, 80 } });
    addAndMakeVisible (table);
    setSize (880, 534);
}

// The table is a member and is destroyed after this body, so it must let go of the page as its
// model first.
ScenesMidi::~ScenesMidi() { table.setModel (nullptr); }

// The row is clamped, so -1 gives cue 0 and 500 gives cue 499. A caller that must refuse such rows
// has to test them itself.
Ccueentry& ScenesMidi::cue (int row) const { return *show.showfile->cues[static_cast<size_t> (juce::jlimit (0, kRows - 1, row))]; }

void ScenesMidi::bindControls()
{
    Ccueentry& c = cue (selectedRow);
    const int mode = c.miditype->getValue();
    // The leaf is set again only when the selected cue has changed; select then shows the mode
    // even if the leaf stayed the same.
    if (modeGroup->getParam() != c.miditype)
        modeGroup->setParam (c.miditype);
    modeGroup->select (mode);
    Cparam* const leaves[3] = { c.midichan, c.midipara1, c.midipara2 };
    // Mode 0 shows no box, mode 1 shows channel and number, and modes 2 and 3 show all three.
    const bool shown[3] = { mode != 0, mode != 0, mode == 2 || mode == 3 };
    for (size_t i = 0; i < 3; ++i)
    {
        xTextbox& box = valueBoxes[i];
        // A box shows its leaf's value, but keeps what is being typed into it.
        if (shown[i] && box.getParam() != leaves[i])
            box.setParam (leaves[i]);
        else if (shown[i] && ! box.hasKeyboardFocus (true))
            box.refresh();
        // A hidden box keeps its former leaf; the comparison above rebinds it once a mode shows it
        // again.
        box.setVisible (shown[i]);
    }
}

// The captions come in the order of the positions in paint: mode 3 gives Midi Mode, Channel,
// Number, Velocity, while mode 0 gives the first alone.
juce::StringArray ScenesMidi::fieldCaptions() const
{
    const int mode = cue (selectedRow).miditype->getValue();
    juce::StringArray captions { "Midi Mode" };
    if (mode != 0)
        captions.addArray ({ "Channel", "Number" });
    if (mode == 2 || mode == 3)
        captions.add (mode == 2 ? "Value" : "Velocity");
    return captions;
}

void ScenesMidi::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N')
        return;
    if (record.pointer == show.current)
    {
        // The current number is a cue row only while the show control preference is cue mode;
        // otherwise currentRow keeps its last value.
        if (consoleRoot->prefs->show_control->getValue() == showpage::cueMode)
            currentRow = show.current->getValue();
        repaint();
        table.repaint();
        return;
    }
    if (record.type != NodeType::Show)
        return;
    // Records are compared with the selected cue's leaves alone, so a change in another cue sends
    // nothing from here.
    Ccueentry& c = cue (selectedRow);
    const int mode = c.miditype->getValue();
    // What the console reported it holds already: shown, not sent back.
    const bool send = ! recordReceivers().isConsoleReport();
    if (record.pointer == c.miditype)
    {
        bindControls();
        repaint();
        table.repaint();
        // The mode is sent whatever its value, so that Off reaches the console too. The other
        // leaves are sent only in modes that use them.
        if (send)
            showpage::sendLeaf (*c.miditype);
    }
    else if ((record.pointer == c.midichan || record.pointer == c.midipara1) && mode != 0 && send)
        showpage::sendLeaf (*static_cast<Cparam*> (record.pointer));
    else if (record.pointer == c.midipara2 && (mode == 2 || mode == 3) && send)
        showpage::sendLeaf (*c.midipara2);
}

void ScenesMidi::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // The range is tested before the cue is looked up, because cue would clamp row 500 to 499 and
    // judge the wrong entry. A cue numbered 0 counts as empty and cannot be selected.
    if (e.mouseWasDraggedSinceMouseDown() || row < 0 || row >= kRows || cue (row).numb->getValue() == 0)
    {
        // The highlight stays on the selected row (or on none before the first choice).
        if (table.getSelectedRow() >= 0)
            table.selectRow (selectedRow);
        return;
    }
    table.selectRow (row);
    selectedRow = row;
    localTree()->scenes->midicontrol->pos->setValue (row);
    bindControls();
    repaint();
}

//==============================================================================
juce::String ScenesMidi::cellText (int row, int columnId) const
{
    const Ccueentry& c = cue (row);
    const int numb = c.numb->getValue();
    switch (columnId)
    {
        case indexColumn: return cueIndexText (numb, 2, 3);
        case nameColumn: return c.name->getString();
        // An empty cue shows no mode, and the clamp keeps a value outside 0 to 3 from reading past
        // the names.
        case modeColumn: return numb != 0 ? cueMidiModeShortNames[juce::jlimit (0, 3, c.miditype->getValue())] : "";
        default: return {};
    }
}

void ScenesMidi::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // selectedRow starts at 0, so the table's own selection is asked as well; without that, row 0
    // would look chosen before any click.
    showpage::paintRowBackground (g, width, height, row == currentRow, false, row == selectedRow && table.getSelectedRow() >= 0);
}

void ScenesMidi::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool rowIsSelected)
{
    juce::uint32 colour = showpage::kText;
    if (rowIsSelected)
        colour = row == currentRow ? showpage::kDarkText : showpage::kAccent;
    showpage::paintCellText (g, cellText (row, columnId), width, height, juce::Colour (colour),
                             columnId == modeColumn ? juce::Justification::centred : juce::Justification::centredLeft);
}

void ScenesMidi::paint (juce::Graphics& g)
{
    // Binding first keeps the boxes in step with the captions drawn below, and gives them their
    // leaves before the first click.
    bindControls();
    showpage::paintPanel (g, { 406, 34, 380, 140 });
    showpage::paintTitle (g, "Cue List", { 160, 6, 100, 20 }, juce::Justification::centredLeft);
    showpage::paintTitle (g, "MIDI Commands sent from mixer upon Cue recall", { 420, 6, 340, 20 }, juce::Justification::centredLeft);
    showpage::paintTitle (g, "Selected MIDI Event", { 420, 40, 260, 20 }, juce::Justification::centredLeft);
    g.setFont (arialFont (14.0f, false));
    g.setColour (juce::Colour (showpage::kText));
    const juce::StringArray captions = fieldCaptions();
    constexpr int captionX[4] = { 420, 550, 630, 710 };
    for (int i = 0; i < captions.size(); ++i)
        g.drawText (captions[i], juce::Rectangle<int> (captionX[i], 64, 60, 20), juce::Justification::centredLeft, false);
}

void ScenesMidi::resized() { table.setBounds (10, 34, 380, 460); }
