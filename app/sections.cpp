/*
 * Builds and runs the main panel: one main strip with its curves and pan, and the keys for
 * windows, shows, presets, recorder, solo, talkback, mute groups and strip selection. Clicks
 * mostly write a settings leaf or open a window or pop-up, and the look follows when the change
 * record arrives at handleMessage, which passes some records on to the local, preference and
 * action handlers. selectMainStrip binds the strip-dependent controls to shownStrip.
 * applyCompactMode and resized together decide what is visible. The constructor needs a loaded
 * console tree and registers for records last, once the controls exist.
 */
#include "app/sections.h"

#include "app/apppictures.h"
#include "app/guiscale.h"
#include "app/maincontent.h"
#include "app/modulewindows.h"
#include "link/osccom.h"
#include "mixer/channelrouting.h"
#include "mixer/channelsection.h"
#include "mixer/strips/channelstrip.h"
#include "mixer/strips/namefield.h"
#include "mixer/strips/stripnodes.h"
#include "mixer/strips/stripparts.h"
#include "model/console/caction.h"
#include "model/console/clocal.h"
#include "model/files/channelpreset.h"
#include "model/show/undo.h"
#include "model/console/cconfig.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "routing/monitor/talkbackcontrol.h"
#include "setup/recorder/sdrecorder.h"
#include "setup/recorder/usbrecorder.h"
#include "setup/surface/surfacefeedback.h"
#include "show/library/presetselectors.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/groupselector.h"
#include "widgets/selectors/utilityselector.h"

#include <algorithm>

