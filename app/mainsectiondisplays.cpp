// The main section's displays: the show line, the recorder line with its transport, the status
// block of the AES50 ports, clock and card, and sends on fader.

#include "app/sections.h"

#include "link/osccom.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/aes50devices.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/console/cstate.h"
#include "model/console/curechelper.h"
#include "setup/recorder/usbrecorder.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using Pictures = MainSectionPictures::Key;

constexpr juce::uint32 kAccent = 0xff63a9ff, kText = 0xffededed, kGreen = 0xff00ff00, kRed = 0xffff0000;
// "/-stat/tape/state" and "/-stat/urec/state".
constexpr int kTapeRecPause = 3, kTapeRec = 4, kCardRec = 3;

// True while a console link exists and reports itself connected; a missing link object counts as
// not connected.
bool connected()
{
    // The pointer is loaded once into a local, so the null test and the call work on the same
    // object.
    const osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

// The position is the index that deviceName() takes, so the order has to match what
// aes50PortNameIndex() returns. If kDeviceNames grew without a new text here, the entries at the
// end would be null pointers.
const char* const kDeviceNameTexts[MainSection::kDeviceNames] = {
    "-",        "n/n",       "SB 32",     "SB 32 II", "Z74",      "Z74 Compact", "Z74 Producer", "SB 16",    "Z74 Rack",
    "Z74 Core", "SB 8",      "SB 8 II",   "Z74 Stage", "K47",     "K47 Compact", "SB 48",        "SB 48 II", "K47 Rack",
    "SB 24",    "SB 24 II",  "SB 12",     "SB 12 II", "SB 4",     "K47 Core",    "SB 6",         "SB 6 II",  "MB 16",
    "MB 16 II", "Z74 Live",  "SB 40",     "SB 40 II", "MB 40",    "SB 64",       "SB 64 II",     "MB 64",
};

// Indexed by the card type that the console reports in xcardtype. Types 10 and 12 carry the same
// label and are the two that cardMode() accepts as a recorder.
const char* const kCardLabels[13] = { "-", "UF", "USB", "Dante", "ADAT", "MADI", "USB", "Dante", "ADAT", "MADI", "LIVE", "WSG", "LIVE" };
// Indexed by the clocksource preference; readStatusBlock() checks the range first.
const char* const kClockLetters[4] = { "L", "A", "B", "C" };

// Names from the console can hold bytes above 127, which juce::String's plain char constructor
// does not accept as UTF-8.
juce::String fromUtf8 (const std::string& text) { return juce::String::fromUTF8 (text.c_str()); }
} // namespace

// An index outside the table gives entry 1, "n/n", and not entry 0, the dash that stands for no
// device.
const char* MainSection::deviceName (int index) { return index >= 0 && index < kDeviceNames ? kDeviceNameTexts[index] : kDeviceNameTexts[1]; }

// A cue number holds its three parts as hundreds, tens and units: 1234 becomes "12.3.4", 1230
// becomes "12.3" and 1200 becomes "12".
juce::String MainSection::cueNumberText (int n)
{
    const int a = n / 100, b = (n % 100) / 10, c = n % 10;
    juce::String text (a);
    // The middle part is written even when it is zero if a last part follows, so 1204 becomes
    // "12.0.4" and can't be mistaken for 1240, "12.4".
    if (b != 0 || c != 0)
        text << "." << b;
    if (c != 0)
        text << "." << c;
    return text;
}

//==============================================================================
namespace
{
// The entry that the show line names: the show in use, the selection's position in it and the
// leaves the line reads (a cue's number, or a scene's or snippet's data flag, and its name); no
// leaves while the line names nothing.
struct ShowLineEntry
{
    const Cshow* show = nullptr;
    // Stays at -1 in a mode without a list. It may also lie past the end of the list, and then the
    // leaves stay null, so test name before using the position as an index.
    int position = -1;
    bool cue = false;
    const Cparam* mark = nullptr;
    const Cparam* name = nullptr;

