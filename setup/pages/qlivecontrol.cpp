/*
 * Runs the SD recorder page: session and marker lists, transport keys, timeline, card settings and
 * USB mode. Clicks and drags go to the recorder functions or write leaves of the console's tree,
 * and handleMessage brings the display in line when the change records arrive. Sessions are listed
 * in reverse, so row and session number add up to sessionmax, while a marker's row is its number
 * less one; a position of 0 means none and row -1 no selection. Two sets of transport keys exist,
 * and resized() shows the one that fits the compact preference. Code that reads the trees has to
 * check haveTrees() first.
 */
#include "setup/pages/qlivecontrol.h"

#include "link/consolelink.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/pages/recorderpictures.h"
#include "setup/recorder/sdrecorder.h"
#include "widgets/frame/frameservices.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using juce::Colour;
using juce::Rectangle;
using RecorderPictures::Symbol;

constexpr juce::uint32 kOutline = 0xffbdbbba;
constexpr juce::uint32 kBright = 0xfffffaf8;
// These sizes serve both the key pictures and the bounds in resized().
constexpr int kLargeKey = 40, kSmallKey = 20;

// The order is that of the "USBmode" values, because the selected index is written to the leaf as
// it is.
const char* const kUsbModes[] = { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out", "8in / 8out", "2in / 2out" };
// The index of a key is also the code that buttonClicked passes to the recorder, and playKey,
// recordKey and markerKey pick keys by it. A new order here would have to be followed in all of
// these.
const Symbol kKeySymbols[QliveControl::kTransportKeys] = { Symbol::stop, Symbol::play, Symbol::previous, Symbol::next, Symbol::record, Symbol::addMarker };

// This and the next three accessors follow pointers without a check, so haveTrees() has to be true
// before they are called.
Curechelper& card() { return *consoleRoot->urecHelper; }
Curec& transport() { return *consoleRoot->stat->urec; }
Ccardp& cardPrefs() { return *consoleRoot->prefs->card; }
Curecnode& pageState() { return *localTree()->urec; }
bool haveTrees() { return consoleRoot != nullptr && localTree() != nullptr; }
// Reads as stopped while the trees do not exist, so it can be called without a check.
int recorderState() { return haveTrees() ? transport().state->getValue() : sdrec::stop; }

void setImages (iButton& button, Symbol symbol, int size, Symbol litSymbol)
{
    button.setImages (RecorderPictures::key (symbol, size, false), RecorderPictures::key (litSymbol, size, true));
}

void drawLabel (juce::Graphics& g, const char* text, int x, int y, int width = 200)
{
    g.drawText (text, Rectangle<int> (x, y, width, 20), juce::Justification::centredLeft, false);
}
} // namespace