namespace
{
using Pictures = MainSectionPictures::Key;

// The window buttons that follow their window's open flag, by window state index.
struct WindowFlag
{
    MainSection::WindowButton button;
    int state;
};
// Read at construction for the first look of the keys and in handleMessage for later changes. A
// key that toggles on a click needs a row here, or it would stay lit after its window was closed
// by other means.
constexpr WindowFlag kWindowFlags[] = {
    { MainSection::setupWindow, WindowState::setup },     { MainSection::routingWindow, WindowState::routing },
    { MainSection::showControlWindow, WindowState::showControl }, { MainSection::libraryWindow, WindowState::library },
    { MainSection::monitorWindow, WindowState::monitor }, { MainSection::recorderWindow, WindowState::recorder },
    { MainSection::meterWindow, WindowState::meters },
};

// Null while there is no tree, so callers test the result. The state is used as an array index
// without a range check and must be one of the WindowState values.
Cparam* openFlag (int state)
{
    // The open flag is the leaf called actpage; its readers here take exactly 1 as open.
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->windowStates[static_cast<size_t> (state)]->actpage : nullptr;
}

bool compactMode() { return consoleRoot != nullptr && consoleRoot->guiPrefs->maincompact->getValue() != 0; }

constexpr juce::uint32 kText = 0xffededed, kSelectOff = 0xff111111;
// These continue the bus numbers 0 to 15, so one value from 0 to 17 names a select button, its
// array index and the "local/busmaster" setting alike.
constexpr int kSelectMainLR = 16, kSelectMono = 17;

// The strip that select button (or "local/busmaster" value) v shows.
int stripOfSelect (int v) { return v < 16 ? Croot::kFirstBus + v : v == kSelectMainLR ? Croot::kMainStereo : Croot::kMainMono; }

// The null test matters: a record without a pointer would otherwise match a leaf that does not
// exist.
bool is (const void* pointer, const Cparam* leaf) { return leaf != nullptr && pointer == leaf; }

bool connected()
{
    // The pointer is loaded once, so the null test and the call use the same object.
    const osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

bool talkbackEnabled() { return consoleRoot != nullptr && consoleRoot->config->talk->enable->getValue() != 0; }

// A picture key of the panel: its normal and lit look.
std::unique_ptr<iButton> makeKey (Pictures normal, Pictures lit, bool toggles, juce::Button::Listener& panel)
{
    auto button = std::make_unique<iButton>();
    button->setImages (MainSectionPictures::picture (normal, false), MainSectionPictures::picture (lit, true));
    // Keys that do not toggle keep their state on a click. The panel can then use that state for
    // itself, as it does with the Paste and Undo keys.
    button->setClickingTogglesState (toggles);
    button->addListener (&panel);
    return button;
}

// A text switch of the panel: on colour as given, off in near black.
std::unique_ptr<xButton> makePanelSwitch (const juce::String& text, juce::uint32 on, Cparam* leaf)
{
    auto button = std::make_unique<xButton> (text, juce::Colour (on));
    button->setButtonText (text);
    button->setColour (juce::TextButton::buttonColourId, juce::Colour (kSelectOff));
    button->setColour (juce::TextButton::textColourOnId, juce::Colour (kText));
    // Clear Solo and the select buttons come without a leaf: the panel listens to them and sets
    // their look itself.
    if (leaf != nullptr)
        button->setParam (leaf);
    return button;
}

// An "on" switch over a curve that shows the leaf of another strip from now on; the panel keeps
// its clicks.
void rebindIndicator (xButton& button, Cparam* leaf, juce::Button::Listener& panel)
{
    // The leaf is set first and the listeners are put right after it. The button must not hear its
    // own click, because buttonClicked decides whether the click switches the leaf or opens the
    // matching tab. Removing the panel before adding it leaves one registration however often the
    // strip changes.
    button.setParam (leaf);
    button.removeListener (&button);
    button.removeListener (&panel);
    button.addListener (&panel);
}
} // namespace

//==============================================================================
MainSection::MainSection (MainContentComponent& ownerComponent) : owner (ownerComponent)
{
    setName ("MainSection");
    mainStrip = std::make_unique<ChannelStrip> (owner, 31);
    addAndMakeVisible (*mainStrip);
    // Both switches start without a leaf; selectMainStrip further down binds them to the strip
    // that is shown.
    dynOnButton = StripParts::makeIndicator (nullptr, *this);
    eqOnButton = StripParts::makeIndicator (nullptr, *this);
    panBar = StripParts::makeBar (true);
    addAndMakeVisible (*panBar);

    for (auto* text : { &showText, &recorderText })
    {
        *text = std::make_unique<xTextbox>();
        (*text)->setDisplayOnly();
        (*text)->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff000000));
        (*text)->setColour (juce::TextEditor::textColourId, juce::Colour (kText));
        addAndMakeVisible (**text);
    }
    // resized shows the recorder text, bar and transport keys while the console is connected and
    // the panel is not compact.
    recorderText->setVisible (false);

    // The order counts, because the click code goes by index: 0 and 1 are passed to PresetSelect
    // as its mode, 2 is Copy and 3 is Paste.
    static constexpr Pictures kPresetKeys[] = { MainSectionPictures::save, MainSectionPictures::load, MainSectionPictures::copy, MainSectionPictures::paste };
    for (size_t i = 0; i < presetButtons.size(); ++i)
        addAndMakeVisible (*(presetButtons[i] = makeKey (kPresetKeys[i], kPresetKeys[i], false, *this)));
    // The index of a key is the command number given to runShowControlCommand, and index 2 is the
    // Undo key that follows "undopoint". Reordering the pictures alone would make the keys run the
    // wrong commands.
    static constexpr Pictures kShowKeys[] = { MainSectionPictures::previous, MainSectionPictures::next, MainSectionPictures::undo, MainSectionPictures::go };
    for (size_t i = 0; i < showButtons.size(); ++i)
        addAndMakeVisible (*(showButtons[i] = makeKey (kShowKeys[i], kShowKeys[i], false, *this)));
    // The five keys all start hidden and with the stop picture.
    for (auto& button : transportButtons)
        addChildComponent (*(button = makeKey (MainSectionPictures::stop, MainSectionPictures::stop, false, *this)));

    // The window keys: those of windows toggle with their window.
    struct WindowKey
    {
        WindowButton button;
        Pictures picture;
        bool toggles;
    };
    // The order of the rows is free, since each key is stored under its own enum value. Resize,
    // Assign and Utility open pop-ups instead of windows, so a click does not toggle them.
    static constexpr WindowKey kWindowKeys[] = {
        { routingWindow, MainSectionPictures::routing, true },       { libraryWindow, MainSectionPictures::library, true },
        { showControlWindow, MainSectionPictures::showLocal, true }, { meterWindow, MainSectionPictures::meter, true },
        { resizeWindow, MainSectionPictures::resize, false },        { monitorWindow, MainSectionPictures::monitor, true },
        { assignWindow, MainSectionPictures::assign, false },        { utilityWindow, MainSectionPictures::utility, false },
        { recorderWindow, MainSectionPictures::recorderUsb, true },
    };
    for (const WindowKey& key : kWindowKeys)
        addAndMakeVisible (*(windowButtons[static_cast<size_t> (key.button)] = makeKey (key.picture, key.picture, key.toggles, *this)));
    windowButtons[recorderWindow]->setVisible (false);
    setupButton = std::make_unique<iButton>();
    setupButton->setImages (AppPictures::setupNormal(), AppPictures::setupLit());
    setupButton->setClickingTogglesState (true);
    setupButton->addListener (this);
    addAndMakeVisible (*setupButton);
    // A window may already count as open when the panel is built, so the keys take their first
    // state from the flags. No notification is sent, because that would act like a click and
    // toggle the window.
    for (const WindowFlag& flag : kWindowFlags)
        if (const Cparam* open = openFlag (flag.state))
            getWindowButton (flag.button).setToggleState (open->getValue() == 1, juce::dontSendNotification);

    recorderBar = StripParts::makeBar (false);
    // Display only: the bar shows a position and takes no mouse input.
    recorderBar->setEnabled (false);
    recorderBar->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (StripParts::kAccent));
    recorderBar->setRange (0.0, 216000.0, 1.0);
    addChildComponent (*recorderBar);

    // From here on the tree is used without a null test, so the panel can be built only after the
    // trees have been loaded.
    Cconfig& config = *consoleRoot->config;
    for (int i = 0; i < 6; ++i)
    {
        muteGroupButtons[static_cast<size_t> (i)] = makePanelSwitch (juce::String (i + 1), 0xffff4243, config.muteGroups[static_cast<size_t> (i)]);
        addAndMakeVisible (*muteGroupButtons[static_cast<size_t> (i)]);
    }
    for (int i = 0; i < 2; ++i)
    {
        automixButtons[static_cast<size_t> (i)] = makePanelSwitch (i == 0 ? "X" : "Y", StripParts::kAccent, i == 0 ? config.amixX : config.amixY);
        addAndMakeVisible (*automixButtons[static_cast<size_t> (i)]);
    }
    clearSoloButton = makePanelSwitch ("Clear Solo", 0xfffed641, nullptr);
    clearSoloButton->addListener (this);
    addAndMakeVisible (*clearSoloButton);
    updateClearSoloButton();

    for (int i = 0; i < kSelectButtons; ++i)
    {
        auto& button = selectButtons[static_cast<size_t> (i)];
        // Indices 0 to 15 read "Bus 1" to "Bus 16", 16 is "Main LR" and 17 is "M/C". The bus texts
        // are replaced below where a bus shows its own name.
        button = makePanelSwitch (i < 16 ? "Bus " + juce::String (i + 1) : i == kSelectMainLR ? "Main LR" : "M/C", StripParts::kAccent, nullptr);
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    for (int b = 0; b < 16; ++b)
        refreshSelectText (b);
    for (int i = 0; i < 2; ++i)
    {
        auto& talk = talkButtons[static_cast<size_t> (i)];
        talk = std::make_unique<talkButton> (i == 0 ? "A" : "B", juce::Colour (StripParts::kAccent));
        // The key shows the talk state held in the console tree, not whether it was last clicked.
        // It is added hidden, and applyCompactMode shows it if talkback is enabled.
        const Cparam* state = i == 0 ? consoleRoot->stat->talkA : consoleRoot->stat->talkB;
        talk->setToggleState (state->getValue() != 0, juce::dontSendNotification);
        talk->addListener (this);
        addChildComponent (*talk);
    }

    eqCurve = StripParts::makeEqCurve();
    addAndMakeVisible (*eqCurve);
    dynGraph = std::make_unique<Cdyngraph> (32);
    addAndMakeVisible (*dynGraph);
    // The switches lie over their curves.
    addAndMakeVisible (*eqOnButton);
    addAndMakeVisible (*dynOnButton);

    // The controls now exist, which resized requires because it touches them without null tests.
    // Only afterwards is the strip chosen and the leafless switches bound.
    resized();
    selectMainStrip (strips::busmaster());
    // No strip has been copied yet.
    copySource = -1;
    // The starting point for handleLocalRecord, which lays the panel out again only when the
    // connection differs from this value.
    connectedSeen = connected();
    updateShowControlButton();
    updateRecorderSource();
    showButtons[2]->setToggleState (localTree() != nullptr && localTree()->undopoint->getValue() > 0, juce::dontSendNotification);
    // The key is lit at any scale other than exactly 1.0.
    windowButtons[resizeWindow]->setToggleState (consoleRoot->guiPrefs->guiscale->getFloat() != 1.0f, juce::dontSendNotification);
    applyCompactMode();
    // Last step of the construction: a record may be delivered from now on, and the handlers use
    // the controls without testing them. The callback holds this panel's address, so the
    // registration must end before the panel does.
    registration = recordReceivers().add (RecordReceivers::mainSection, [this] (const Cmessage& record) { handleMessage (record); });
}