    // The null test comes first because mark and name are null while the line names nothing, and a
    // null leaf would otherwise match them.
    bool reads (const void* leaf) const { return leaf != nullptr && (leaf == mark || leaf == name); }
};

// Works out afresh which entry the line names, from the preferences and the selected positions.
// updateShowDisplay() and showLineReads() both go through it, so what is drawn and what counts as
// a relevant change can't drift apart.
ShowLineEntry showLineEntry()
{
    ShowLineEntry entry;
    // Values 0, 1 and 2 choose cues, scenes and snippets of the editor's own show; 3 follows the
    // console.
    const int m = consoleRoot->guiPrefs->showControl[0]->getValue();
    const bool online = connected();
    // The console's show is used in follow mode with a live link. A choice of 0 to 2 stays on the
    // local show even when connected.
    const bool console = m == 3 && online;
    entry.show = console ? consoleRoot->consoleShow : consoleRoot->localShow;
    // The effective mode: the editor's own choice, else the console's while connected.
    const int b = m < 3 ? m : online ? consoleRoot->prefs->show_control->getValue() : 3;
    // Without a local tree there are no selected positions. The entry goes back with its show set
    // and position -1, so callers can still read show->current.
    const Clocal* local = localTree();
    if (local == nullptr)
        return entry;
    const Cscenenode& scenes = *local->scenes;
    const Cshowfile& file = *entry.show->showfile;
    // The position comes from the list of the effective mode, on the side chosen above. With m at
    // 3, a live link and the console's show_control at 1, b is 1 and consoleSceneControl gives it.
    // Any other mode gives -1.
    const int k = entry.position = b == 0   ? (console ? scenes.consoleCueControl : scenes.localCueControl)->pos->getValue()
                                   : b == 1 ? (console ? scenes.consoleSceneControl : scenes.localSceneControl)->pos->getValue()
                                   : b == 2 ? (console ? scenes.consoleBitControl : scenes.localBitControl)->pos->getValue()
                                            : -1;
    // The range is tested before the position is used as an index; the position itself is kept in
    // the entry either way.
    if (b == 0 && k >= 0 && k < Cshowfile::kCueCount)
    {
        entry.cue = true;
        entry.mark = file.cues[static_cast<size_t> (k)]->numb;
        entry.name = file.cues[static_cast<size_t> (k)]->name;
    }
    else if (b == 1 && k >= 0 && k < Cshowfile::kSceneCount)
    {
        entry.mark = file.scenes[static_cast<size_t> (k)]->hasdata;
        entry.name = file.scenes[static_cast<size_t> (k)]->name;
    }
    else if (b == 2 && k >= 0 && k < Cshowfile::kSnippetCount)
    {
        entry.mark = file.snippets[static_cast<size_t> (k)]->hasdata;
        entry.name = file.snippets[static_cast<size_t> (k)]->name;
    }
    return entry;
}
} // namespace

// Compares addresses, not values, so a caller can ask whether a changed leaf is one that the line
// is showing at this moment.
bool MainSection::showLineReads (const void* leaf) { return showLineEntry().reads (leaf); }

// Builds the line as position or cue number, a colon and the name. With scene 7 "Intro" selected,
// data present and scene 5 current, it reads "7: Intro" in the plain colour and the go key lights;
// once 7 is current, the text takes the accent colour and the key goes dark.
void MainSection::updateShowDisplay()
{
    const ShowLineEntry entry = showLineEntry();
    const int a = entry.show->current->getValue();
    const int k = entry.position;
    // Only one show has a current entry; that is settled when an entry is loaded, not here, so a
    // console's report of its scene is never cleared by the line being drawn again.
    juce::String text;
    bool go = false;
    if (entry.name != nullptr)
    {
        // The mark does double duty: it is the number of a cue and the data flag of a scene or
        // snippet. Zero keeps the go key dark in either case.
        const int n = entry.mark->getValue();
        text = (entry.cue ? cueNumberText (n) : juce::String (k)) + ": " + fromUtf8 (entry.name->getString());
        go = n != 0 && k != a;
    }
    // A new colour alone is not drawn by the box itself (only new text is): the line is drawn
    // again, or it would stay in its old colour while it names the same entry.
    const juce::Colour colour (k == a && ! text.isEmpty() ? kAccent : kText);
    // Recolouring is skipped while the colour is unchanged, which spares a repaint on each call.
    if (showText->findColour (juce::TextEditor::textColourId) != colour)
    {
        showText->applyColourToAllText (colour);
        showText->repaint();
    }
    showText->setText (text, false);
    // The toggle state serves as a lamp here, so it is set without a notification that would act
    // like a press.
    showButtons[3]->setToggleState (go, juce::dontSendNotification);
}

