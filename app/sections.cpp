#include "app/sections.h"

#include "app/apppictures.h"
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
#include "model/console/cconfig.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "routing/monitor/talkbackcontrol.h"
#include "setup/surface/surfacefeedback.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"
#include "widgets/look/widgetfonts.h"

namespace
{
constexpr int kSetupWindowState = 1;

Cparam* setupOpenFlag()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->windowStates[kSetupWindowState]->actpage : nullptr;
}

bool compactMode() { return consoleRoot != nullptr && consoleRoot->guiPrefs->maincompact->getValue() != 0; }

constexpr juce::uint32 kText = 0xffededed, kSelectOff = 0xff111111;
constexpr int kSelectMainLR = 16, kSelectMono = 17;

// The strip that select button (or "local/busmaster" value) v shows.
int stripOfSelect (int v) { return v < 16 ? Croot::kFirstBus + v : v == kSelectMainLR ? Croot::kMainStereo : Croot::kMainMono; }

bool is (const void* pointer, const Cparam* leaf) { return leaf != nullptr && pointer == leaf; }

bool connected()
{
    const osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

bool talkbackEnabled() { return consoleRoot != nullptr && consoleRoot->config->talk->enable->getValue() != 0; }

// A text switch of the panel: on colour as given, off in near black.
std::unique_ptr<xButton> makePanelSwitch (const juce::String& text, juce::uint32 on, Cparam* leaf)
{
    auto button = std::make_unique<xButton> (text, juce::Colour (on));
    button->setButtonText (text);
    button->setColour (juce::TextButton::buttonColourId, juce::Colour (kSelectOff));
    button->setColour (juce::TextButton::textColourOnId, juce::Colour (kText));
    if (leaf != nullptr)
        button->setParam (leaf);
    return button;
}

// An "on" switch over a curve that shows the leaf of another strip from now on; the panel keeps
// its clicks.
void rebindIndicator (xButton& button, Cparam* leaf, juce::Button::Listener& panel)
{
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
    dynOnButton = StripParts::makeIndicator (nullptr, *this);
    eqOnButton = StripParts::makeIndicator (nullptr, *this);
    panBar = StripParts::makeBar (true);
    addAndMakeVisible (*panBar);

    setupButton = std::make_unique<iButton>();
    setupButton->setImages (AppPictures::setupNormal(), AppPictures::setupLit());
    setupButton->setClickingTogglesState (true);
    setupButton->addListener (this);
    if (Cparam* flag = setupOpenFlag())
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
    addAndMakeVisible (*setupButton);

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

    resized();
    selectMainStrip (strips::busmaster());
    applyCompactMode();
    registration = recordReceivers().add (RecordReceivers::mainSection, [this] (const Cmessage& record) { handleMessage (record); });
}

MainSection::~MainSection()
{
    registration.reset();
    setupButton->removeListener (this);
    for (auto& button : selectButtons)
        button->removeListener (this);
    clearSoloButton->removeListener (this);
    for (auto& talk : talkButtons)
        talk->removeListener (this);
}

void MainSection::applyCompactMode()
{
    const bool small = compact();
    for (auto& button : selectButtons)
        button->setVisible (! small);
    for (auto& button : muteGroupButtons)
        button->setVisible (! small);
    for (auto& button : automixButtons)
        button->setVisible (! small);
    clearSoloButton->setVisible (! small);
    for (auto& talk : talkButtons)
        talk->setVisible (! small && talkbackEnabled());
    resized();
    repaint();
}

void MainSection::updateClearSoloButton()
{
    bool lit = false;
    for (const Cparam* solo : consoleRoot->stat->soloSwitches)
        lit = lit || (solo != nullptr && solo->getValue() != 0);
    lit = lit || consoleRoot->stat->keysolo->getValue() != 0;
    clearSoloButton->setToggleState (lit, juce::dontSendNotification);
}

bool MainSection::compact() const { return compactMode(); }

//==============================================================================
void MainSection::selectMainStrip (int v)
{
    v = juce::jlimit (0, kSelectButtons - 1, v);
    shownStrip = stripOfSelect (v);
    for (int i = 0; i < kSelectButtons; ++i)
        selectButtons[static_cast<size_t> (i)]->setToggleState (i == v, juce::dontSendNotification);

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
    selectButtons[static_cast<size_t> (bus)]->setButtonText (own ? juce::String::fromUTF8 (config->name->getString().c_str())
                                                                 : "Bus " + juce::String (bus + 1));
}

//==============================================================================
bool MainSection::handleMessage (const Cmessage& record)
{
    if (consoleRoot == nullptr)
        return false;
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
    if (record.kind != 'N')
        return false;

    const void* leaf = record.pointer;
    const int i = record.index;
    if (Cparam* flag = setupOpenFlag(); is (leaf, flag))
    {
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
        return false;
    }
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
    if (is (leaf, stat.keysolo))
    {
        updateClearSoloButton();
        return false;
    }
    if (is (leaf, consoleRoot->config->talk->enable))
    {
        applyCompactMode();
        return false;
    }
    switch (record.type)
    {
        case NodeType::StripConfig:
        case NodeType::Equaliser:
            if (i == shownStrip)
                selectMainStrip (strips::busmaster());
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
        case NodeType::EqBand: updateEqCurve(); break;
        case NodeType::Mix:
        case NodeType::Dca:
            if (is (leaf, panBar->getParam()))
                panBar->refresh();
            mainStrip->handleMessage (record);
            break;
        case NodeType::LinkTable:
            if (i >= Croot::kFirstBus && i < Croot::kFirstMatrix)
                repaint();
            break;
        case NodeType::MuteGroups:
            for (int g = 0; g < 6; ++g)
                if (xButton& button = *muteGroupButtons[static_cast<size_t> (g)]; is (leaf, button.getParam()))
                {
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
            repaint();
            break;
        case NodeType::ConsolePrefs:
            if (is (leaf, consoleRoot->prefs->invertmutes))
                mainStrip->handleMessage (record);
            break;
        case NodeType::EditorLocal:
            if (is (leaf, strips::busmasterLeaf()))
                selectMainStrip (strips::busmaster());
            break;
        case NodeType::EditorPrefs:
        {
            Clocalprefs& prefs = *consoleRoot->guiPrefs;
            if (leaf == prefs.fdrfine)
                mainStrip->handleMessage (record);
            else if (leaf == prefs.busselect)
                for (int b = 0; b < 16; ++b)
                    refreshSelectText (b);
            else if (leaf == prefs.maincompact)
                applyCompactMode();
            break;
        }
        default: break;
    }
    return false;
}

//==============================================================================
void MainSection::resized()
{
    const int w = getWidth();
    setupButton->setBounds (10, 6, 36, 36);
    eqCurve->setBounds (w - 46, 273, 43, 22);
    eqOnButton->setBounds (w - 46, 273, 43, 22);
    dynOnButton->setBounds (w - 46, 297, 43, 22);
    dynGraph->setBounds (w - 46, 297, 39, 22);
    panBar->setBounds (w - 46, 321, 43, 19);
    mainStrip->setBounds (w - 48, 340, 47, ChannelStrip::kHeight);
    selectButtons[kSelectMainLR]->setBounds (12, 404, 68, 26);
    selectButtons[kSelectMono]->setBounds (82, 404, 47, 26);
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
    if (dynGraph->getWidth() > 0)
        styleDynGraph();
}

// Online the console clears its solos; offline the editor switches them off itself (its own
// copy of the console follows from these changes).
void MainSection::clearSolo()
{
    if (connected())
    {
        Cparam* clear = consoleRoot->action->clearsolo;
        clear->setValue (1);
        if (osc::OscCom* com = oscCom.load())
            com->sendNode (*clear);
        return;
    }
    for (Cparam* solo : consoleRoot->stat->soloSwitches)
        if (solo != nullptr)
            solo->setValue (0);
    consoleRoot->stat->keysolo->setValue (0);
}

void MainSection::buttonClicked (juce::Button* button)
{
    if (button == setupButton.get())
    {
        toggleSetupWindow (setupButton->getToggleState());
        juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
        return;
    }
    if (button == clearSoloButton.get())
    {
        clearSolo();
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (button == talkButtons[static_cast<size_t> (k)].get())
        {
            handleTalkButton (k, button->isDown());
            return;
        }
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
        if (Cparam* busmaster = strips::busmasterLeaf())
            busmaster->setValue (busmaster->getValue() == v ? kSelectMainLR : v);
        return;
    }
}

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

    g.setColour (juce::Colour (kText));
    g.setFont (arialFont (12.0f, false));
    const bool small = compact();
    const juce::Rectangle<int> caption = small ? juce::Rectangle<int> (8, 40, 40, 16) : juce::Rectangle<int> (8, 40, 36, 16);
    g.drawText ("Setup", caption, juce::Justification::centred, false);
    if (small)
        return;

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
    if (talkbackEnabled())
    {
        g.setFont (arialFont (12.0f, false));
        g.drawText ("Talkback", 82, 359, 45, 16, juce::Justification::centred, false);
    }
    // Each pair row's scribble colours beside its buttons.
    static constexpr juce::uint32 kColours[] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
    for (int k = 0; k < 8; ++k)
    {
        const int y = 437 + 30 * k;
        g.setColour (juce::Colour (kColours[strips::colourOf (Croot::kFirstBus + 2 * k) & 7]));
        g.fillRect (7, y, 3, 20);
        g.setColour (juce::Colour (kColours[strips::colourOf (Croot::kFirstBus + 2 * k + 1) & 7]));
        g.fillRect (w - 57, y, 3, 20);
    }
}