MainSection::~MainSection()
{
    // Ended first, so that no record reaches the panel while its controls are being taken down.
    registration.reset();
    setupButton->removeListener (this);
    auto forget = [this] (auto& buttons) {
        for (auto& button : buttons)
            if (button != nullptr)
                button->removeListener (this);
    };
    forget (presetButtons);
    forget (showButtons);
    forget (transportButtons);
    forget (windowButtons);
    forget (selectButtons);
    forget (talkButtons);
    clearSoloButton->removeListener (this);
}

void MainSection::applyCompactMode()
{
    const bool small = compact();
    // Setup, Show Control, Meter, Utility and Recorder are missing here on purpose: in compact
    // mode they stay and form a single column at the left edge, laid out by resized.
    for (WindowButton b : { routingWindow, resizeWindow, libraryWindow, assignWindow, monitorWindow })
        windowButtons[static_cast<size_t> (b)]->setVisible (! small);
    showText->setVisible (! small);
    for (auto& button : showButtons)
        button->setVisible (! small);
    for (auto& button : presetButtons)
        button->setVisible (! small);
    for (auto& button : selectButtons)
        button->setVisible (! small);
    for (auto& button : muteGroupButtons)
        button->setVisible (! small);
    for (auto& button : automixButtons)
        button->setVisible (! small);
    clearSoloButton->setVisible (! small);
    // Two conditions meet here, which is why a change of the talkback enable leaf also runs this
    // method.
    for (auto& talk : talkButtons)
        talk->setVisible (! small && talkbackEnabled());
    // Needed after the visibility changes: Utility and Meter move between the two layouts, and the
    // visibility of the recorder controls is decided in there.
    resized();
    repaint();
}

void MainSection::updateClearSoloButton()
{
    bool lit = false;
    // Lit while at least one solo switch or the key solo is on. Slots of the array may be null and
    // count as off.
    for (const Cparam* solo : consoleRoot->stat->soloSwitches)
        lit = lit || (solo != nullptr && solo->getValue() != 0);
    lit = lit || consoleRoot->stat->keysolo->getValue() != 0;
    clearSoloButton->setToggleState (lit, juce::dontSendNotification);
}

bool MainSection::compact() const { return compactMode(); }

//==============================================================================
void MainSection::selectMainStrip (int v)
{
    // A value outside the buttons is pulled to the nearest one: 20 becomes 17 and shows the M/C
    // strip. The array accesses and stripOfSelect rely on this range.
    v = juce::jlimit (0, kSelectButtons - 1, v);
    shownStrip = stripOfSelect (v);
    // The select buttons act as a radio group through this loop; exactly one is lit afterwards.
    for (int i = 0; i < kSelectButtons; ++i)
        selectButtons[static_cast<size_t> (i)]->setToggleState (i == v, juce::dontSendNotification);

    // A strip may lack a channel, dynamics, EQ or pan. Its switch then gets a null leaf, and the
    // pan bar is disabled and set to 0 so that it does not keep the position of the strip shown
    // before.
    Cchannel* c = strips::channel (shownStrip);
    rebindIndicator (*dynOnButton, c != nullptr && c->dyn != nullptr ? c->dyn->on : nullptr, *this);
    rebindIndicator (*eqOnButton, c != nullptr && c->eq != nullptr ? c->eq->on : nullptr, *this);
    Cparam* pan = c != nullptr && c->mix != nullptr ? c->mix->pan : nullptr;
    panBar->setParam (pan);
    panBar->setEnabled (pan != nullptr);
    if (pan == nullptr)
        panBar->setPosition (0);
    updateEqCurve();
    styleDynGraph();

    mainStrip->setBusMaster (strips::busmaster());
    mainStrip->setChannel (shownStrip);
    mainStrip->repaint();
    mainStrip->resized();
    repaint();
    // The meter still holds levels of the strip just left. It is cleared here and filled again by
    // the next meter set in handleMessage.
    mainStrip->getFader().resetMeters();
}