// Picks the picture for the show control key, then refreshes the line, since a change of mode also
// changes which entry it names. A console mode outside 0 to 2 leaves the previous picture in
// place.
void MainSection::updateShowControlButton()
{
    const int m = consoleRoot->guiPrefs->showControl[0]->getValue();
    if (m < 3)
    {
        setKey (*windowButtons[showControlWindow], MainSectionPictures::showLocal, MainSectionPictures::showLocal);
        showControlKey = MainSectionPictures::showLocal;
    }
    else if (const int console = consoleRoot->prefs->show_control->getValue(); console >= 0 && console <= 2)
    {
        // The order follows the mode numbers 0, 1 and 2, because the console's value is the index.
        static constexpr Pictures kConsole[] = { MainSectionPictures::showCues, MainSectionPictures::showScenes, MainSectionPictures::showSnippets };
        showControlKey = kConsole[console];
        setKey (*windowButtons[showControlWindow], showControlKey, showControlKey);
    }
    updateShowDisplay();
    resized();
    repaint();
}

//==============================================================================
bool MainSection::cardMode() const
{
    // The preference alone is not enough: the card fitted must also be a type that records, or the
    // displays stay with the USB recorder.
    const int card = consoleRoot->stat->xcardtype->getValue();
    return consoleRoot->guiPrefs->showControl[1]->getValue() == 1 && (card == 10 || card == 12);
}

// The first key is drawn on the unlit face and the second on the lit one. Passing the same key
// twice changes the face but not the symbol.
void MainSection::setKey (iButton& button, Pictures normal, Pictures lit)
{
    button.setImages (MainSectionPictures::picture (normal, false), MainSectionPictures::picture (lit, true));
}

// The index is clamped to the five transport keys, and the answer is what updateTransportButtons()
// last stored, so that has to run before the pictures are meaningful.
MainSectionPictures::Key MainSection::getTransportPicture (int i, bool lit) const
{
    const size_t j = static_cast<size_t> (juce::jlimit (0, 4, i));
    return lit ? transportLit[j] : transportNormal[j];
}

void MainSection::setTapeTitle()
{
    const Cstate& stat = *consoleRoot->stat;
    recorderText->setText (fromUtf8 (tape::fileNameOf (stat.tape->title->getString(), stat.usbmounted->getValue() != 0)), false);
}

// Loads the whole recorder line again from the tree. handleRecorderRecord() drops the records of
// the recorder that is not shown, so after a switch the bar, text and keys would otherwise keep
// the other one's state.
void MainSection::updateRecorderSource()
{
    const Cstate& stat = *consoleRoot->stat;
    const bool card = cardMode();
    recorderKey = card ? MainSectionPictures::recorderCard : MainSectionPictures::recorderUsb;
    setKey (*windowButtons[recorderWindow], recorderKey, recorderKey);
    if (card)
    {
        recorderBar->setValue (stat.urec->etime->getValue(), juce::dontSendNotification);
        updateSessionText();
        // The two recorders number their states differently: 3 means recording on the card but
        // record pause on the tape. It is turned into the tape's 4 before the keys are set.
        const int state = stat.urec->state->getValue();
        updateTransportButtons (state == kCardRec ? kTapeRec : state);
    }
    else
    {
        recorderBar->setValue (stat.tape->etime->getValue(), juce::dontSendNotification);
        setTapeTitle();
        updateTransportButtons (stat.tape->state->getValue());
    }
    resized();
}

// Takes a state in the tape's numbering; card states must be converted by the caller. The pictures
// are stored as well as set, for getTransportPicture().
void MainSection::updateTransportButtons (int x)
{
    // The card recorder and a stopped tape step between files or markers.
    const bool steps = x == tape::stop || cardMode();
    transportNormal = { MainSectionPictures::stop, MainSectionPictures::play, steps ? MainSectionPictures::previousTrack : MainSectionPictures::rewind,
                        steps ? MainSectionPictures::nextTrack : MainSectionPictures::forward, MainSectionPictures::record };
    transportLit = transportNormal;
    transportLit[1] = x == tape::playPause ? MainSectionPictures::pause : MainSectionPictures::play;
    transportLit[4] = x == kTapeRecPause ? MainSectionPictures::recordPause : MainSectionPictures::record;
    // In the order stop, play, rewind, forward, record. Stop never lights, and play and record
    // light in their paused states too, with a pause picture.
    const bool on[5] = { false, x == tape::playPause || x == tape::play, x == tape::fastRewind, x == tape::fastForward, x == kTapeRecPause || x == kTapeRec };
    for (size_t j = 0; j < transportButtons.size(); ++j)
    {
        setKey (*transportButtons[j], transportNormal[j], transportLit[j]);
        transportButtons[j]->setToggleState (on[j], juce::dontSendNotification);
    }
    resized();
}

