/*
 * Runs a USB recorder page: the stick's folder list, a transport with lamps, elapsed and remaining
 * time, level meters, and source, tap and trim for two record channels. The constructor builds the
 * full and the compact arrangement together, and resized() places both and shows the set that the
 * reccompact leaf picks. User input goes out through the tape:: functions and sendSelection();
 * changes come back as records in handleMessage(), which compares leaf addresses and refreshes the
 * controls concerned. List clicks, the play keys, title changes and painting share playingRow. The
 * tree accessors dereference without a check, so haveTrees() has to hold before they are used.
 */
#include "setup/pages/recordcontrol.h"

#include "link/consolelink.h"
#include "link/oscsub.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/pages/recorderpictures.h"
#include "setup/recorder/usbrecorder.h"
#include "widgets/frame/frameservices.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cstring>

namespace
{
using juce::Colour;
using juce::Rectangle;
using RecorderPictures::Symbol;

constexpr juce::uint32 kOutline = 0xffbdbbba;
// Index of the one meter record that handleMessage() reads; other meter sets pass by.
constexpr int kRecordMeterSet = 12;
// Upper end of the position bar's range that showRemaining() sets for a negative remaining time.
constexpr int kDropoutRange = 216000;

// The position in this list is the lamp number. The on[] table in showOnLamps() and the number
// passed to tape::transportBarRequest() count the same way, so a change of order has to be made in
// all of them.
const Symbol kLampSymbols[RecordControl::kLamps] = { Symbol::stop, Symbol::play, Symbol::pause, Symbol::rewind, Symbol::forward, Symbol::record };
// The position here is the button number: buttonClicked() takes 1 as play, 5 as previous and 6 as
// next, and showOnCompactButtons() lights 0 to 4 by state.
const Symbol kCompactSymbols[RecordControl::kCompactButtons] = { Symbol::stop,   Symbol::play,     Symbol::rewind, Symbol::forward,
                                                                 Symbol::record, Symbol::previous, Symbol::next };
// Left edges, in step with kCompactSymbols. Buttons sit 23 pixels apart, except for the 33 from
// 206 to 239 that set the two track keys off from the transport.
const int kCompactX[RecordControl::kCompactButtons] = { 114, 137, 160, 183, 206, 239, 262 };

const char* const kSourceGroups[] = { "OFF", "Main L", "Main R", "Main M/C" };
// Nine items; the constructor's loop over the taps counts to a literal 9 and has to follow a
// change here.
const char* const kTapItems[] = { "IN/LC", "IN/LC +M", "PreEQ", "PreEQ +M", "PostEQ", "PostEQ +M", "PreFdr", "PreFdr +M", "Post Fader" };

// Both trees are needed: the transport leaves hang on consoleRoot, the folder entries on
// localTree(). tapeNode(), folder() and sendSelection() rely on the caller having tested this.
bool haveTrees() { return consoleRoot != nullptr && localTree() != nullptr; }
Ctape& tapeNode() { return *consoleRoot->stat->tape; }
Crecorderhelper& folder() { return *localTree()->rec->usb; }
// Reads as stop while a tree is absent, so it can be called without a test.
int state() { return haveTrees() ? tapeNode().state->getValue() : tape::stop; }

// The 77 record sources.
juce::StringArray sourceItems()
{
    // The order fixes the combo IDs, which are index + 1. The groups start at index 0 (OFF), 4
    // (MixBus), 20 (Matrix), 26 (DirOut Ch), 58 (DirOut Aux), 66 (DirOut Fx) and 74 (Monitor L),
    // so MixBus 01 has ID 5 and Talkback, the last, has 77. An entry put in the middle shifts the
    // IDs after it.
    juce::StringArray items (kSourceGroups, 4);
    for (int i = 1; i <= 16; ++i)
        items.add ("MixBus " + juce::String (i).paddedLeft ('0', 2));
    for (int i = 1; i <= 6; ++i)
        items.add ("Matrix " + juce::String (i));
    for (int i = 1; i <= 32; ++i)
        items.add ("DirOut Ch " + juce::String (i).paddedLeft ('0', 2));
    for (int i = 1; i <= 8; ++i)
        items.add ("DirOut Aux " + juce::String (i));
    for (int i = 1; i <= 4; ++i)
    {
        items.add ("DirOut Fx " + juce::String (i) + "L");
        items.add ("DirOut Fx " + juce::String (i) + "R");
    }
    items.addArray ({ "Monitor L", "Monitor R", "Talkback" });
    return items;
}

// Gives an empty name for a row out of range or without trees, so painting and isFolder() may pass
// any row, including the -1 of an empty selection.
std::string entryName (int row)
{
    if (! haveTrees() || row < 0 || row >= Crecorderhelper::kDirEntries)
        return {};
    return folder().entries[static_cast<size_t> (row)]->name->getString();
}

// Folders are told by a leading bracket. rfind() with position 0 tests the start alone, so
// "[Songs]" is a folder while "Take[2]" and an empty name are not.
bool isFolder (int row) { return entryName (row).rfind ('[', 0) == 0; }

// The leaf counts rows from 1: row 0 goes out as 1. The value is set before the send, so that the
// node carries the new row. Needs the trees.
void sendSelection (int row)
{
    Cparam* recselect = consoleRoot->action->recselect;
    recselect->setValue (row + 1);
    consoleLinkSendNode (*recselect);
}

// The symbol for the lit picture may differ from the unlit one; the play key uses this to show a
// lit pause sign while playback is paused.
void setKey (iButton& button, Symbol symbol, int size, Symbol litSymbol)
{
    button.setImages (RecorderPictures::key (symbol, size, false), RecorderPictures::key (litSymbol, size, true));
}
} // namespace