void MainSection::updateEqCurve()
{
    if (eqCurve != nullptr)
        StripParts::loadEqCurve (*eqCurve, shownStrip, 6, false);
}

void MainSection::styleDynGraph()
{
    const Cchannel* c = strips::channel (shownStrip);
    // Without dynamics the graph keeps its last curve.
    if (c == nullptr || c->dyn == nullptr)
        return;
    StripParts::styleGraph (*dynGraph, c->dyn->on);
    dynGraph->computeDynCurve (shownStrip);
    dynGraph->repaint();
}

// A bus's select button shows the bus's own name while "busselect" is on and the name is set.
void MainSection::refreshSelectText (int bus)
{
    const Cchconfig* config = strips::config (Croot::kFirstBus + bus);
    const bool own = consoleRoot != nullptr && consoleRoot->guiPrefs->busselect->getValue() != 0 && config != nullptr
                     && ! config->name->getString().empty();
    // Names are stored as UTF-8 and need the conversion. The fallback counts from one: bus 3 reads
    // "Bus 4".
    selectButtons[static_cast<size_t> (bus)]->setButtonText (own ? juce::String::fromUTF8 (config->name->getString().c_str())
                                                                 : "Bus " + juce::String (bus + 1));
}

//==============================================================================
bool MainSection::handleMessage (const Cmessage& record)
{
    if (consoleRoot == nullptr)
        return false;
    // Meter sets come first and end here, since they are no leaf changes. Set 5 holds the buses
    // from value 0 and the main LR pair at 24 and 25; set 2 holds the mono level at 24. With Bus 3
    // shown, value 2 of set 5 goes to the fader. Sets that do not concern the shown strip are
    // dropped.
    if (strips::isMeterSet (record))
    {
        mFader& fader = mainStrip->getFader();
        if (record.index == 5 && shownStrip == Croot::kMainStereo)
        {
            fader.setMeterLevel (strips::meterFloat (record, 24), 0);
            fader.setMeterLevel (strips::meterFloat (record, 25), 1);
        }
        else if (record.index == 5 && shownStrip < Croot::kFirstMatrix)
        {
            fader.setMeterLevel (strips::meterFloat (record, shownStrip - Croot::kFirstBus), 0);
        }
        else if (record.index == 2 && shownStrip == Croot::kMainMono)
        {
            fader.setMeterLevel (strips::meterFloat (record, 24), 0);
        }
        return false;
    }
    // Past this point only 'N' records are handled; their pointer is compared with leaves of the
    // tree, and their index is a strip number for the strip nodes.
    if (record.kind != 'N')
        return false;

    const void* leaf = record.pointer;
    const int i = record.index;
    // The open flags are taken out before the switch below, so handlePreferenceRecord sees only
    // the other editor preferences.
    if (record.type == NodeType::EditorPrefs)
        for (const WindowFlag& flag : kWindowFlags)
            if (const Cparam* open = openFlag (flag.state); is (leaf, open))
            {
                getWindowButton (flag.button).setToggleState (open->getValue() == 1, juce::dontSendNotification);
                return false;
            }
    if (record.type == NodeType::Aes50Status || is (leaf, consoleRoot->prefs->clockrate) || is (leaf, consoleRoot->prefs->clocksource))
    {
        repaint();
        return false;
    }
    // The selection moved: the main strip updates itself, and the panel is redrawn because the
    // frame round the strip's curves shows whether it is the selected one.
    if (is (leaf, strips::selidxLeaf()))
    {
        mainStrip->handleMessage (record);
        repaint();
        return false;
    }
    Cstate& stat = *consoleRoot->stat;
    for (int k = 0; k < 2; ++k)
        if (Cparam* talk = k == 0 ? stat.talkA : stat.talkB; is (leaf, talk))
        {
            talkButtons[static_cast<size_t> (k)]->setToggleState (talk->getValue() != 0, juce::dontSendNotification);
            return false;
        }
    // This handler sees the record before the switch does and ends the handling by returning true.
    if (handleStatusRecord (record))
        return false;
    // The talk buttons and their caption both depend on this leaf; applyCompactMode sets the
    // visibility and repaints.
    if (is (leaf, consoleRoot->config->talk->enable))
    {
        applyCompactMode();
        return false;
    }
    switch (record.type)
    {
        case NodeType::StripConfig:
        case NodeType::Equaliser:
            // Any such change to the shown strip binds and draws it afresh, which also clears its
            // meter.
            if (i == shownStrip)
                selectMainStrip (strips::busmaster());
            // This concerns the select buttons, which show the names and colours of all sixteen
            // buses, so it also runs for buses that are not the shown strip.
            if (i >= Croot::kFirstBus && i < Croot::kFirstMatrix)
            {
                const Cchconfig* config = strips::config (i);
                if (config != nullptr && leaf == config->name)
                    refreshSelectText (i - Croot::kFirstBus);
                else if (config != nullptr && leaf == config->color)
                    repaint();
            }
            break;
        case NodeType::Dynamics:
            // The switch itself needs a refresh only when its own leaf changed; other dynamics
            // leaves of the shown strip change just the curve.
            if (is (leaf, dynOnButton->getParam()))
            {
                dynOnButton->refresh();
                styleDynGraph();
            }
            else if (i == shownStrip)
            {
                styleDynGraph();
            }
            break;
        // Not filtered by strip: a band change anywhere reloads the curve of the shown strip.
        case NodeType::EqBand: updateEqCurve(); break;
        case NodeType::Mix:
        case NodeType::Dca:
            if (is (leaf, panBar->getParam()))
                panBar->refresh();
            // The strip gets these records unfiltered, whichever strip they name.
            mainStrip->handleMessage (record);
            break;
        case NodeType::LinkTable:
            // The link symbols between the bus buttons are drawn by paint.
            if (i >= Croot::kFirstBus && i < Croot::kFirstMatrix)
                repaint();
            break;
        case NodeType::MuteGroups:
            for (int g = 0; g < 6; ++g)
                if (xButton& button = *muteGroupButtons[static_cast<size_t> (g)]; is (leaf, button.getParam()))
                {
                    // The refresh must come before the lamp call, which reads the button's new
                    // state. The lamp on the surface is driven only while "remoteEnable" is set.
                    button.refresh();
                    if (consoleRoot->prefs->remoteEnable->getValue() != 0)
                        surfaceSetMuteGroupLed (g, button.getToggleState());
                }
            mainStrip->handleMessage (record);
            break;
        case NodeType::SoloSwitches:
            mainStrip->handleMessage (record);
            updateClearSoloButton();
            break;
        case NodeType::AutomixEnable:
            for (auto& button : automixButtons)
                if (is (leaf, button->getParam()))
                    button->refresh();
            // The frame of the automix box in paint depends on both groups.
            repaint();
            break;
        case NodeType::FxUnit: repaint(); break;
        case NodeType::Recorder: handleRecorderRecord (record); break;
        case NodeType::Show:
            // The current entry, or the entry the line names as it changes (saved, renamed,
            // cleared, pasted into, imported, reported by the console).
            if (is (leaf, consoleRoot->localShow->current) || is (leaf, consoleRoot->consoleShow->current) || showLineReads (leaf))
                updateShowDisplay();
            break;
        case NodeType::ConsolePrefs:
            // The console's own mode matters here only when the editor's preference is 3, the
            // value that follows the console; see showControlCaption.
            if (is (leaf, consoleRoot->prefs->show_control) && consoleRoot->guiPrefs->showControl[0]->getValue() == 3)
                updateShowControlButton();
            else if (is (leaf, consoleRoot->prefs->invertmutes))
                mainStrip->handleMessage (record);
            break;
        case NodeType::Actions: handleActionRecord (record); break;
        case NodeType::EditorLocal: handleLocalRecord (record); break;
        case NodeType::EditorPrefs: handlePreferenceRecord (record); break;
        default: break;
    }
    return false;
}