void MainSection::updateSessionText()
{
    // sessionpos counts from 1, so 1 names sessions[0]. Zero or a position past kEntryCount leaves
    // the text empty, and a running recording replaces the name with a fixed text.
    const Curechelper& card = *consoleRoot->urecHelper;
    juce::String text;
    if (consoleRoot->stat->urec->state->getValue() == kCardRec)
        text = "Recording session";
    else if (const int n = card.sessionpos->getValue(); n > 0 && n <= Curechelper::kEntryCount)
        text = fromUtf8 (card.sessions[static_cast<size_t> (n - 1)]->name->getString());
    recorderText->setText (text, false);
}

void MainSection::handleRecorderRecord (const Cmessage& record)
{
    const Cstate& stat = *consoleRoot->stat;
    // A record is recognised by the address of the leaf it changed; the new value is then read
    // from the tree.
    const void* leaf = record.pointer;
    if (cardMode())
    {
        if (leaf == stat.urec->etime)
        {
            recorderBar->setValue (stat.urec->etime->getValue(), juce::dontSendNotification);
            recorderBar->repaint();
        }
        else if (leaf == stat.urec->state)
        {
            const int state = stat.urec->state->getValue();
            updateTransportButtons (state == kCardRec ? kTapeRec : state);
        }
        // Returns for tape leaves as well, so a tape that reports its time can't move the card
        // recorder's bar.
        return;
    }
    const Ctape& tapeNode = *stat.tape;
    if (leaf == tapeNode.title)
    {
        setTapeTitle();
    }
    else if (leaf == tapeNode.state)
    {
        updateTransportButtons (tapeNode.state->getValue());
    }
    else if (leaf == tapeNode.etime)
    {
        recorderBar->setValue (tapeNode.etime->getValue(), juce::dontSendNotification);
    }
    else if (leaf == tapeNode.rtime)
    {
        // The bar's length is elapsed plus remaining time: 60 and 180 give a range of 0 to 240. A
        // negative remaining time selects the fixed wide range, and a sum of zero leaves the range
        // alone, as a slider needs one that isn't empty.
        const int rtime = tapeNode.rtime->getValue();
        const int length = tapeNode.etime->getValue() + rtime;
        if (rtime < 0)
            recorderBar->setRange (0.0, 216000.0, 1.0);
        else if (length > 0)
            recorderBar->setRange (0.0, length, 1.0);
    }
}

// The plain status leaves; true when the record was one of them.
bool MainSection::handleStatusRecord (const Cmessage& record)
{
    Cstate& stat = *consoleRoot->stat;
    const void* leaf = record.pointer;
    // The mounted flag is an input of the tape title, so the title is built again, unless the text
    // box belongs to the card recorder at the moment.
    if (leaf == stat.usbmounted)
    {
        if (! cardMode())
            setTapeTitle();
        return true;
    }
    if (leaf == stat.keysolo)
    {
        updateClearSoloButton();
        return true;
    }
    if (leaf == stat.sendsonfader)
    {
        // The console's switch is followed when remoteEnable is set; otherwise the record is still
        // taken as handled.
        if (consoleRoot->prefs->remoteEnable->getValue() != 0)
            followSendsOnFader();
        return true;
    }
    // A different card can turn cardMode() on or off, so the whole recorder line is loaded again.
    if (leaf == stat.xcardtype)
    {
        updateRecorderSource();
        return true;
    }
    const Curechelper& card = *consoleRoot->urecHelper;
    if (leaf == card.sessionlen || leaf == card.sessionpos)
    {
        if (cardMode() && leaf == card.sessionlen)
        {
            // The added 1 keeps the range from being empty: a length of 0 gives 0 to 1.
            recorderBar->setRange (0.0, card.sessionlen->getValue() + 1, 1.0);
            recorderBar->repaint();
        }
        else if (cardMode())
        {
            updateSessionText();
        }
        return true;
    }
    return false;
}