//==============================================================================
RecordControl::RecordControl() : playingRow (tape::kNoRow)
{
    setName ("RecordControl");

    table.setOutlineThickness (1);
    // No header is shown; the columns serve only to split each row into an icon cell and a name
    // cell.
    table.setHeaderHeight (0);
    table.setRowHeight (24);
    table.setColour (juce::ListBox::outlineColourId, Colour (WidgetColours::outline));
    table.setColour (juce::ListBox::backgroundColourId, Colour (WidgetColours::listField));
    table.setColour (juce::ListBox::textColourId, Colour (WidgetColours::text));
    // The IDs 1 (icon) and 2 (name) are what paintCell() tests.
    table.getHeader().addColumn ({}, 1, 30);
    table.getHeader().addColumn ({}, 2, 300);
    addAndMakeVisible (table);

    setKey (compactButton, Symbol::compact, 36, Symbol::compact);
    setKey (stopButton, Symbol::stop, 36, Symbol::stop);
    setKey (playButton, Symbol::play, 36, Symbol::play);
    setKey (previousButton, Symbol::previous, 36, Symbol::previous);
    setKey (nextButton, Symbol::next, 36, Symbol::next);
    setKey (autoplayPicture, Symbol::autoplay, 20, Symbol::autoplay);
    // Only keys that need code here get the listener. The compact and play-folder buttons are
    // bound to their leaves with setParam() below.
    for (iButton* button : { &stopButton, &playButton, &previousButton, &nextButton })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    addAndMakeVisible (compactButton);
    addAndMakeVisible (playFolderButton);
    addAndMakeVisible (autoplayPicture);
    for (int i = 0; i < kLamps; ++i)
    {
        auto& lamp = lamps[static_cast<size_t> (i)];
        lamp = std::make_unique<iButton>();
        lamp->setImages (RecorderPictures::lamp (kLampSymbols[i], false), RecorderPictures::lamp (kLampSymbols[i], true));
        // The lamps only display. They share their area with transportBar, which is to receive the
        // clicks.
        lamp->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*lamp);
    }
    transportBar.addListener (this);
    addAndMakeVisible (transportBar);
    for (int i = 0; i < kCompactButtons; ++i)
    {
        auto& button = compactButtons[static_cast<size_t> (i)];
        button = std::make_unique<iButton>();
        setKey (*button, kCompactSymbols[i], 20, kCompactSymbols[i]);
        button->addListener (this);
        // Added hidden; resized() shows them in compact mode.
        addChildComponent (*button);
    }

    positionBar.setSliderStyle (juce::Slider::LinearBar);
    // Display only: the bar follows the elapsed time and can't be dragged.
    positionBar.setEnabled (false);
    // A first range that isn't empty, until showRemaining() has a total to set.
    positionBar.setRange (0.0, 1.0, 1.0);
    addAndMakeVisible (positionBar);
    for (xTextbox* box : { &elapsedBox, &remainingBox })
    {
        box->setDisplayOnly();
        addAndMakeVisible (*box);
    }

    const juce::StringArray sourceNames = sourceItems();
    // Channel 0 is left, channel 1 is right, here and in the other loops over ch.
    for (size_t ch = 0; ch < 2; ++ch)
    {
        sources[ch] = std::make_unique<xCombobox>();
        taps[ch] = std::make_unique<xCombobox>();
        // IDs start at 1 because JUCE keeps 0 for "nothing selected".
        for (int i = 0; i < sourceNames.size(); ++i)
            sources[ch]->addItem (sourceNames[i], i + 1);
        for (int i = 0; i < 9; ++i)
            taps[ch]->addItem (kTapItems[i], i + 1);
        for (xCombobox* combo : { sources[ch].get(), taps[ch].get() })
        {
            combo->setColour (juce::ComboBox::backgroundColourId, Colour (0xff515050));
            combo->setColour (juce::ComboBox::outlineColourId, Colour (WidgetColours::outline));
            combo->setColour (juce::ComboBox::textColourId, Colour (WidgetColours::text));
            combo->setColour (juce::ComboBox::arrowColourId, Colour (WidgetColours::text));
            addAndMakeVisible (*combo);
        }
        trims[ch] = std::make_unique<xFader> (1);
        trims[ch]->setName (ch == 0 ? "L" : "R");
        trims[ch]->setColour (juce::Slider::rotarySliderFillColourId, Colour (WidgetColours::accent));
        trims[ch]->setColour (juce::Slider::trackColourId, Colour (WidgetColours::outline));
        addAndMakeVisible (*trims[ch]);
        trimValues[ch] = std::make_unique<xTextbox>();
        trimValues[ch]->setColour (juce::TextEditor::outlineColourId, Colour (WidgetColours::darkField));
        trimValues[ch]->setColour (juce::TextEditor::backgroundColourId, Colour (0x00000000));
        addAndMakeVisible (*trimValues[ch]);
    }
    for (gMeter* meter : { &recordMeter, &playbackMeter })
    {
        meter->setStereo();
        addAndMakeVisible (*meter);
    }

    // Without the trees the controls stay unbound and the page opens without values.
    if (haveTrees())
    {
        compactButton.setParam (consoleRoot->guiPrefs->reccompact);
        Ctapecfg& tapeSettings = *consoleRoot->config->tape;
        playFolderButton.setParam (tapeSettings.autoplay);
        // The same leaf as the button above: one is seen in the full arrangement, the other in the
        // compact one.
        autoplayPicture.setParam (tapeSettings.autoplay);
        Cparam* gains[2] = { tapeSettings.gainL, tapeSettings.gainR };
        for (size_t ch = 0; ch < 2; ++ch)
        {
            // Outputs 40 and 41 feed the left and right record channel.
            Coutputs& output = *consoleRoot->outputs[40 + ch];
            sources[ch]->setParam (output.src);
            taps[ch]->setParam (output.pos);
            trims[ch]->setParam (gains[ch]);
            // Fader and text box sit on one gain leaf, so handleMessage() has to refresh the two
            // together.
            trimValues[ch]->setParam (gains[ch]);
        }
        // Records tell only of changes, so the present state is fetched once here.
        tape::rebuildFileName();
        showButtons (state());
        showElapsed();
        showRemaining();
    }
}