void MainSection::handleLocalRecord (const Cmessage& record)
{
    Clocal* local = localTree();
    const void* leaf = record.pointer;
    if (local == nullptr)
        return;
    // A click on a select button only writes this leaf. The strip changes here, so a change from
    // elsewhere takes the same path.
    if (is (leaf, local->busmaster))
    {
        selectMainStrip (strips::busmaster());
        return;
    }
    // This leaf works as a trigger. It is put back to 0 before the windows are handled, so that it
    // can be set again later, and a record that finds it at 0 does nothing.
    if (is (leaf, local->setup->closewindows))
    {
        if (local->setup->closewindows->getValue() != 0)
        {
            local->setup->closewindows->setValue (0);
            initialiseWindows();
        }
        return;
    }
    // The three lists (cues, scenes, snippets) of the editor's and the console's show each have a
    // position, and a move in one of the six refreshes the show line.
    const Cscenenode& scenes = *local->scenes;
    for (const Cparam* pos : { scenes.localCueControl->pos, scenes.localSceneControl->pos, scenes.localBitControl->pos, scenes.consoleCueControl->pos,
                               scenes.consoleSceneControl->pos, scenes.consoleBitControl->pos })
        if (is (leaf, pos))
        {
            updateShowDisplay();
            return;
        }
    if (is (leaf, local->setup->network->status) || is (leaf, local->setup->network->sync))
    {
        // The main content component builds the show control and routing modules anew on such a
        // change; the panel shows or hides its recorder controls.
        if (const bool now = connected(); now != connectedSeen)
        {
            // Remembered first, so that further status records of the same connection do not lay
            // the panel out again. The show display is refreshed below in either case.
            connectedSeen = now;
            resized();
            repaint();
        }
        updateShowDisplay();
        return;
    }
    if (is (leaf, local->undopoint))
        showButtons[2]->setToggleState (local->undopoint->getValue() > 0, juce::dontSendNotification);
}

void MainSection::handlePreferenceRecord (const Cmessage& record)
{
    // Called only from handleMessage, which has already tested consoleRoot.
    Clocalprefs& prefs = *consoleRoot->guiPrefs;
    const void* leaf = record.pointer;
    // Each preference has one follower. For the on-top flags the position in the array is the flag
    // number: the third entry gives 2, the flag of the Show Control window.
    if (leaf == prefs.showControl[0])
        updateShowControlButton();
    else if (leaf == prefs.showControl[1])
        updateRecorderSource();
    else if (leaf == prefs.fdrfine)
        mainStrip->handleMessage (record);
    else if (leaf == prefs.busselect)
        for (int b = 0; b < 16; ++b)
            refreshSelectText (b);
    else if (leaf == prefs.maincompact)
        applyCompactMode();
    else if (leaf == prefs.guiscale)
        applyGuiScale();
    else if (const auto flag = std::find (prefs.winontop.begin(), prefs.winontop.end(), leaf); flag != prefs.winontop.end())
        followOnTopFlag (static_cast<int> (flag - prefs.winontop.begin()));
}

