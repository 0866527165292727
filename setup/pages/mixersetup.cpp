/*
 * Shows console preferences and link settings, sends the ones the page is responsible for, and
 * carries out the console-wide actions: setting the clock and initialising the mixer, show data or
 * libraries. User input goes through callbacks that send a leaf or a command, while change records
 * only refresh the controls bound to their node. Initialising a connected mixer takes two stages:
 * the command goes out at once, and a timer later starts a synchronisation that fetches the
 * console's new state. Clock ticks repaint just the date line.
 */
#include "setup/pages/mixersetup.h"

#include "link/consolelink.h"
#include "link/sync.h"
#include "model/console/caction.h"
#include "model/console/cconfig.h"
#include "model/console/clocal.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/startup.h"
#include "model/seams/dialogs.h"
#include "model/show/showops.h"
#include "model/show/undo.h"
#include "setup/pages/setuptitles.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cstdio>

namespace
{
using juce::Colour;

const char* const kSampleRates[] = { "48 kHz", "44.1 kHz" };
const char* const kClockSources[] = { "Internal", "AES50 A", "AES50 B", "Exp. Card" };
const char* const kShowModes[] = { "Cues", "Scenes", "Snippets" };
const char* const kPanning[] = { "LR + Mono", "LCR enable" };

// Text and top left corner of one check box. The table shares its index with the leaves in
// bindControls, so both must keep the same order.
struct BoxRow
{
    const char* label;
    int x, y;
};
// In the order of MixerSetup::Box.
const BoxRow kBoxes[MixerSetup::boxCount] = {
    { "Scene Go Next", 220, 30 },        { "Safe Main Levels", 220, 50 },       { "12h Clock Mode", 220, 70 },
    { "Hard Mutes", 220, 130 },          { "DCA Groups", 220, 150 },            { "Channel ON buttons", 220, 170 },
    { "HA Config", 220, 230 },           { "EQ", 220, 250 },                    { "Dyn", 220, 270 },
    { "Fader, Mute", 220, 290 },         { "M/C depends on Main LR", 220, 312 }, { "General", 420, 30 },
    { "Overwrite/Delete", 420, 50 },     { "Scene/Preset Load", 420, 70 },      { "Select follows Bank", 420, 130 },
    { "Auto Select", 420, 150 },
};
// The boxes of console preferences that the page itself sends when the user clicks them.
constexpr MixerSetup::Box kSentBoxes[] = { MixerSetup::sceneAdvance, MixerSetup::safeMainLevels, MixerSetup::clockMode,
                                          MixerSetup::hardMutes,    MixerSetup::dcaMutes,       MixerSetup::invertMutes };

const SetupTitle kTitles[] = {
    { "Sample Rate", 40, 6, 160 },       { "Synchronization", 40, 66, 160 },         { "Show Control", 40, 176, 200 },
    { "Panning Mode", 40, 266, 200 },    { "General Prefs", 220, 6, 200 },           { "Mute System", 220, 106, 200 },
    { "Link Preferences", 220, 206, 200 }, { "Confirm Pop-Ups (Edit)", 420, 6, 200 }, { "View Preferences (Edit)", 420, 106, 200 },
    { "Initialize Settings (Edit)", 420, 186, 240 }, { "Time and Date", 420, 266, 160 },
};

// The confirmation for one entry of the "Initialize..." chooser, found by item id less 1.
struct Question
{
    const char* title;
    const char* message;
};
const Question kQuestions[3] = {
    { "Do you really want to initialize ALL settings?", "(UNDO will restore current settings)" },
    { "Do you really want to initialize ALL show data?", "(Cues, scenes and snippets will be deleted)" },
    { "Do you want to restore all factory presets?", "(this will completely overwrite your library)" },
};

// Null while there is no console tree; the callers test for it.
Cprefs* prefs() { return consoleRoot != nullptr ? consoleRoot->prefs : nullptr; }

// A null leaf is ignored, so a click on a box that was never bound sends nothing.
void send (Cparam* leaf)
{
    if (leaf != nullptr)
        consoleLinkSendNode (*leaf);
}
} // namespace