// Detaches the list from its row model first, so that it can't ask for rows while the members are
// being destroyed.
RecordControl::~RecordControl() { table.setModel (nullptr); }

// Without trees the page counts as full size.
bool RecordControl::isCompact() const { return haveTrees() && consoleRoot->guiPrefs->reccompact->getValue() != 0; }

//==============================================================================
void RecordControl::requestState (int requested, bool onLamps)
{
    // The keys show the state that tape::request() returns, not the one asked for. Just one key
    // set is updated here; a record for the state leaf updates both through showButtons().
    const int shown = tape::request (requested);
    if (onLamps)
        showOnLamps (shown);
    else
        showOnCompactButtons (shown);
}

void RecordControl::showOnLamps (int s)
{
    using namespace tape;
    // In the order of kLampSymbols. Paused playback lights play and pause, paused recording lights
    // record and pause, and the stop lamp stays dark in every state.
    const bool on[kLamps] = { false,         s == play || s == playPause, s == playPause || s == recPause, s == fastRewind,
                              s == fastForward, s == rec || s == recPause };
    // No notification, so that showing a state can't come back as a click and send a request.
    for (int i = 0; i < kLamps; ++i)
        lamps[static_cast<size_t> (i)]->setToggleState (on[i], juce::dontSendNotification);
    setKey (playButton, Symbol::play, 36, s == playPause ? Symbol::pause : Symbol::play);
    playButton.setToggleState (s == play || s == playPause, juce::dontSendNotification);
    resized();
}