void MainSection::handleActionRecord (const Cmessage& record)
{
    // Both actions are one-shot leaves: they are set to 0 again before anything is opened, and the
    // value test makes the record of that reset harmless.
    Caction& action = *consoleRoot->action;
    if (is (record.pointer, action.pastepreset) && action.pastepreset->getValue() != 0)
    {
        // A preset read from a file waits in the buffer: paste it from there.
        action.pastepreset->setValue (0);
        // The source -1 means that no strip was copied. The pop-up points at the Load key, next to
        // which the file was chosen.
        openPopUp (std::make_unique<PasteSelect> (-1), *presetButtons[1]);
    }
    else if (is (record.pointer, action.homescreen) && action.homescreen->getValue() != 0)
    {
        action.homescreen->setValue (0);
        if (ChannelSection* section = owner.getChannelSectionOrNull())
            section->getTabBar().setCurrentTabIndex (ChannelRecordTargets::mixerTab, true);
    }
}

//==============================================================================
void MainSection::resized()
{
    const int w = getWidth();
    // Compact mode gathers the remaining keys in the column at x 10, at y 6, 58, 110, 162 and 214.
    // Hidden controls still get their full-size places, so they are right when they return.
    const bool small = compact();
    const bool online = connected();
    setupButton->setBounds (10, 6, 36, 36);
    auto place = [this] (WindowButton b, int x, int y) { windowButtons[static_cast<size_t> (b)]->setBounds (x, y, 36, 36); };
    place (routingWindow, 55, 6);
    place (resizeWindow, 145, 6);
    place (libraryWindow, 10, 58);
    place (assignWindow, 55, 58);
    place (monitorWindow, 100, 58);
    // In compact mode this takes the place of the Library key, which is hidden then.
    place (utilityWindow, small ? 10 : 145, 58);
    place (showControlWindow, 10, 110);
    // In compact mode the key moves from the top row to the place of the Save key, which is hidden
    // then. Showing that key in compact mode would make the two overlap.
    place (meterWindow, small ? 10 : 100, small ? 162 : 6);
    place (recorderWindow, 10, 214);
    // Unlike the other recorder controls, the key also shows in compact mode; it depends on the
    // connection alone.
    windowButtons[recorderWindow]->setVisible (online);
    showText->setBounds (55, 110, 126, 19);
    showButtons[0]->setBounds (55, 132, 20, 20);
    showButtons[1]->setBounds (80, 132, 20, 20);
    showButtons[2]->setBounds (105, 132, 35, 20);
    showButtons[3]->setBounds (145, 132, 35, 20);
    // A pitch of 45 puts the four keys at x 10, 55, 100 and 145, in line with the window keys
    // above.
    for (int k = 0; k < 4; ++k)
        presetButtons[static_cast<size_t> (k)]->setBounds (10 + 45 * k, 162, 36, 36);
    recorderText->setBounds (55, 214, 126, 19);
    recorderBar->setBounds (55, 232, 126, 6);
    recorderText->setVisible (online && ! small);
    recorderBar->setVisible (online && ! small);
    for (int j = 0; j < 5; ++j)
    {
        transportButtons[static_cast<size_t> (j)]->setBounds (59 + 25 * j, 240, 20, 20);
        transportButtons[static_cast<size_t> (j)]->setVisible (online && ! small);
    }
    // The switch covers its curve exactly, so a click on the curve reaches the switch, which was
    // added later and lies on top.
    eqCurve->setBounds (w - 46, 273, 43, 22);
    eqOnButton->setBounds (w - 46, 273, 43, 22);
    dynOnButton->setBounds (w - 46, 297, 43, 22);
    dynGraph->setBounds (w - 46, 297, 39, 22);
    panBar->setBounds (w - 46, 321, 43, 19);
    // The strip and its curves are measured from the right edge, while the keys are measured from
    // the left.
    mainStrip->setBounds (w - 48, 340, 47, ChannelStrip::kHeight);
    selectButtons[kSelectMainLR]->setBounds (12, 404, 68, 26);
    selectButtons[kSelectMono]->setBounds (82, 404, 47, 26);
    // One row for each bus pair, odd numbers at the left. For k = 2 the buttons 4 and 5, "Bus 5"
    // and "Bus 6", lie at y 494.
    for (int k = 0; k < 8; ++k)
    {
        selectButtons[static_cast<size_t> (2 * k)]->setBounds (12, 434 + 30 * k, 47, 26);
        selectButtons[static_cast<size_t> (2 * k + 1)]->setBounds (82, 434 + 30 * k, 47, 26);
    }
    automixButtons[0]->setBounds (12, 321, 20, 20);
    automixButtons[1]->setBounds (110, 321, 20, 20);
    clearSoloButton->setBounds (12, 374, 68, 24);
    talkButtons[0]->setBounds (82, 374, 22, 24);
    talkButtons[1]->setBounds (107, 374, 22, 24);
    for (int i = 0; i < 6; ++i)
        muteGroupButtons[static_cast<size_t> (i)]->setBounds (5 + 22 * i, 690, 20, 20);
    // The curve is worked out again after a layout, and left alone while the graph has no width.
    if (dynGraph->getWidth() > 0)
        styleDynGraph();
}

// Online the console clears its solos; offline the editor switches them off itself (its own
// copy of the console follows from these changes).
void MainSection::clearSolo()
{
    if (connected())
    {
        // The request is written to the tree and sent directly. The link is loaded again and
        // tested, since it may have gone after the check above.
        Cparam* clear = consoleRoot->action->clearsolo;
        clear->setValue (1);
        if (osc::OscCom* com = oscCom.load())
            com->sendNode (*clear);
        // The solo switches are not touched while online; the lamp goes out when their records
        // arrive.
        return;
    }
    for (Cparam* solo : consoleRoot->stat->soloSwitches)
        if (solo != nullptr)
            solo->setValue (0);
    consoleRoot->stat->keysolo->setValue (0);
}

void MainSection::openPopUp (std::unique_ptr<juce::Component> content, juce::Component& target)
{
    // The box takes ownership of the content and deletes itself when dismissed, and the call
    // returns at once. Without a parent component the target area has to be in screen coordinates.
    juce::CallOutBox::launchAsynchronously (std::move (content), target.getScreenBounds(), nullptr);
}