//==============================================================================
QliveControl::QliveControl (juce::Component* ownerComponent) : owner (ownerComponent)
{
    setName ("QliveControl");

    auto& sessions = sessionList.getList().getHeader();
    sessions.addColumn ("No", 1, 36);
    sessions.addColumn ("Name", 2, 244);
    sessionList.cellText = [] (int row, int column) { return juce::String (sdSessionCellText (row, column)); };
    auto& markers = markerList.getList().getHeader();
    markers.addColumn ("No", 1, 44);
    markers.addColumn ("Time", 2, 124);
    markerList.cellText = [] (int row, int column) { return juce::String (sdMarkerCellText (row, column)); };
    addAndMakeVisible (sessionList);
    addAndMakeVisible (markerList);

    for (auto [button, symbol] : { std::pair { &deleteSessionButton, Symbol::remove }, { &deleteMarkerButton, Symbol::remove },
                                   { &saveMarkerButton, Symbol::save } })
    {
        // Both faces get the same symbol and differ in the lit flag alone.
        setImages (*button, symbol, 36, symbol);
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    rewindButton = std::make_unique<holdButton> (RecorderPictures::key (Symbol::rewind, 32, false), RecorderPictures::key (Symbol::rewind, 32, true));
    forwardButton = std::make_unique<holdButton> (RecorderPictures::key (Symbol::forward, 32, false), RecorderPictures::key (Symbol::forward, 32, true));
    prelistenButton = std::make_unique<holdButton> (RecorderPictures::key (Symbol::prelisten, 32, false),
                                                    RecorderPictures::key (Symbol::prelisten, 32, true));
    for (holdButton* button : { rewindButton.get(), forwardButton.get(), prelistenButton.get() })
    {
        // These three report the release as well as the press; buttonClicked tells the two apart
        // with isDown().
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    setImages (compactButton, Symbol::compact, 36, Symbol::compact);
    addAndMakeVisible (compactButton);

    for (int k = 0; k < kTransportKeys; ++k)
    {
        for (auto* keys : { &largeKeys, &smallKeys })
        {
            auto& key = (*keys)[static_cast<size_t> (k)];
            key = std::make_unique<iButton>();
            setImages (*key, kKeySymbols[k], keys == &largeKeys ? kLargeKey : kSmallKey, kKeySymbols[k]);
            key->addListener (this);
            // Added without being shown, since resized() decides which of the two sets is visible.
            // resized() also follows all of these pointers, so the keys have to exist before the
            // page is given a size.
            addChildComponent (*key);
        }
    }

    timeline.setSliderStyle (juce::Slider::LinearHorizontal);
    timeline.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    timeline.setColour (juce::Slider::thumbColourId, Colour (0xff212121));
    timeline.setColour (juce::Slider::rotarySliderFillColourId, Colour (0xff212121));
    timeline.setColour (juce::Slider::trackColourId, Colour (0xff212121));
    timeline.setColour (juce::Slider::backgroundColourId, Colour (WidgetColours::black));
    // A non-empty range to start with, until the session's length is known.
    timeline.setRange (0.0, 1.0, 1.0);
    timeline.addListener (this);
    addAndMakeVisible (timeline);
    for (xTextbox* box : { &elapsedBox, &remainingBox })
    {
        box->setDisplayOnly();
        addAndMakeVisible (*box);
    }

    settings.addTo (*this);
    // Item ids start at 1 because a JUCE combo box keeps 0 for "nothing selected". The rest of the
    // page works with the index, which starts at 0.
    for (int i = 0; i < 6; ++i)
        usbInterface.addItem (kUsbModes[i], i + 1);
    usbInterface.addListener (this);
    addAndMakeVisible (usbInterface);
    formatButton.addListener (this);
    addAndMakeVisible (formatButton);

    if (haveTrees())
    {
        sessionList.rowCountLeaf = card().sessionmax;
        sessionList.currentRowLeaf = pageState().spos;
        markerList.rowCountLeaf = card().markermax;
        markerList.currentRowLeaf = pageState().mpos;
        // The lists' leaves follow the card's positions; only the user's click on a row acts on
        // the card (a leaf's record may come back after the card's position has moved on).
        sessionList.onRowClicked = [this] (int) { sessionClicked(); };
        markerList.onRowClicked = [this] (int) { markerClicked(); };
        compactButton.setParam (consoleRoot->guiPrefs->reccompact);
        // Set without notification; otherwise comboBoxChanged would send the console its own value
        // back.
        usbInterface.setSelectedItemIndex (cardPrefs().USBmode->getValue(), juce::dontSendNotification);
        showFormatText();
        // Both sets are brought up to date, as the compact preference can change at any time.
        showSdTransportState (recorderState(), false);
        showSdTransportState (recorderState(), true);
        showSdElapsedTime();
        showSdRemainingTime();
        // The card sizes and the Format/Erase text are worked out from these.
        card().sd1info->postChange();
        card().sd2info->postChange();
    }
}

QliveControl::~QliveControl()
{
    timeline.removeListener (this);
    usbInterface.removeListener (this);
}

bool QliveControl::isCompact() const { return haveTrees() && consoleRoot->guiPrefs->reccompact->getValue() != 0; }

//==============================================================================
void QliveControl::sessionClicked()
{
    // Turns the clicked row into a session number: with 5 sessions, row 0 is session 5 and row 4
    // is session 1. Another session can be chosen only while the recorder is stopped or paused.
    const Curechelper& c = card();
    const int spos = pageState().spos->getValue();
    const int state = recorderState();
    // The row of the session already in use needs no selecting, just a redraw.
    if (spos == c.sessionmax->getValue() - c.sessionpos->getValue())
        redraw (sessionList);
    else if (state == sdrec::stop || state == sdrec::playPause)
        selectSdSession (c.sessionmax->getValue() - spos);
    else
        c.sessionpos->postChange(); // the selection returns to the session in use
}

void QliveControl::markerClicked()
{
    const Curechelper& c = card();
    const int mpos = pageState().mpos->getValue();
    // The row may be -1 or past the end, for example after the list has shrunk, and is then not
    // passed on as a marker.
    if (mpos < 0 || mpos >= c.markermax->getValue())
        redraw (markerList);
    else if (mpos != c.markerpos->getValue() - 1 && recorderState() != sdrec::rec)
        selectSdMarker (mpos + 1);
}

void QliveControl::redraw (xTable& list)
{
    // JUCE's list asks for its row count again in updateContent(), so this comes before the
    // repaint.
    list.getList().updateContent();
    list.getList().repaint();
}

void QliveControl::showFormatText() { formatButton.setButtonText (sdFormatButtonText()); }

void QliveControl::sdTransportButtonPressed (int code)
{
    // The code is the index of the key. The visible set is updated at once; the state's record
    // later updates both.
    sdRecorderTransport (code);
    showSdTransportState (recorderState(), isCompact());
}

void QliveControl::showSdTransportState (int state, bool smallSet)
{
    auto& keys = smallSet ? smallKeys : largeKeys;
    const int size = smallSet ? kSmallKey : kLargeKey;
    iButton& play = *keys[playKey];
    play.setImages (RecorderPictures::key (Symbol::play, size, false),
                    RecorderPictures::key (state == sdrec::playPause ? Symbol::pause : Symbol::play, size, true));
    // The key is lit while playing and while paused, and its lit face shows the pause symbol in
    // the second case. The states come from the recorder and are set without notification, so this
    // does not count as a click.
    play.setToggleState (state == sdrec::play || state == sdrec::playPause, juce::dontSendNotification);
    keys[recordKey]->setToggleState (state == sdrec::rec, juce::dontSendNotification);
    // A new picture sizes the key to it.
    resized();
}

void QliveControl::showSdElapsedTime()
{
    if (! haveTrees())
        return;
    elapsedBox.setText (sdElapsedText(), juce::dontSendNotification);
    // Without notification, because sliderValueChanged would take the new value for a drag and
    // seek to it.
    timeline.setValue (transport().etime->getValue(), juce::dontSendNotification);
}

void QliveControl::showSdRemainingTime()
{
    if (! haveTrees())
        return;
    remainingBox.setText (sdRemainingText(), juce::dontSendNotification);
    // The lower limit of 1 keeps the range from being empty for a session of length 0.
    timeline.setRange (0.0, juce::jmax (1, card().sessionlen->getValue()), 1.0);
}

//==============================================================================
bool QliveControl::handleMessage (const Cmessage& record)
{
    if (! haveTrees())
        return false;
    if (isTick (record))
    {
        // The move keys repeat on the ticks for as long as they are held, so their state is read
        // here and not from a click.
        sdHoldTick (forwardButton->isDown(), rewindButton->isDown());
        // The phase is kept for paint(), which draws it without moving it on.
        sdActivityPhase = sdActivityTick();
        repaint();
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;

    Curechelper& c = card();
    Curecnode& local = pageState();
    const void* leaf = record.pointer;
    const int state = recorderState();

    // The added 1 keeps the range from being empty when the length is 0.
    if (leaf == c.sessionlen)
        timeline.setRange (0.0, c.sessionlen->getValue() + 1, 1.0);
    else if (leaf == c.sessionpos)
    {
        const int max = c.sessionmax->getValue();
        // With 5 sessions, position 5 gives row 0 and position 2 gives row 3. An empty card gives
        // -1, no selection.
        local.spos->setValue (max == 0 ? -1 : max - c.sessionpos->getValue());
        // The selected marker belonged to the session used before.
        local.mpos->setValue (-1);
        sessionList.selectRow (local.spos->getValue());
        // Posts a record for the marker count, so the marker list is redrawn by its own branch
        // below.
        c.markermax->postChange();
    }
    else if (leaf == c.markerpos)
    {
        // Marker 3 is row 2, and position 0 gives -1, for which no row is selected below.
        local.mpos->setValue (c.markerpos->getValue() - 1);
        redraw (markerList);
        if (c.markerpos->getValue() != 0)
            markerList.selectRow (local.mpos->getValue());
    }
    else if (leaf == c.sessionmax)
        redraw (sessionList);
    else if (leaf == c.markermax)
        redraw (markerList);
    else if (leaf == c.sessionspan)
    {
        handleSdSessionSpan();
        repaint();
    }
    else if (leaf == local.spos)
        redraw (sessionList);
    else if (leaf == local.mpos)
        redraw (markerList);
    else if (leaf == local.size1 || leaf == local.size2)
        showFormatText();
    else if (leaf == c.sd1state || leaf == c.sd2state || leaf == c.sd1info || leaf == c.sd2info || leaf == c.batterystate)
    {
        // A card's size is taken from its info leaf first, as the Format/Erase text depends on it.
        if (leaf == c.sd1info)
            takeSdCardSize (0);
        else if (leaf == c.sd2info)
            takeSdCardSize (1);
        showFormatText();
        repaint();
    }
    else if (leaf == c.errorcode)
        handleSdErrorCode();
    else if (leaf == transport().state)
    {
        // Playback starts with no marker in use.
        if (state == sdrec::play)
            c.markerpos->setValue (0);
        showSdTransportState (state, false);
        showSdTransportState (state, true);
        repaint();
    }
    else if (leaf == transport().etime)
    {
        showSdElapsedTime();
        // A marker stays in use only while the elapsed time equals its own time; once playback or
        // a seek moves on, the position goes back to 0. Positions count from 1, hence the index
        // marker - 1.
        const int marker = c.markerpos->getValue();
        if (marker > 0 && transport().etime->getValue() != c.markers[static_cast<size_t> (marker - 1)]->time->getValue())
            c.markerpos->setValue (0);
    }
    else if (leaf == transport().rtime)
        showSdRemainingTime();
    else if (leaf == cardPrefs().USBmode)
        usbInterface.setSelectedItemIndex (cardPrefs().USBmode->getValue(), juce::dontSendNotification);
    else if (leaf == cardPrefs().URECsdsel)
    {
        // Called here as well because this branch comes before the general settings.refresh below,
        // which this leaf then does not reach.
        settings.refresh (leaf);
        showFormatText();
        // The old rows belonged to the other card, so both selections are dropped before the lists
        // are redrawn.
        local.mpos->setValue (-1);
        local.spos->setValue (-1);
        redraw (sessionList);
        redraw (markerList);
    }
    else if (settings.refresh (leaf))
    {
    }
    else if (leaf == consoleRoot->guiPrefs->reccompact)
    {
        compactButton.refresh();
        frameServices().resetWindowSizes();
        // JUCE calls resized() by itself only when the size changes, but the layout also depends
        // on the preference.
        resized();
        repaint();
    }

    // A marker's time changed: its line of the list.
    if (c.sessionpos->getValue() > 0)
        for (int i = 0; i < juce::jmin (c.markermax->getValue(), Curechelper::kEntryCount); ++i)
            if (leaf == c.markers[static_cast<size_t> (i)]->time)
                redraw (markerList);
    return false;
}

//==============================================================================
void QliveControl::buttonClicked (juce::Button* button)
{
    if (! haveTrees())
        return;
    Curecnode& local = pageState();
    // Rows are turned back into the recorder's numbers, which count from 1: with 5 sessions, row 1
    // deletes session 4. The two marker buttons below add 1 to the row.
    if (button == &deleteSessionButton)
        deleteSdSession (card().sessionmax->getValue() - local.spos->getValue());
    else if (button == &deleteMarkerButton)
        deleteSdMarker (local.mpos->getValue() + 1);
    else if (button == &saveMarkerButton)
        saveSdMarker (local.mpos->getValue() + 1);
    else if (button == rewindButton.get() || button == forwardButton.get())
    {
        // The press moves at once; holding repeats on the ticks; the release does nothing.
        if (button->isDown())
            sdRecorderSeek (button == forwardButton.get() ? 10 : -10);
    }
    else if (button == prelistenButton.get())
    {
        // Prelisten lasts as long as the key is held, so press and release each have their own
        // call.
        if (button->isDown())
            sdPrelistenPressed();
        else
            sdPrelistenReleased();
        // Shows the recorder's state at once on the visible keys, without waiting for the record.
        showSdTransportState (recorderState(), isCompact());
    }
    else if (button == &formatButton)
        formatSelectedSdCard();
    else
    {
        // Looks through both sets; a key has the same index in each, so its size makes no
        // difference to the action.
        for (auto* keys : { &largeKeys, &smallKeys })
            for (int k = 0; k < kTransportKeys; ++k)
                if (button == (*keys)[static_cast<size_t> (k)].get())
                {
                    // Setting a marker has its own function and does not go through the transport
                    // codes.
                    if (k == markerKey)
                        addSdMarker();
                    else
                        sdTransportButtonPressed (k);
                    return;
                }
    }
}

void QliveControl::sliderValueChanged (juce::Slider* slider)
{
    if (slider != &timeline || ! haveTrees())
        return;
    // The new time has to be in etime before the seek, whose step of 0 adds no movement; the move
    // keys pass 10 or -10 instead.
    transport().etime->setValue (static_cast<int> (timeline.getValue()));
    sdRecorderSeek (0);
}

void QliveControl::comboBoxChanged (juce::ComboBox* box)
{
    if (box != &usbInterface || ! haveTrees())
        return;
    const int index = usbInterface.getSelectedItemIndex();
    // An index of -1 means that nothing is selected and must not be written to the leaf.
    if (index < 0)
        return;
    // The leaf is set before the send, which is given the node and no value.
    cardPrefs().USBmode->setValue (index);
    consoleLinkSendNode (*cardPrefs().USBmode);
}

//==============================================================================
void QliveControl::resized()
{
    // The compact layout shortens both lists and moves the timeline, time boxes and small keys
    // below the sessions. The settings, the format button and the USB box keep their places in
    // both layouts.
    const bool compact = isCompact();
    sessionList.setBounds (12, 28, 300, compact ? 118 : 172);
    markerList.setBounds (12, 230, 188, compact ? 100 : 200);
    compactButton.setBounds (320, 84, 36, 36);
    deleteSessionButton.setBounds (320, 28, 36, 36);
    deleteMarkerButton.setBounds (320, 230, 36, 36);
    saveMarkerButton.setBounds (320, 282, 36, 36);
    rewindButton->setBounds (222, 232, 32, 32);
    forwardButton->setBounds (272, 232, 32, 32);
    prelistenButton->setBounds (247, 284, 32, 32);
    for (int k = 0; k < kTransportKeys; ++k)
    {
        largeKeys[static_cast<size_t> (k)]->setBounds (394 + 80 * k, 202, kLargeKey, kLargeKey);
        largeKeys[static_cast<size_t> (k)]->setVisible (! compact);
        // Both sets are placed and one is shown. The small keys fit between the time boxes: the
        // key at index 5 ends at 104 + 28 * 5 + 20 = 264, and the remaining time starts at 280.
        smallKeys[static_cast<size_t> (k)]->setBounds (104 + 28 * k, 178, kSmallKey, kSmallKey);
        smallKeys[static_cast<size_t> (k)]->setVisible (compact);
    }
    if (compact)
    {
        timeline.setBounds (12, 160, 348, 12);
        elapsedBox.setBounds (12, 174, 84, 19);
        remainingBox.setBounds (280, 174, 84, 19);
    }
    else
    {
        elapsedBox.setBounds (372, 115, 84, 19);
        remainingBox.setBounds (780, 115, 84, 19);
        timeline.setBounds (376, 136, 480, 19);
    }
    settings.place (380, 720, 284, 160, 160);
    formatButton.setBounds (790, 290, 60, 20);
    usbInterface.setBounds (540, 364, 136, 24);
}

void QliveControl::paint (juce::Graphics& g)
{
    g.fillAll (Colour (WidgetColours::rowField));
    g.setColour (Colour (kOutline));
    g.drawRect (getLocalBounds(), 2);
    g.setColour (Colour (WidgetColours::darkField));
    // The fields reach 5 pixels past the lists and so show as a border around them.
    g.fillRect (sessionList.getBounds().expanded (5));
    g.fillRect (markerList.getBounds().expanded (5));
    // The right-hand panel runs from 366 to 8 pixels short of the page's edge and is left out in
    // the compact layout.
    if (! isCompact())
        g.fillRect (366, 8, getWidth() - 374, getHeight() - 16);
    // The background is painted even without trees; everything below reads them.
    if (! haveTrees())
        return;

    Curechelper& c = card();
    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (15.0f, true));
    drawLabel (g, "Sessions", 12, 8);
    drawLabel (g, "Markers", 12, 210);
    drawLabel (g, "Edit Marker", 222, 210);
    drawLabel (g, "Playback", 380, 260);
    drawLabel (g, "Channel Routing", 380, 340);
    drawLabel (g, "SD-Cards", 540, 260);
    drawLabel (g, "USB-Interface", 540, 340);
    drawLabel (g, "Select SD-Card", 720, 260);
    drawLabel (g, "SD-Recording", 720, 340);
    g.setFont (arialFont (12.0f, false));
    auto caption = [&g] (const char* text, int x, int y, int w) { g.drawText (text, Rectangle<int> (x, y, w, 16), juce::Justification::centred, false); };
    caption ("Delete", 316, 63, 44);
    caption ("Delete", 316, 265, 44);
    caption ("Save", 316, 317, 44);
    caption ("Move", 217, 265, 42);
    caption ("Move", 268, 265, 42);
    caption ("Prelisten", 222, 317, 84);

    // The session block.
    const int state = recorderState();
    const int selectedCard = cardPrefs().URECsdsel->getValue();
    // Card 0 reads the first card's state, any other value the second's.
    const Cparam* selectedState = selectedCard == 0 ? c.sd1state : c.sd2state;
    juce::StringArray lines;
    // While recording, the rate and track count come from the console's preferences; otherwise
    // they come from the stored session. Without a card or a chosen session no lines are added and
    // the block stays empty.
    if (state == sdrec::rec)
    {
        const int tracks[3] = { 32, 16, 8 };
        // The value picks an entry of the table and is clamped to it: 1 gives 16 tracks, 5 gives
        // 8.
        const int count = tracks[juce::jlimit (0, 2, cardPrefs().URECtracks->getValue())];
        lines.add (sdSessionLabel());
        lines.add ("Recording new Session");
        lines.add (juce::String (consoleRoot->prefs->clockrate->getValue() == 0 ? "48 kHz, " : "44.1 kHz, ")
                   + juce::String (count).paddedLeft (' ', 2) + " Channels ");
    }
    else if (selectedState->getValue() != sdrec::cardNone && c.sessionpos->getValue() > 0)
    {
        lines.add (sdSessionLabel());
        // The position counts from 1 and is clamped before 1 is taken off, so position 3 reads
        // entry 2 and the index stays within 0 to 99.
        lines.add (c.sessions[static_cast<size_t> (juce::jlimit (1, 100, c.sessionpos->getValue()) - 1)]->name->getString());
        lines.add (juce::String (c.srate->getValue() == 0 ? "48 kHz, " : "44.1 kHz, ") + juce::String (c.tracks->getValue()).paddedLeft (' ', 2)
                   + " Channels ");
        lines.add (sdSessionLengthText());
    }
    // One height for each line: a recording adds three lines and a stored session four. A fifth
    // line would need a fifth height here, or the loop would read past the array.
    const int lineY[4] = { 36, 53, 70, 86 };
    for (int i = 0; i < lines.size(); ++i)
    {
        g.setFont (i < 2 ? arialFont (15.0f, true) : arialFont (15.0f, false));
        g.setColour (Colour (i < 2 ? kBright : WidgetColours::text));
        g.drawText (lines[i], Rectangle<int> (570, lineY[i], 200, 30), juce::Justification::centredLeft, false);
    }

    // The elapsed time in large digits: four groups of two.
    const int ms = transport().etime->getValue();
    // Hours, minutes, seconds and hundredths from milliseconds: 3725450 gives 1, 2, 5 and 45,
    // drawn as 01 02 05 45. The hours wrap after 99.
    const int groups[4] = { (ms / 3600000) % 100, (ms / 60000) % 60, (ms / 1000) % 60, (ms / 10) % 100 };
    for (int k = 0; k < 4; ++k)
    {
        g.drawImageAt (RecorderPictures::digit (groups[k] / 10), 570 + 46 * k, 18);
        g.drawImageAt (RecorderPictures::digit (groups[k] % 10), 586 + 46 * k, 18);
        // Separators stand between the groups, so the last group has none after it.
        if (k < 3)
            g.drawImageAt (RecorderPictures::digitSeparator(), 600 + 46 * k, 30);
    }
    g.setColour (Colour (kBright));
    g.fillRect (550, 30, 1, 60);
    g.fillRect (752, 30, 1, 60);

    // Marker ticks and the card change of a spanning session, on the 478-pixel track from 377.
    const int length = c.sessionlen->getValue();
    // Both positions below are divided by the length, so a session without one draws no ticks.
    if (length >= 1)
    {
        const int selected = pageState().mpos->getValue();
        g.setFont (arialFont (12.0f, false));
        for (int i = 0; i < juce::jmin (c.markermax->getValue(), Curechelper::kEntryCount); ++i)
        {
            // Worked out in floating point, since whole-number division would give 0 for any
            // marker before the end. In a session of 60000, a marker at 30000 lands at 377 + 239 =
            // 616.
            const int x = 377 + static_cast<int> (static_cast<double> (c.markers[static_cast<size_t> (i)]->time->getValue()) / length * 478.0);
            g.setColour (Colour (WidgetColours::darkField));
            // Clears the ground under the number, so that where markers lie close together the
            // later number covers the earlier one.
            g.fillRect (x - 8, 170, 16, 16);
            g.setColour (Colour (i == selected ? WidgetColours::accent : WidgetColours::text));
            g.fillRect (x, 158, 1, 10);
            g.setColour (Colour (WidgetColours::text));
            g.drawText (juce::String (i + 1), Rectangle<int> (x - 14, 168, 29, 20), juce::Justification::centred, false);
        }
        const int span = c.sessionspan->getValue();
        if (span > 0 && length > 1)
        {
            // With span 2 the offset counts from the start of the session, otherwise back from its
            // end. For a length of 1000 and an offset of 300 the change lies at 300 or at 700,
            // which puts the bar at 519 or at 710.
            const int k = span == 2 ? c.sessionoffs->getValue() : length - c.sessionoffs->getValue();
            g.setColour (Colour (WidgetColours::accent));
            g.fillRect (376 + static_cast<int> (static_cast<double> (k) / length * 478.0), 134, 3, 28);
        }
    }

    // Cards, battery, activity and the recorder's state.
    paintSdCardStates (g, { 540, 286 }, { 560, 284 }, 160);
    // State 0 draws no battery, and 2 picks the other one of the two pictures.
    if (const int battery = c.batterystate->getValue(); battery != 0)
        g.drawImageAt (RecorderPictures::battery (battery == 2), 380, 16);
    g.drawImageAt (RecorderPictures::activity (sdActivityPhase), 400, 26);
    g.drawImageAt (RecorderPictures::recorderState (state), 772, 28);
}