void RecordControl::showOnCompactButtons (int s)
{
    using namespace tape;
    // Buttons 1 and 4 are play and record. This set has no pause button, so the pause states show
    // in the lit pictures of these two.
    setKey (*compactButtons[1], Symbol::play, 20, s == playPause ? Symbol::pause : Symbol::play);
    setKey (*compactButtons[4], Symbol::record, 20, s == recPause ? Symbol::recordPause : Symbol::record);
    // Covers buttons 0 to 4; previous and next hold no state.
    const bool on[5] = { false, s == play || s == playPause, s == fastRewind, s == fastForward, s == rec || s == recPause };
    for (int i = 0; i < 5; ++i)
        compactButtons[static_cast<size_t> (i)]->setToggleState (on[i], juce::dontSendNotification);
    resized();
}

void RecordControl::showButtons (int s)
{
    showOnLamps (s);
    showOnCompactButtons (s);
}

void RecordControl::showElapsed()
{
    const int etime = tapeNode().etime->getValue();
    elapsedBox.setText (tape::elapsedText (etime), juce::dontSendNotification);
    positionBar.setPosition (etime);
}

void RecordControl::showRemaining()
{
    const int rtime = tapeNode().rtime->getValue();
    const int etime = tapeNode().etime->getValue();
    remainingBox.setText (tape::remainingText (rtime), juce::dontSendNotification);
    if (rtime < 0)
        positionBar.setRange (0.0, kDropoutRange, 1.0);
    // The whole length is elapsed plus remaining: 30 and 90 give a range of 0 to 120. A sum of
    // zero would make an empty range, so the range is then left alone.
    if (etime + rtime > 0)
        positionBar.setRange (0.0, etime + rtime, 1.0);
}

void RecordControl::refreshList()
{
    // With a stick mounted, asks for the names of as many entries as maxpos tells. Without one, no
    // row can be the playing one. Callers update and repaint the table themselves.
    if (consoleRoot->stat->usbmounted->getValue() != 0)
    {
        // The pointer is loaded once, so the test and the call use the same object; with no
        // subscriber nothing is asked for.
        if (OscSub* sub = oscSub.load())
            sub->subscribeUsbDirNames (folder().maxpos->getValue());
    }
    else
    {
        playingRow = tape::kNoRow;
    }
}

// Finds the row from the transport's title and path, so the mark also follows a track change that
// didn't start in this list.
void RecordControl::markPlayingRow() { playingRow = tape::playingRowOf (tapeNode().title->getString(), tapeNode().path->getString()); }

//==============================================================================
void RecordControl::playAction()
{
    if (! haveTrees())
        return;
    const int a = state();
    const int r = table.getSelectedRow();
    // While stopped, a selected file that isn't yet the playing row is sent as the selection and
    // marked, with no transport request. A folder, or the row already marked, falls through to the
    // request below.
    if (r >= 0 && r != playingRow && a == tape::stop && ! isFolder (r))
    {
        sendSelection (r);
        playingRow = r;
        table.repaint();
        return;
    }
    // Play toggles: from play it asks for playPause, from any other state for play.
    requestState (a == tape::play ? tape::playPause : tape::play, false);
}

void RecordControl::transportBarClicked (int x)
{
    // Whole-number division turns the place into a lamp number: kTransportBarX + 2 * kLampWidth
    // gives 2, the pause lamp. The range test drops results outside the row.
    const int lamp = (x - kTransportBarX) / kLampWidth;
    if (lamp >= 0 && lamp < kLamps)
        requestState (tape::transportBarRequest (lamp, state()), true);
}