// Switching on remembers the bus master and then moves the view to suit the selected strip;
// switching off puts the remembered value back.
void MainSection::followSendsOnFader()
{
    Cstate& stat = *consoleRoot->stat;
    Cparam* busmaster = strips::busmasterLeaf();
    if (busmaster == nullptr)
        return;
    if (stat.sendsonfader->getValue() == 0)
    {
        busmaster->setValue (sendsOnFaderBusmaster);
        return;
    }
    // Saved before the writes below, or switching off would restore the value that was set here.
    sendsOnFaderBusmaster = busmaster->getValue();
    const int s = stat.selidx->getValue();
    if (s < Croot::kFirstBus)
    {
        // The channel section shows the strip's sends.
        stat.screenLeaf->setValue (0);
        stat.pages[0]->setValue (5);
    }
    else if (s < Croot::kFirstMatrix)
    {
        // The bus master counts from the first bus: a selection of kFirstBus + 2 sets it to 2. For
        // a matrix or a later strip nothing is changed.
        busmaster->setValue (s - Croot::kFirstBus);
    }
}

//==============================================================================
StatusBlock MainSection::readStatusBlock()
{
    StatusBlock block;
    const Cstate& stat = *consoleRoot->stat;
    // Bits 0 and 1 turn the lamps of ports A and B red, bits 2 and 3 mark the ports as off, and
    // bit 4 is the clock lock. A value of 22 (16 + 4 + 2) means A off, B red and the clock locked.
    const int f = stat.aes50State->getValue();
    for (int p = 0; p < 2; ++p)
    {
        // Off wins over red: the lamp is grey and the text a dash, whatever the port's other bit
        // and device name say.
        const bool off = (f & (4 << p)) != 0;
        block.portLamp[p] = off ? 0xffa0a5ab : (f & (1 << p)) != 0 ? kRed : kGreen;
        const std::string device = (p == 0 ? stat.aes50A : stat.aes50B)->getString();
        block.portText[p] = juce::String (p == 0 ? "A:" : "B:") + (off ? "-" : deviceName (aes50PortNameIndex (device.c_str())));
    }
    block.clockLocked = (f & 16) != 0;
    const Cprefs& prefs = *consoleRoot->prefs;
    const int source = prefs.clocksource->getValue();
    block.clockSource = source >= 0 && source < 4 ? kClockLetters[source] : "";
    block.clockRate = fromUtf8 (prefs.clockrate->valueText());
    const int card = stat.xcardtype->getValue();
    // Type 0 is grey whatever the sync leaf holds; other types show green or red by it.
    block.cardLamp = card == 0 ? 0xff808080 : stat.xcardsync->getValue() != 0 ? kGreen : kRed;
    block.cardText = juce::String ("C:") + (card >= 0 && card < 13 ? kCardLabels[card] : "");
    return block;
}

void MainSection::paintStatusBlock (juce::Graphics& g)
{
    // Read from the tree at each paint, so a repaint is enough to show a changed leaf.
    const StatusBlock block = readStatusBlock();
    for (int p = 0; p < 2; ++p)
    {
        g.setColour (juce::Colour (block.portLamp[p]));
        g.fillRect (10, 280 + 20 * p, 7, 7);
    }
    // A lost lock shows by shape as well as colour: the lamp grows taller and a thick red frame
    // surrounds the clock texts.
    if (block.clockLocked)
    {
        g.setColour (juce::Colour (kGreen));
        g.fillRect (76, 280, 7, 7);
    }
    else
    {
        g.setColour (juce::Colour (kRed));
        g.fillRect (76, 277, 8, 13);
        g.drawRect (73, 274, 63, 19, 3);
    }
    g.setColour (juce::Colour (block.cardLamp));
    g.fillRect (76, 300, 7, 7);

    // The colour set for the last lamp would carry over to the texts, so it is set again here.
    g.setColour (juce::Colour (kText));
    g.setFont (arialFont (14.0f, false));
    const auto left = juce::Justification::centredLeft;
    g.drawText (block.portText[0], 20, 276, 48, 16, left, false);
    g.drawText (block.portText[1], 20, 296, 48, 16, left, false);
    g.drawText (block.clockSource, 86, 276, 12, 16, left, false);
    g.drawText (block.clockRate, 104, 276, 34, 16, left, false);
    g.drawText (block.cardText, 86, 296, 50, 16, left, false);
}