// The time comes from a replaceable function, which both the date line and the clock command use,
// so the two agree on the time source.
MixerSetup::MixerSetup()
    : sampleRate (true, kSampleRates, 2, 20, Colour (WidgetColours::text)),
      clockSource (true, kClockSources, 4, 20, Colour (WidgetColours::text)),
      showControl (true, kShowModes, 3, 20, Colour (WidgetColours::text)),
      panning (true, kPanning, 2, 20, Colour (WidgetColours::text)),
      syncButton ("Sync Mixer", Colour (WidgetColours::accent)),
      now ([] { return juce::Time::getCurrentTime(); })
{
    // Every box must exist before bindControls gives it a leaf.
    for (int b = 0; b < boxCount; ++b)
        boxes[static_cast<size_t> (b)] = std::make_unique<tButton> (kBoxes[b].label);
    bindControls();

    sampleRate.setCallback ([] (int index) {
        if (consoleRoot == nullptr)
            return;
        // The console changes its rate on this command; "clockrate" only follows in the tree.
        Cparam* command = consoleRoot->action->setsrate;
        // The command counts from 1, the group from 0: "48 kHz" sends 1 and "44.1 kHz" sends 2.
        command->setValue (index + 1);
        send (command);
    });
    // The index is not needed, since the leaf itself is sent with the value it holds.
    clockSource.setCallback ([] (int) {
        if (Cprefs* p = prefs())
            send (p->clocksource);
    });
    showControl.setCallback ([] (int) {
        if (Cprefs* p = prefs())
            send (p->show_control);
    });
    // The user's clicks on the six console preferences are sent; the records of a report are not.
    for (Box b : kSentBoxes)
    {
        tButton* box = boxes[static_cast<size_t> (b)].get();
        // The leaf is looked up at the click, not stored. The raw box pointer holds because the
        // handler belongs to the box itself.
        box->onClick = [box] { send (box->getParam()); };
    }

    for (rButton* group : { &sampleRate, &clockSource, &showControl, &panning })
        addAndMakeVisible (group);
    for (auto& box : boxes)
        addAndMakeVisible (*box);
    // With no item selected the chooser shows this text and so works like a menu button;
    // comboBoxChanged clears the selection after each choice.
    initialise.setTextWhenNothingSelected ("Initialize...");
    initialise.addItem ("Mixer", initMixer);
    initialise.addItem ("Show Data", initShowData);
    initialise.addItem ("Libraries", initLibraries);
    initialise.addListener (this);
    addAndMakeVisible (initialise);
    syncButton.addListener (this);
    addAndMakeVisible (syncButton);
}

MixerSetup::~MixerSetup()
{
    initialise.removeListener (this);
    syncButton.removeListener (this);
}

void MixerSetup::bindControls()
{
    Cprefs* p = prefs();
    if (p == nullptr)
        return;
    // Entries 6 to 10 of the box table and the panning group take their leaves from this node, the
    // other controls from the preferences.
    Cconfig* config = consoleRoot->config;
    sampleRate.setParam (p->clockrate);
    clockSource.setParam (p->clocksource);
    showControl.setParam (p->show_control);
    panning.setParam (config->monoMode);
    Cparam* const leaves[boxCount] = { p->scene_advance, p->safe_masterlevels, p->clockmode,        p->hardmute,
                                       p->dcamute,       p->invertmutes,       config->linkHadly,   config->linkEq,
                                       config->linkDyn,  config->linkFdrmute,  config->monoLink,    p->confirm_general,
                                       p->confirm_overwrite, p->confirm_sceneload, p->selfollowsbank, p->autosel };
    // Pairs by position: leaves[b] must be the setting that the label in kBoxes[b] names, or a
    // click would change a different one.
    for (int b = 0; b < boxCount; ++b)
        boxes[static_cast<size_t> (b)]->setParam (leaves[b]);
}