void RecordControl::buttonClicked (juce::Button* button)
{
    if (! haveTrees())
        return;
    // One button lies over all the lamps, so the lamp is found from the mouse position, taken
    // relative to the page just as kTransportBarX is.
    if (button == &transportBar)
        transportBarClicked (getMouseXYRelative().x);
    else if (button == &stopButton)
    {
        // No request goes out when the transport already stands at stop, but the buttons are still
        // set to it.
        if (state() != tape::stop)
            tape::request (tape::stop);
        showOnCompactButtons (tape::stop);
    }
    else if (button == &playButton)
        playAction();
    else if (button == &previousButton)
        tapePreviousTrack();
    else if (button == &nextButton)
        tapeNextTrack();
    else
    {
        for (int i = 0; i < kCompactButtons; ++i)
        {
            if (button != compactButtons[static_cast<size_t> (i)].get())
                continue;
            // Play and the two track keys have their own actions. The others (0, 2, 3 and 4) let
            // tape::compactRequest() pick the state to ask for from the button number and the
            // present state.
            if (i == 1)
                playAction();
            else if (i == 5)
                tapePreviousTrack();
            else if (i == 6)
                tapeNextTrack();
            else
                requestState (tape::compactRequest (i, state()), false);
            return;
        }
    }
}

//==============================================================================
int RecordControl::getNumRows() { return haveTrees() ? juce::jlimit (0, Crecorderhelper::kDirEntries, folder().maxpos->getValue()) : 0; }

// The playing mark wins over the selection. A row that is neither is left unpainted, so the
// table's background shows.
void RecordControl::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool rowIsSelected)
{
    if (row == playingRow)
        g.fillAll (Colour (WidgetColours::accent));
    else if (rowIsSelected)
    {
        g.fillAll (Colour (WidgetColours::rowField));
        g.setColour (Colour (WidgetColours::accent));
        g.fillRect (0, 0, width, 1);
        g.fillRect (0, height - 1, width, 1);
    }
}

void RecordControl::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool rowIsSelected)
{
    g.setFont (arialFont (14.0f, false));
    // The playing row's text stays dark on its accent ground, also while the row is selected.
    const Colour text (row == playingRow ? WidgetColours::darkField : rowIsSelected ? WidgetColours::accent : WidgetColours::text);
    if (columnId == 1)
    {
        // A square with 3 pixels free above and below: the row height of 24 gives an icon of 18.
        const int s = height - 6;
        g.drawImage (RecorderPictures::listIcon (isFolder (row)), Rectangle<float> (8.0f, 3.0f, static_cast<float> (s), static_cast<float> (s)));
    }
    else
    {
        g.setColour (text);
        g.drawText (entryName (row), Rectangle<int> (2, 0, width - 4, height), juce::Justification::centredLeft, true);
    }
    // Grid lines along the right and bottom edge of each cell.
    g.setColour (Colour (WidgetColours::offGrey));
    g.fillRect (width - 1, 0, 1, height);
    g.fillRect (0, height - 1, width, 1);
}

void RecordControl::selectEntry (int row, bool isDoubleClick)
{
    const int a = state();
    // The console gets a selection only in these three states; while recording or winding, a click
    // just moves the highlight.
    if (a == tape::stop || a == tape::playPause || a == tape::play)
    {
        if (isDoubleClick)
        {
            // A double click sends files and folders alike. A folder isn't played, so it clears
            // the mark.
            sendSelection (row);
            playingRow = isFolder (row) ? tape::kNoRow : row;
        }
        else if (isFolder (row))
        {
            // One click is enough to send a folder, while a single click on a file only highlights
            // it for playAction() to pick up.
            sendSelection (row);
            playingRow = tape::kNoRow;
        }
    }
    table.selectRow (row);
    table.repaint();
}

void RecordControl::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // The second press of a double click is no single click: the double click acts for it.
    if (haveTrees() && ! e.mouseWasDraggedSinceMouseDown() && e.getNumberOfClicks() < 2)
        selectEntry (row, false);
}

void RecordControl::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    // A press that turned into a drag is not taken as a click.
    if (haveTrees() && ! e.mouseWasDraggedSinceMouseDown())
        selectEntry (row, true);
}