bool MainSection::windowButtonClicked (juce::Button* button)
{
    // For a toggling key this is the state after the click: true asks for the window to be opened,
    // false for it to be closed.
    const bool on = button->getToggleState();
    // The keys of windows; the modal components come back in front of the window.
    struct Toggle
    {
        WindowButton key;
        void (*toggle) (bool);
    };
    static constexpr Toggle kToggles[] = { { setupWindow, toggleSetupWindow },         { routingWindow, toggleRoutingWindow },
                                           { meterWindow, toggleMeterWindow },         { libraryWindow, toggleLibraryWindow },
                                           { monitorWindow, toggleMonitorWindow },     { showControlWindow, toggleShowControlWindow } };
    for (const Toggle& t : kToggles)
        if (button == &getWindowButton (t.key))
        {
            t.toggle (on);
            juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
            return true;
        }
    if (button == windowButtons[recorderWindow].get())
    {
        // The click has already lit the key, so it is put out again when there is no connection
        // and no window opens.
        if (connected())
            toggleRecorderWindow (on);
        else
            button->setToggleState (false, juce::dontSendNotification);
    }
    else if (button == windowButtons[resizeWindow].get())
    {
        openPopUp (std::make_unique<GuiScaleSelect> (owner), *button);
    }
    else if (button == windowButtons[assignWindow].get())
    {
        openPopUp (std::make_unique<AssignSelect> (&owner), *button);
    }
    else if (button == windowButtons[utilityWindow].get())
    {
        openPopUp (std::make_unique<UtilitySelect> (&owner), *button);
    }
    else
    {
        return false;
    }
    return true;
}

// The seven channel-scope switches: only the part of the channel section's tab (Channel ... Main),
// or all of them for the Mixer and effects tabs.
void MainSection::setChannelScope()
{
    Clocal* local = localTree();
    if (local == nullptr)
        return;
    ChannelSection* section = owner.getChannelSectionOrNull();
    // Without a channel section the tab counts as 0, which selects all the scopes.
    const int t = section != nullptr ? section->getTabBar().getCurrentTabIndex() : 0;
    const bool one = t >= 1 && t <= 7;
    // All are cleared first, then the wanted ones set. Tab 3 leaves only scope 2 on; tab 0, or one
    // above 7, sets all seven.
    for (Cparam* scope : local->lib->bchnscope)
        scope->setValue (0);
    for (int k = 0; k < 7; ++k)
        if (! one || k == t - 1)
            local->lib->bchnscope[static_cast<size_t> (k)]->setValue (1);
}

bool MainSection::presetButtonClicked (juce::Button* button)
{
    iButton& paste = *presetButtons[3];
    // Save is mode 0 and Load is mode 1.
    for (int mode = 0; mode < 2; ++mode)
        if (button == presetButtons[static_cast<size_t> (mode)].get())
        {
            setChannelScope();
            openPopUp (std::make_unique<PresetSelect> (mode), *button);
            // Opening either pop-up ends a pending Copy: Paste goes dark and ignores clicks until
            // the next Copy.
            paste.setToggleState (false, juce::dontSendNotification);
            copySource = -1;
            return true;
        }
    if (button == presetButtons[2].get())
    {
        // The text is built at the moment of the copy, from the selected strip, which need not be
        // the one the panel shows. Its number is kept so that the paste pop-up knows the source.
        buildChannelPresetText();
        copySource = strips::selectedStrip();
        // The lit state doubles as the mark that there is something to paste. That works because
        // the key does not toggle on a click.
        paste.setToggleState (true, juce::dontSendNotification);
        return true;
    }
    if (button == &paste)
    {
        // Nothing to paste before a Copy.
        if (paste.getToggleState())
        {
            setChannelScope();
            openPopUp (std::make_unique<PasteSelect> (copySource), paste);
        }
        // An unlit Paste also counts as handled, so the search for the button ends here.
        return true;
    }
    return false;
}

bool MainSection::lineButtonClicked (juce::Button* button)
{
    for (int k = 0; k < 4; ++k)
        if (button == showButtons[static_cast<size_t> (k)].get())
        {
            runShowControlCommand (k);
            return true;
        }
    for (int j = 0; j < 5; ++j)
        if (button == transportButtons[static_cast<size_t> (j)].get())
        {
            // The recorder type is looked up at the click, since the same five keys serve both; j
            // names the transport command for either.
            if (cardMode())
                sdRecorderTransport (j);
            else
                tapeTransport (j);
            return true;
        }
    return false;
}