bool MixerSetup::handleMessage (const Cmessage& record)
{
    if (isTick (record))
    {
        // Same rectangle as the date text in paint; if one moves, the other must follow, or the
        // clock leaves stale pixels.
        repaint (420, 250, 180, 30); // the date line
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    const auto* node = static_cast<const Cnode*> (record.pointer);
    // These three node types cover the bound leaves; other records are dropped before the controls
    // are searched.
    if (record.type != NodeType::MonoBus && record.type != NodeType::LinkConfig && record.type != NodeType::ConsolePrefs)
        return false;
    // The groups only re-read their leaf. Sending from here would return a report to the console
    // that made it.
    for (rButton* group : { &sampleRate, &clockSource, &showControl, &panning })
        if (group->getParam() == node)
            group->refresh();
    for (auto& box : boxes)
        if (box->getParam() == node)
            box->refresh();
    // The 12 hour setting also changes how the date line is written, so it is redrawn at once
    // instead of at the next tick.
    if (node == boxes[clockMode]->getParam())
        repaint();
    return false;
}

void MixerSetup::buttonClicked (juce::Button* button)
{
    if (button == &syncButton)
        syncClock();
}

void MixerSetup::syncClock()
{
    // The command makes sense only for a connected console; otherwise the click does nothing.
    if (! consoleLinkConnected() || consoleRoot == nullptr)
        return;
    // Read once, so that all the fields come from the same instant.
    const juce::Time t = now();
    char text[32];
    // Fixed-width fields without separators, 14 digits for a four-digit year. Months count from 0
    // in the framework, so January is written as 01.
    std::snprintf (text, sizeof (text), "%04d%02d%02d%02d%02d%02d", t.getYear(), t.getMonth() + 1, t.getDayOfMonth(), t.getHours(),
                   t.getMinutes(), t.getSeconds());
    Cparam* command = consoleRoot->action->setclock;
    command->setText (text);
    send (command);
    // Set without notification, so that marking the button does not count as another click.
    syncButton.setToggleState (true, juce::dontSendNotification);
}

void MixerSetup::comboBoxChanged (juce::ComboBox* box)
{
    if (box != &initialise)
        return;
    // The id is 0 when nothing is selected, and the range test below keeps it from indexing the
    // questions with -1.
    const int item = initialise.getSelectedId();
    if (item >= initMixer && item <= initLibraries)
    {
        const Question& q = kQuestions[item - 1];
        // Only button 0, "Ok", starts the action; with any other answer the chooser just goes back
        // to its title.
        if (dialogs().ask (Dialogs::Icon::Question, q.title, q.message, { "Ok", "Cancel" }) == 0)
            runInitialise (item);
    }
    // The chooser shows "Initialize..." again once this change has been handled.
    juce::Component::SafePointer<MixerSetup> self (this);
    // The page may be gone by the time this runs, so the SafePointer is tested first. The silent
    // reset keeps comboBoxChanged from running again.
    juce::MessageManager::callAsync ([self] {
        if (self != nullptr)
            self->initialise.setSelectedId (0, juce::dontSendNotification);
    });
}

void MixerSetup::runInitialise (int item)
{
    switch (item)
    {
        case initMixer: initialiseMixer(); break;
        case initShowData:
            initialiseShowData();
            // Both shows drop their current position once the data are cleared, so that no index
            // into the old list remains. A show that does not exist is skipped.
            for (Cshow* show : { consoleRoot->consoleShow, consoleRoot->localShow })
                if (show != nullptr)
                    show->current->setValue (-1);
            break;
        case initLibraries:
            restoreFactoryLibraries();
            // The callback is optional, and it runs after the restore so that the receiver finds
            // the new contents.
            if (onLibrariesRestored)
                onLibrariesRestored();
            break;
        default: break;
    }
}

void MixerSetup::initialiseMixer()
{
    // Taken before either path changes anything, so that undo leads back to the settings before
    // the initialisation.
    takeUndoSnapshot();
    // Offline, the factory state is loaded into the editor directly, and neither the command nor
    // the timer is needed.
    if (! consoleLinkConnected())
    {
        loadFactoryInit();
        return;
    }
    Cparam* command = consoleRoot->action->initall;
    command->setValue (1);
    send (command);
    // The console initialises meanwhile; the message thread goes on.
    startTimer (kInitialiseWaitMs);
}

void MixerSetup::timerCallback()
{
    // The timer would repeat by itself; stopping it first makes this a single run for each
    // initialisation.
    stopTimer();
    Clocal* local = localTree();
    // The connection may have gone during the wait. In that case nothing is fetched and the sync
    // leaf stays as it is.
    if (local == nullptr || local->setup->network->status->getValue() != 2)
        return;
    local->setup->network->sync->setValue (0);
    // The console's initial state comes to the editor, whichever way the user synchronises.
    if (osc::Synchroniser* sync = synchroniser.load())
    {
        // The direction must be set before the run starts, as it applies to the next run.
        sync->fetchOnNextRun();
        runSynchronisation();
    }
}

juce::String MixerSetup::dateLine() const
{
    const Cprefs* p = prefs();
    // Without preferences the line falls back to 24 hour time.
    const bool twelveHours = p != nullptr && p->clockmode->getValue() != 0;
    return now().toString (true, true, true, ! twelveHours);
}

void MixerSetup::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    // Dark panel behind the two left columns only, from x 5 to 401; the columns from x 420 stand
    // on the lighter background.
    g.fillRect (5, 5, 396, getHeight() - 10);
    drawSetupTitles (g, kTitles);
    g.setColour (Colour (WidgetColours::accent));
    g.drawText (dateLine(), 420, 250, 180, 30, juce::Justification::centredLeft, false);
}

void MixerSetup::resized()
{
    sampleRate.setBounds (40, 32, 200, 40);
    clockSource.setBounds (40, 92, 200, 80);
    showControl.setBounds (40, 202, 200, 60);
    panning.setBounds (40, 292, 200, 40);
    // Positions come from the same table as the labels, so a box is moved by editing its row
    // there.
    for (int b = 0; b < boxCount; ++b)
        boxes[static_cast<size_t> (b)]->setBounds (kBoxes[b].x, kBoxes[b].y, 200, 20);
    initialise.setBounds (420, 214, 120, 25);
    syncButton.setBounds (420, 294, 120, 26);
}