//==============================================================================
bool RecordControl::handleMessage (const Cmessage& record)
{
    // Every path returns false, so the result doesn't tell the caller whether the page used the
    // record.
    if (! haveTrees())
        return false;
    if (record.kind == 'M')
    {
        if (record.type == 1 && record.index == kRecordMeterSet && record.pointer != nullptr)
        {
            float words[4];
            // The record has to carry four floats: record left and right, then playback left and
            // right. Copying the bytes avoids any demand on the pointer's alignment.
            std::memcpy (words, record.pointer, sizeof (words));
            recordMeter.setLevel (words[0], 0);
            recordMeter.setLevel (words[1], 1);
            playbackMeter.setLevel (words[2], 0);
            playbackMeter.setLevel (words[3], 1);
            // The reels move one step per meter record, with no timer of their own, so the meter
            // rate sets the pace of the picture.
            reelPhase = tape::reelStep (state());
            repaint();
        }
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;

    // Leaves are told by address, not by value. The pointer has to be a Cnode, because a later
    // branch casts it to ask for its parent.
    const void* leaf = record.pointer;
    Ctape& t = tapeNode();
    if (leaf == consoleRoot->stat->usbmounted)
    {
        // Mounting or removal can change both the file name and the list. updateContent() takes in
        // a new row count; repaint() is also needed for rows whose text changed under the same
        // count.
        tape::rebuildFileName();
        refreshList();
        table.updateContent();
        table.repaint();
        repaint();
    }
    else if (leaf == folder().maxpos || leaf == folder().dirpos)
    {
        refreshList();
        table.updateContent();
        table.repaint();
    }
    else if (leaf == consoleRoot->config->tape->autoplay)
    {
        playFolderButton.refresh();
        autoplayPicture.refresh();
    }
    else if (leaf == t.state || leaf == t.etime || leaf == t.rtime || leaf == t.title)
    {
        // These four leaves have to be tested before the branch on the transport's parent node
        // below, which would otherwise swallow them.
        if (leaf == t.state)
            showButtons (t.state->getValue());
        else if (leaf == t.etime)
            showElapsed();
        else if (leaf == t.rtime)
            showRemaining();
        else
        {
            // A new title can mean another track, so the name on the tape picture and the marked
            // row are worked out again.
            tape::rebuildFileName();
            playingRow = tape::kNoRow;
            markPlayingRow();
            table.repaint();
        }
        // paint() draws the record lamp and the Dropouts or Remaining caption from the state, so
        // the page itself has to be redrawn too.
        repaint();
    }
    else if (static_cast<const Cnode*> (leaf)->getParent() == &t)
    {
        // Any other leaf of the transport: nothing.
    }
    else if (leaf == consoleRoot->guiPrefs->reccompact)
    {
        compactButton.refresh();
        // The window takes its size for the new mode first. resized() is then called directly,
        // since JUCE calls it only when the size really changes.
        frameServices().resetWindowSizes();
        resized();
        repaint();
    }
    else
    {
        // Separate tests with no else, so each control bound to this leaf is refreshed.
        for (size_t ch = 0; ch < 2; ++ch)
        {
            if (sources[ch]->leaf == leaf)
                sources[ch]->refresh();
            if (taps[ch]->leaf == leaf)
                taps[ch]->refresh();
            if (trims[ch]->getParam() == leaf)
            {
                trims[ch]->refresh();
                trimValues[ch]->refresh();
            }
        }
    }
    return false;
}

//==============================================================================
void RecordControl::resized()
{
    // Places the children of both modes each time and then switches visibility, so it also serves
    // to change the mode without a change of size.
    const bool compact = isCompact();
    // The compact list ends at y 274, which leaves room for the position bar at 288 and the small
    // buttons at 304. The full list ends at 387, above the keys at 396.
    table.setBounds (15, 12, 350, compact ? 262 : 375);
    compactButton.setBounds (15, compact ? 288 : 396, 36, 36);
    stopButton.setBounds (70, 396, 36, 36);
    playButton.setBounds (114, 396, 36, 36);
    previousButton.setBounds (170, 396, 36, 36);
    nextButton.setBounds (214, 396, 36, 36);
    playFolderButton.setBounds (277, 402, 88, 26);
    autoplayPicture.setBounds (290, 304, 20, 20);
    for (int i = 0; i < kLamps; ++i)
        lamps[static_cast<size_t> (i)]->setBounds (kTransportBarX + kLampWidth * i, 278, kLampWidth, 68);
    // Has to cover exactly the row of lamps, because transportBarClicked() works out the lamp from
    // the same start and width.
    transportBar.setBounds (kTransportBarX, 278, kLampWidth * kLamps, 68);
    for (int i = 0; i < kCompactButtons; ++i)
        compactButtons[static_cast<size_t> (i)]->setBounds (kCompactX[i], 304, 20, 20);
    positionBar.setBounds (compact ? Rectangle<int> (60, 288, 305, 12) : Rectangle<int> (470, 16, 315, 19));
    elapsedBox.setBounds (compact ? Rectangle<int> (60, 304, 50, 20) : Rectangle<int> (400, 16, 68, 19));
    remainingBox.setBounds (compact ? Rectangle<int> (315, 304, 50, 20) : Rectangle<int> (787, 16, 68, 19));
    for (int ch = 0; ch < 2; ++ch)
    {
        // Rows at 370 and 400. The "Rec Left" and "Rec Right" captions and the thin lines in
        // paint() use fixed numbers that match, and have to move along.
        const int y = 370 + 30 * ch;
        sources[static_cast<size_t> (ch)]->setBounds (470, y, 100, 24);
        taps[static_cast<size_t> (ch)]->setBounds (580, y, 100, 24);
        trims[static_cast<size_t> (ch)]->setBounds (690, y, 100, 24);
        trimValues[static_cast<size_t> (ch)]->setBounds (790, y + 4, 62, 17);
    }
    recordMeter.setBounds (406, 76, 41, 205);
    playbackMeter.setBounds (812, 76, 41, 205);

    // Normal mode only.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &stopButton, &playButton, &previousButton, &nextButton, &playFolderButton, &transportBar, sources[0].get(), sources[1].get(),
             taps[0].get(), taps[1].get(), trims[0].get(), trims[1].get(), trimValues[0].get(), trimValues[1].get(), &recordMeter,
             &playbackMeter })
        c->setVisible (! compact);
    for (auto& lamp : lamps)
        lamp->setVisible (! compact);
    // Compact mode only.
    autoplayPicture.setVisible (compact);
    for (auto& button : compactButtons)
        button->setVisible (compact);
}