void MainSection::buttonClicked (juce::Button* button)
{
    // Each helper returns true once it has recognised the button, and the chain stops there.
    if (windowButtonClicked (button) || presetButtonClicked (button) || lineButtonClicked (button))
        return;
    if (button == clearSoloButton.get())
    {
        clearSolo();
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (button == talkButtons[static_cast<size_t> (k)].get())
        {
            // Passes on whether the key is held down, not its toggle state.
            handleTalkButton (k, button->isDown());
            return;
        }
    // These clicks have two meanings: a switching click turns the EQ or dynamics of the shown
    // strip on or off, any other opens the matching tab and selects the strip, so that the tab is
    // about it.
    if (button == eqOnButton.get() || button == dynOnButton.get())
    {
        auto* on = static_cast<xButton*> (button);
        if (isSwitchingClick())
        {
            on->toggleParam();
            return;
        }
        if (ChannelSection* section = owner.getChannelSectionOrNull())
            section->getTabBar().setCurrentTabIndex (on == eqOnButton.get() ? ChannelRecordTargets::eqTab : ChannelRecordTargets::dynTab, true);
        if (Cparam* selidx = strips::selidxLeaf())
            selidx->setValue (shownStrip);
        return;
    }
    for (int v = 0; v < kSelectButtons; ++v)
    {
        if (button != selectButtons[static_cast<size_t> (v)].get())
            continue;
        // The selection moves with the main strip only while the main strip shows it.
        if (Cparam* selidx = strips::selidxLeaf(); selidx != nullptr && selidx->getValue() == shownStrip)
            selidx->setValue (stripOfSelect (v));
        // Clicking the bus already shown goes back to the main strip: at 4, a click on "Bus 5"
        // writes 16, while one on "Bus 6" writes 5. Main LR clicked while it is shown stays at 16.
        if (Cparam* busmaster = strips::busmasterLeaf())
            busmaster->setValue (busmaster->getValue() == v ? kSelectMainLR : v);
        return;
    }
}

namespace
{
// The show-control caption: the mode of the first "show_control" preference, the console's own
// mode for the console's show.
juce::String showControlCaption()
{
    int m = consoleRoot->guiPrefs->showControl[0]->getValue();
    // With the preference at 3 and the console at 1 the caption reads "Scenes". Modes other than 0
    // and 1 read "Snippet".
    if (m > 2)
        m = consoleRoot->prefs->show_control->getValue();
    return m == 0 ? "Cues" : m == 1 ? "Scenes" : "Snippet";
}
} // namespace

void MainSection::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (juce::Colour (0xff2f2f2f));
    g.setColour (juce::Colour (0xff8a8a8a));
    g.fillRect (0, 0, 2, getHeight());

    // The box behind the main strip's curves and pan, framed while the strip is the selected one.
    const bool selected = strips::selectedStrip() == shownStrip;
    g.setColour (juce::Colour (selected ? 0xff3e3e3e : 0xff212121));
    g.fillRect (w - 47, 272, 45, 72);
    if (selected)
    {
        g.setColour (juce::Colour (StripParts::kAccent));
        g.drawRect (w - 48, 271, 47, 73, 1);
    }

    const bool online = connected();
    // One line that may be squeezed to 80 % of its width before it is cut short.
    auto caption = [&g] (const juce::String& text, int x, int y, int width) { g.drawFittedText (text, x, y, width, 16, juce::Justification::centred, 1, 0.8f); };
    g.setColour (juce::Colour (kText));
    g.setFont (arialFont (12.0f, false));
    // Compact mode draws only the captions of the keys it keeps and leaves the rest of the panel
    // blank.
    if (compact())
    {
        caption ("Setup", 8, 40, 40);
        caption ("Utility", 8, 92, 40);
        caption (showControlCaption(), 6, 144, 44);
        caption ("Meter", 8, 196, 40);
        if (online)
            caption ("Recorder", 6, 248, 44);
        return;
    }

    // The status block's frame; its contents come last.
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (7, 274, 128, 38);
    g.setColour (juce::Colour (0xff4b4b4b));
    g.drawRect (6, 273, 130, 40, 1);
    g.fillRect (7, 293, 128, 1);
    g.fillRect (72, 274, 1, 40);

    // The automix box, framed in blue while a group is enabled.
    const Cconfig& config = *consoleRoot->config;
    const bool automix = config.amixX->getValue() != 0 || config.amixY->getValue() != 0;
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (7, 317, 128, 28);
    g.setColour (juce::Colour (automix ? StripParts::kAccent : 0xff4b4b4b));
    g.drawRect (6, 316, 130, 30, 1);

    g.setColour (juce::Colour (kText));
    g.setFont (arialFont (14.0f, true));
    g.drawText ("Auto Mix", 20, 322, 100, 18, juce::Justification::centred, false);
    g.drawText ("Mute Groups", 5, 672, 132, 18, juce::Justification::centred, false);
    g.drawText ("Select", 12, 347, 70, 20, juce::Justification::centred, false);
    g.fillRect (4, 356, 20, 2);
    g.fillRect (w - 119, 356, 70, 2);

    g.setFont (arialFont (12.0f, false));
    static const char* const kRows[3][4] = { { "Setup", "Routing", "Meter", "Resize" },
                                             { "Library", "Assign", "Monitor", "Utility" },
                                             { "Save", "Load", "Copy", "Paste" } };
    // A caption starts 34 below the top of its keys: rows at 6, 58 and 162 give 40, 92 and 196.
    // The tops in resized and these numbers have to be changed together.
    static constexpr int kRowY[3] = { 40, 92, 196 };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            caption (kRows[r][c], 8 + 45 * c, kRowY[r], 36);
    caption (showControlCaption(), 6, 144, 44);
    if (online)
        caption ("Recorder", 6, 248, 44);
    if (talkbackEnabled())
        g.drawText ("Talkback", 82, 359, 45, 16, juce::Justification::centred, false);

    // Each pair row's scribble colours beside its buttons, and the link of a linked pair.
    static constexpr juce::uint32 kColours[] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
    const juce::Image link = MainSectionPictures::linkSymbol();
    for (int k = 0; k < 8; ++k)
    {
        // The bar is 20 high beside a button of 26, so it starts 3 below the button's top at 434 +
        // 30 * k.
        const int y = 437 + 30 * k;
        // The mask keeps the index within the eight colours: a colour number of 9 uses entry 1.
        g.setColour (juce::Colour (kColours[strips::colourOf (Croot::kFirstBus + 2 * k) & 7]));
        g.fillRect (7, y, 3, 20);
        g.setColour (juce::Colour (kColours[strips::colourOf (Croot::kFirstBus + 2 * k + 1) & 7]));
        g.fillRect (w - 57, y, 3, 20);
        // The link is asked of the first bus of the pair only.
        if (strips::valueOf (strips::linkLeafOf (Croot::kFirstBus + 2 * k)) != 0)
            g.drawImageAt (link, 58, y - 2);
    }
    paintStatusBlock (g);
}