void RecordControl::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (Colour (WidgetColours::rowField));
    g.setColour (Colour (kOutline));
    g.drawRect (getLocalBounds(), 2);
    g.setColour (Colour (WidgetColours::darkField));
    // A frame 5 pixels wide around the list; it follows the table's bounds and so the mode.
    g.fillRect (table.getBounds().expanded (5));
    g.fillRect (388, 7, 478, h - 14);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (450.0f, 52.0f, 355.0f, 295.0f, 4.0f);
    // Without trees only the empty fields are drawn.
    if (! haveTrees())
        return;

    const int s = state();
    g.drawImageAt (RecorderPictures::deck(), 470, 60);
    g.drawImageAt (RecorderPictures::tapeStrip(), 476, 260);
    // Lit while recording runs, not while it is paused.
    if (s == tape::rec)
        g.drawImageAt (RecorderPictures::recordLamp(), 774, 261);
    g.drawImageAt (RecorderPictures::reels (reelPhase), 536, 128);

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (15.0f, false));
    g.drawText ("Rec", Rectangle<int> (406, 280, 41, 20), juce::Justification::centred, false);
    g.drawText ("Play", Rectangle<int> (812, 280, 41, 20), juce::Justification::centred, false);
    // Column captions above the source, tap and trim controls that resized() places from y 370 on.
    for (auto [text, x] : { std::pair { "Source", 470 }, { "Tap", 580 }, { "Record Trim", 700 } })
        g.drawText (text, Rectangle<int> (x, 350, 100, 20), juce::Justification::centredLeft, false);

    g.setColour (Colour (WidgetColours::darkField));
    g.setFont (arialFont (16.0f, true).italicised());
    g.drawText (juce::String (tape::currentFileName()), Rectangle<int> (506, 86, 244, 20), juce::Justification::centredLeft, true);

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (15.0f, false));
    g.drawText ("Rec Left", Rectangle<int> (380, 372, 80, 20), juce::Justification::centredRight, false);
    g.drawText ("Rec Right", Rectangle<int> (380, 402, 80, 20), juce::Justification::centredRight, false);
    g.drawText ("Elapsed", Rectangle<int> (410, 34, 100, 20), juce::Justification::centredLeft, false);
    // While recording or paused in recording, the same box and leaf stand for dropouts, so only
    // the caption changes.
    g.drawText (s == tape::rec || s == tape::recPause ? "Dropouts" : "Remaining", Rectangle<int> (790, 34, 100, 20),
                juce::Justification::centredLeft, false);
    g.fillRect (715, 370, 1, 24);
    g.fillRect (715, 400, 1, 24);
}
