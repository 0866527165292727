// The keyboard commands of the main content component: one table row per command (its ID, name,
// category, flags, default key and what it does), listed, described and performed from the
// table; and the invisible keymap component that carries the save, load and fader-step commands.

#include "app/application.h"
#include "app/maincontent.h"
#include "app/modulewindows.h"
#include "effects/window/effectwindow.h"
#include "mixer/faderlayers.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/caction.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"
#include "model/queue/dispatcher.h"
#include "model/show/undo.h"
#include "routing/monitor/talkbackcontrol.h"
#include "setup/recorder/usbrecorder.h"

namespace
{
using Ids = MainContentComponent::CommandIds;

// Passing 0 as the modifiers makes a row's default key a bare press. Several keys are shared
// between rows and told apart by these constants alone: F1 opens an FX1 window bare, the EDIT
// ASSIGNS window with Shift and ASSIGN Set A with Alt.
constexpr int kNone = 0;
constexpr int kShift = juce::ModifierKeys::shiftModifier;
constexpr int kAlt = juce::ModifierKeys::altModifier;
// commandModifier is the framework's portable choice: the Command key on macOS and Ctrl on the
// other desktop platforms. A row with kCtrl therefore follows the habit of the platform without a
// second table.
constexpr int kCtrl = juce::ModifierKeys::commandModifier;
// A command with this flag is listed in the framework's key map editor, but its keys can't be
// changed there. Only the two tab-stepping rows at the end of the table carry it.
constexpr int kReadOnly = juce::ApplicationCommandInfo::readOnlyInKeyEditor;

// The category strings group the commands in the key map editor, which matches them by their text.
// Rows share these constants so that a spelling difference can't split a group, and a row belongs
// to its category wherever it stands: the talkback rows come late in the table but are listed
// under "Main window".
constexpr const char* kMainWindow = "Main window";
constexpr const char* kEffects = "Effects";
constexpr const char* kSettings = "Settings";
constexpr const char* kSelectedChannel = "Channel (selected)";
constexpr const char* kShowControl = "Show control";
constexpr const char* kRecorderControl = "Recorder control";
constexpr const char* kUtilities = "Utilities";
constexpr const char* kAssign = "Assign";
constexpr const char* kGeneral = "General";

// Whether a command acts on each press only (the windows, switches and dialogs), or also on
// every repeat of a held key (the steps, which a held key keeps moving).
enum Repeat : bool
{
    // perform() holds back a held key's repeats for these rows. Without that, a toggle would flip
    // on every repeat, and its final state would depend on how long the key was held.
    oncePerPress = false,
    repeats = true,
};

// One row of kCommands. The fields are filled by position, so a new field or a change of order has
// to be carried through every row of the table.
struct Command
{
    // The number is also what a key map file stores, in hexadecimal, as commandId. parseKeyMap()
    // refuses a whole file when one entry names an ID that the command manager doesn't know, so
    // renumbering or removing a command affects the files users have already saved.
    juce::CommandID id;
    // This also serves as the description: describeCommand() leaves the framework's description
    // empty, and the framework then falls back to this name, for example in the description
    // attribute that keyMapElement() writes.
    const char* name;
    const char* category;
    int flags;
    // A character such as 'S' or a framework key code. The table uses each pair of key and
    // modifiers once; a second row with the same pair would compete for the press, as the
    // framework resolves a key press to one command.
    int key;
    int modifiers;
    Repeat repeat;
    // A plain function pointer, so the lambdas in the table can't capture anything. Whatever a
    // command depends on, such as the selected strip or the preferences, is looked up at the
    // moment it runs, and the main content comes in as the argument.
    void (*run) (MainContentComponent&);
};

// The close-or-show rule of the windows that have no toggle: an open window closes, a closed
// one opens.
void closeOrShow (int stateIndex, void (*show)())
{
    // The state index and the show function have to name the same window. With a mismatched pair,
    // the test would look at one window and open another, and the key would no longer close what
    // it opened. Windows whose show function needs an index are wrapped in a small lambda, as with
    // buses1 and showBusWindow (0).
    if (ModuleWindow* window = getModuleWindow (stateIndex))
        window->closeButtonPressed();
    else
        show();
}

// Read afresh on each call, so a held key that steps a fader follows the selection if it changes
// between repeats.
int selected() { return strips::selectedStrip(); }
// May be null when the selected strip has no channel, which is why the mute, solo, EQ, gate and
// dynamics rows test it first. The last three also test their section, since a channel can lack
// one.
Cchannel* selectedChannel() { return strips::channel (selected()); }

void toggleLeaf (Cparam* leaf)
{
    // A null leaf is ignored here, so callers need to check only the nodes they go through to
    // reach it, not the leaf itself.
    if (leaf != nullptr)
        leaf->toggle();
}

// The sign of delta gives the direction and its size the number of steps: the layer commands pass
// 1 or -1, while stepSelectedFader() passes up to 12 in either direction. A null leaf is ignored.
void stepLeaf (Cparam* leaf, int delta)
{
    if (leaf != nullptr)
        leaf->stepValue (delta);
}

// Can be null, so each caller tests the result before reaching for a leaf.
Clocalprefs* prefs() { return strips::guiPrefs(); }

// The channel section's tab bar: the next or the previous tab, without wrapping round.
void stepTab (MainContentComponent& owner, int direction)
{
    // With four tabs and the last one current, direction 1 gives 3 + 1 = 4, which fails the upper
    // test, so nothing changes. With no current tab the bar reports -1: a step forward then
    // selects tab 0, and a step back gives -2 and is dropped.
    juce::TabbedButtonBar& bar = owner.getChannelSection().getTabBar();
    const int tab = bar.getCurrentTabIndex() + direction;
    if (tab >= 0 && tab < bar.getNumTabs())
        bar.setCurrentTabIndex (tab, true);
}

// The recorder's transport keys: the state the key asks for in the state the recorder is in,
// sent while connected unless the recorder refuses it (while recording or record-paused only
// STOP and the record toggle pass). REW and FF wind while the recorder plays or pauses, and in
// every other state (recording too) ask for the previous or next track.
void recorderKey (int key)
{
    // The state is read once, so that all the decisions below rest on the same value even if the
    // recorder's state changes meanwhile.
    const int v = tape::currentState();
    // Starting from the current state means that a branch which picks no new state passes the
    // present one on to tape::request().
    int n = v;
    switch (key)
    {
        case Ids::recorderStopCommand:
            // Already stopped: the key returns here and no request is made at all.
            if (v == tape::stop)
                return;
            n = tape::stop;
            break;
        // The key alternates: PLAY while playing asks for playPause, and PLAY in any other state,
        // playPause included, asks for play.
        case Ids::recorderPlayCommand: n = v == tape::play ? tape::playPause : tape::play; break;
        case Ids::recorderRewindCommand:
        case Ids::recorderForwardCommand:
        {
            // Both keys share this branch and differ only in direction. While playing or paused, n
            // becomes a winding state; otherwise the track function is called directly and n keeps
            // the value of v.
            const bool rewind = key == Ids::recorderRewindCommand;
            if (v == tape::play || v == tape::playPause)
                n = rewind ? tape::fastRewind : tape::fastForward;
            else
                rewind ? tapePreviousTrack() : tapeNextTrack();
            break;
        }
        // From stop or recPause the key asks for rec, and from rec for recPause, so repeated
        // presses alternate between recording and pausing. In the remaining states, such as play,
        // n stays at v and recording isn't started.
        case Ids::recorderRecordCommand: n = v == tape::rec ? tape::recPause : (v == tape::stop || v == tape::recPause) ? tape::rec : v; break;
        default: return;
    }
    // Reached by every key except STOP in the stopped state and IDs that aren't transport
    // commands, both of which return earlier.
    tape::request (n);
}

// In the order of the key map editor's categories.
const Command kCommands[] = {
    { Ids::homeMixerCommand, "Open Home/Mixer window", kMainWindow, 0, juce::KeyPress::homeKey, kShift, oncePerPress,
      [] (MainContentComponent& owner) { owner.getChannelSection().getTabBar().setCurrentTabIndex (0, true); } },
    { Ids::mainSectionWidthCommand, "Toggle Mainsection Width", kMainWindow, 0, '+', kNone, oncePerPress,
      [] (MainContentComponent&) { if (Clocalprefs* p = prefs()) toggleLeaf (p->maincompact); } },
    { Ids::nextFaderLayerCommand, "Select next fader layer", kMainWindow, 0, juce::KeyPress::downKey, kAlt, repeats,
      [] (MainContentComponent&) { if (Clocalprefs* p = prefs()) stepLeaf (p->activebank, 1); } },
    { Ids::previousFaderLayerCommand, "Select previous fader layer", kMainWindow, 0, juce::KeyPress::upKey, kAlt, repeats,
      [] (MainContentComponent&) { if (Clocalprefs* p = prefs()) stepLeaf (p->activebank, -1); } },
    { Ids::saveForTabCommand, "Open the SAVE dialog relevant to active window tab", kMainWindow, 0, 'S', kCtrl, oncePerPress,
      [] (MainContentComponent& owner) { owner.getKeymapComponent().saveForActiveTab (selected()); } },
    { Ids::loadForTabCommand, "Open the LOAD dialog relevant to active window tab", kMainWindow, 0, 'L', kCtrl, oncePerPress,
      [] (MainContentComponent& owner) { owner.getKeymapComponent().loadForActiveTab(); } },

    { Ids::effectWindow1Command, "Toggle FX1 editing windows", kEffects, 0, juce::KeyPress::F1Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (0, false); } },
    { Ids::effectWindow2Command, "Toggle FX2 editing windows", kEffects, 0, juce::KeyPress::F2Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (1, false); } },
    { Ids::effectWindow3Command, "Toggle FX3 editing windows", kEffects, 0, juce::KeyPress::F3Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (2, false); } },
    { Ids::effectWindow4Command, "Toggle FX4 editing windows", kEffects, 0, juce::KeyPress::F4Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (3, false); } },
    { Ids::effectWindow5Command, "Toggle FX5 editing windows", kEffects, 0, juce::KeyPress::F5Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (4, false); } },
    { Ids::effectWindow6Command, "Toggle FX6 editing windows", kEffects, 0, juce::KeyPress::F6Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (5, false); } },
    { Ids::effectWindow7Command, "Toggle FX7 editing windows", kEffects, 0, juce::KeyPress::F7Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (6, false); } },
    { Ids::effectWindow8Command, "Toggle FX8 editing windows", kEffects, 0, juce::KeyPress::F8Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleEffectWindow (7, false); } },

    { Ids::toggleSetupWindowCommand, "Toggle SETUP window", kSettings, 0, juce::KeyPress::F9Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleSetupWindow (false); } },
    { Ids::routingWindowCommand, "Toggle ROUTING window", kSettings, 0, juce::KeyPress::F10Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleRoutingWindow (false); } },
    { Ids::libraryWindowCommand, "Toggle LIBRARY window", kSettings, 0, juce::KeyPress::F11Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleLibraryWindow (false); } },
    { Ids::monitorWindowCommand, "Toggle MONITOR window", kSettings, 0, juce::KeyPress::F12Key, kNone, oncePerPress, [] (MainContentComponent&) { toggleMonitorWindow (false); } },

    { Ids::editNameCommand, "Edit name and color of channel", kSelectedChannel, 0, 'N', kCtrl, oncePerPress,
      [] (MainContentComponent&) { if (consoleRoot != nullptr) consoleRoot->action->editname->setValue (1); } },
    { Ids::nextChannelCommand, "Select next Channel in fader layer", kSelectedChannel, 0, juce::KeyPress::rightKey, kNone, repeats,
      [] (MainContentComponent&) { selectChannelInFaderLayer (FaderLayers::kNext); } },
    { Ids::previousChannelCommand, "Select previous Channel in fader layer", kSelectedChannel, 0, juce::KeyPress::leftKey, kNone, repeats,
      [] (MainContentComponent&) { selectChannelInFaderLayer (FaderLayers::kPrevious); } },
    { Ids::firstChannelCommand, "Select first Channel in fader layer", kSelectedChannel, 0, juce::KeyPress::homeKey, kNone, repeats,
      [] (MainContentComponent&) { selectChannelInFaderLayer (FaderLayers::kFirst); } },
    { Ids::lastChannelCommand, "Select last Channel in fader layer", kSelectedChannel, 0, juce::KeyPress::endKey, kNone, repeats,
      [] (MainContentComponent&) { selectChannelInFaderLayer (FaderLayers::kLast); } },
    { Ids::muteCommand, "Mute/unmute selected channel", kSelectedChannel, 0, 'M', kShift, oncePerPress,
      [] (MainContentComponent&) { if (Cchannel* c = selectedChannel()) toggleLeaf (c->mix->on); } },
    // As the strip's own Solo button: exclusive solo and stereo-linked partners are kept to.
    { Ids::soloCommand, "Toggle Solo in selected channel", kSelectedChannel, 0, 'S', kShift, oncePerPress,
      [] (MainContentComponent&) { if (selectedChannel() != nullptr) toggleSolo (selected()); } },
    { Ids::eqOnCommand, "Toggle selected channel EQ on/off", kSelectedChannel, 0, 'E', kShift, oncePerPress,
      [] (MainContentComponent&) { if (Cchannel* c = selectedChannel(); c != nullptr && c->eq != nullptr) toggleLeaf (c->eq->on); } },
    { Ids::gateOnCommand, "Toggle selected channel Gate on/off", kSelectedChannel, 0, 'G', kShift, oncePerPress,
      [] (MainContentComponent&) { if (Cchannel* c = selectedChannel(); c != nullptr && c->gate != nullptr) toggleLeaf (c->gate->on); } },
    { Ids::dynOnCommand, "Toggle selected channel Dyn/Comp on/off ", kSelectedChannel, 0, 'D', kShift, oncePerPress,
      [] (MainContentComponent&) { if (Cchannel* c = selectedChannel(); c != nullptr && c->dyn != nullptr) toggleLeaf (c->dyn->on); } },
    { Ids::faderUpCommand, "Move fader of selected channel up", kSelectedChannel, 0, juce::KeyPress::upKey, kShift, repeats,
      [] (MainContentComponent& owner) { owner.getKeymapComponent().stepSelectedFader (selected(), 1); } },
    { Ids::faderDownCommand, "Move fader of selected channel down", kSelectedChannel, 0, juce::KeyPress::downKey, kShift, repeats,
      [] (MainContentComponent& owner) { owner.getKeymapComponent().stepSelectedFader (selected(), -1); } },

    { Ids::showControlWindowCommand, "Toggle SHOW control window", kShowControl, 0, juce::KeyPress::F2Key, kShift, oncePerPress, [] (MainContentComponent&) { toggleShowControlWindow (false); } },
    { Ids::showNextCommand, "Select next Cue/Scene/Snippet", kShowControl, 0, juce::KeyPress::rightKey, kAlt, repeats, [] (MainContentComponent&) { runShowControlCommand (ShowNext); } },
    { Ids::showPreviousCommand, "Select previous Cue/Scene/Snippet", kShowControl, 0, juce::KeyPress::leftKey, kAlt, repeats, [] (MainContentComponent&) { runShowControlCommand (ShowPrevious); } },
    { Ids::showGoCommand, "'Go' on Cue/Scene/Snippet", kShowControl, 0, 'G', kAlt, oncePerPress, [] (MainContentComponent&) { runShowControlCommand (ShowGo); } },
    { Ids::showUndoCommand, "'Undo' (Show control)", kShowControl, 0, juce::KeyPress::backspaceKey, kAlt, oncePerPress, [] (MainContentComponent&) { runShowControlCommand (ShowUndo); } },

    { Ids::recorderWindowCommand, "Toggle RECORDER window", kRecorderControl, 0, juce::KeyPress::F3Key, kShift, oncePerPress, [] (MainContentComponent&) { toggleRecorderWindow (false); } },
    { Ids::recorderStopCommand, "Select 'STOP'", kRecorderControl, 0, '0', kShift, oncePerPress, [] (MainContentComponent&) { recorderKey (Ids::recorderStopCommand); } },
    { Ids::recorderPlayCommand, "Select 'PLAY'", kRecorderControl, 0, juce::KeyPress::spaceKey, kShift, oncePerPress, [] (MainContentComponent&) { recorderKey (Ids::recorderPlayCommand); } },
    { Ids::recorderRewindCommand, "Select 'REW'", kRecorderControl, 0, 'R', kShift, oncePerPress, [] (MainContentComponent&) { recorderKey (Ids::recorderRewindCommand); } },
    { Ids::recorderForwardCommand, "Select 'FF'", kRecorderControl, 0, 'F', kShift, oncePerPress, [] (MainContentComponent&) { recorderKey (Ids::recorderForwardCommand); } },
    { Ids::recorderRecordCommand, "Select 'REC'", kRecorderControl, 0, '+', kShift, oncePerPress, [] (MainContentComponent&) { recorderKey (Ids::recorderRecordCommand); } },

    { Ids::meterWindowCommand, "Toggle METER window", kUtilities, 0, juce::KeyPress::F4Key, kShift, oncePerPress, [] (MainContentComponent&) { toggleMeterWindow (false); } },
    { Ids::mainMeterWindowCommand, "Toggle Main Meter window", kUtilities, 0, juce::KeyPress::F5Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::mainMeter, showMainMeterWindow); } },
    { Ids::rtaWindowCommand, "Toggle RTA window", kUtilities, 0, juce::KeyPress::F6Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::rta, showRtaWindow); } },
    { Ids::buses1WindowCommand, "Toggle BUSES 1-8 window", kUtilities, 0, juce::KeyPress::F7Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::buses1, [] { showBusWindow (0); }); } },
    { Ids::buses2WindowCommand, "Toggle BUSES 9-16 window", kUtilities, 0, juce::KeyPress::F8Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::buses2, [] { showBusWindow (1); }); } },
    { Ids::matrixWindowCommand, "Toggle MTX/MAIN window", kUtilities, 0, juce::KeyPress::F9Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::matrix, showMatrixWindow); } },
    { Ids::dcaWindowCommand, "Toggle DCA window", kUtilities, 0, juce::KeyPress::F10Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::dcas, showDcaWindow); } },
    { Ids::user1WindowCommand, "Toggle USER 1 window", kUtilities, 0, juce::KeyPress::F11Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::user1, [] { showUserWindow (0); }); } },
    { Ids::user2WindowCommand, "Toggle USER 2 window", kUtilities, 0, juce::KeyPress::F12Key, kShift, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::user2, [] { showUserWindow (1); }); } },

    { Ids::editAssignsWindowCommand, "Toggle EDIT ASSIGNS window", kAssign, 0, juce::KeyPress::F1Key, kShift, oncePerPress, [] (MainContentComponent&) { toggleEditAssignWindow (false); } },
    { Ids::assignSetAWindowCommand, "Toggle ASSIGN Set A window", kAssign, 0, juce::KeyPress::F1Key, kAlt, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::assignSetA, [] { showAssignSetWindow (0); }); } },
    { Ids::assignSetBWindowCommand, "Toggle ASSIGN Set B window", kAssign, 0, juce::KeyPress::F2Key, kAlt, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::assignSetB, [] { showAssignSetWindow (1); }); } },
    { Ids::assignSetCWindowCommand, "Toggle ASSIGN Set C window", kAssign, 0, juce::KeyPress::F3Key, kAlt, oncePerPress, [] (MainContentComponent&) { closeOrShow (WindowState::assignSetC, [] { showAssignSetWindow (2); }); } },

    { Ids::standardScaleCommand, "Reset global size to 'Standard' ", kGeneral, 0, '-', kCtrl, oncePerPress,
      [] (MainContentComponent&) { if (Clocalprefs* p = prefs()) p->guiscale->setFloat (1.0); } },
    { Ids::talkbackACommand, "Toggle Talkback A (latching mode)", kMainWindow, 0, 'A', kCtrl, oncePerPress, [] (MainContentComponent&) { handleTalkCommand (0); } },
    { Ids::talkbackBCommand, "Toggle Talkback B (latching mode)", kMainWindow, 0, 'B', kCtrl, oncePerPress, [] (MainContentComponent&) { handleTalkCommand (1); } },
    { Ids::nextTabCommand, "Toggle through tabs left-2-right", kGeneral, kReadOnly, juce::KeyPress::rightKey, kShift, repeats,
      [] (MainContentComponent& owner) { stepTab (owner, 1); } },
    { Ids::previousTabCommand, "Toggle through tabs right-2-left", kGeneral, kReadOnly, juce::KeyPress::leftKey, kShift, repeats,
      [] (MainContentComponent& owner) { stepTab (owner, -1); } },
};

// A linear search that returns the first row with the ID, so a duplicate ID further down would
// never be reached. The pointer refers to the constant table and stays valid for the whole run;
// null means that the ID isn't one of this component's commands.
const Command* findCommand (juce::CommandID id)
{
    for (const Command& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}
} // namespace

//==============================================================================
juce::ApplicationCommandTarget* MainContentComponent::getNextCommandTarget() { return findFirstTargetParentComponent(); }

// The framework's two query methods only forward to listCommands() and describeCommand(), which
// work from the table alone and use no state of the component.
void MainContentComponent::getAllCommands (juce::Array<juce::CommandID>& commands) { listCommands (commands); }

void MainContentComponent::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) { describeCommand (id, info); }

// Adds to the array without clearing it, so IDs that are already in it stay. A new table row is
// picked up here, in describeCommand() and in perform() with no further registration code.
void MainContentComponent::listCommands (juce::Array<juce::CommandID>& commands)
{
    for (const Command& command : kCommands)
        commands.add (command.id);
}

// For an unknown ID, info is left exactly as it came in.
void MainContentComponent::describeCommand (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (const Command* command = findCommand (id))
    {
        info.setInfo (command->name, {}, command->category, command->flags);
        // These are the defaults only. keyMapElement() compares the user's mappings with them and
        // writes just the differences, so changing a default here also changes what an existing
        // key map file amounts to when it is applied on top of them.
        info.addDefaultKeypress (command->key, juce::ModifierKeys (command->modifiers));
    }
}

bool MainContentComponent::perform (const InvocationInfo& info)
{
    const Command* command = findCommand (info.commandID);
    // False tells the framework that the command wasn't handled here.
    if (command == nullptr)
        return false;
    // A window or a switch changes once per press, however long the key is held.
    if (command->repeat == repeats || ! isHeldKeyRepeat (info))
        command->run (*this);
    // Also returned when a held key's repeat was skipped: the press still belongs to this command,
    // and false would report it as unhandled.
    return true;
}

//==============================================================================
KeymapComponent::KeymapComponent (MainContentComponent& ownerComponent) : owner (ownerComponent) {}

void KeymapComponent::saveForActiveTab (int strip)
{
    // The tab index picks both the kind of save and, for a channel tab, the part of the channel to
    // be saved.
    const int tab = owner.getChannelSection().getTabBar().getCurrentTabIndex();
    if (tab == ChannelRecordTargets::mixerTab)
    {
        // The mixer tab is dealt with before the local tree and the strip are checked, so a scene
        // can be saved even when the selected strip has no channel.
        saveConsoleStateAsScene();
        return;
    }
    Clocal* local = localTree();
    // The range test also protects the shift below: a tab before detailTab would give a negative
    // shift count. Tabs outside the range save nothing.
    if (tab < ChannelRecordTargets::detailTab || tab > ChannelRecordTargets::mainTab || local == nullptr || strips::channel (strip) == nullptr)
        return;
    // The scope is a bit mask with one bit per tab, counted from detailTab: detailTab itself gives
    // 1 << 0 = 1, and the tab three places further gives 1 << 3 = 8. It is set before the save
    // call that follows.
    local->lib->chanscope->setValue (1 << (tab - ChannelRecordTargets::detailTab));
    saveChannelPresetWithScope (strip);
}

// Unlike the save, this holds the scope as one leaf per part instead of a bit mask, and it has no
// special case for the mixer tab. It doesn't look at the selected strip either.
void KeymapComponent::loadForActiveTab()
{
    Clocal* local = localTree();
    if (local == nullptr)
        return;
    const int tab = owner.getChannelSection().getTabBar().getCurrentTabIndex();
    auto& scopes = local->lib->bchnscope;
    // All scopes are cleared first, since the loop below only switches leaves on; a scope left
    // from an earlier load would otherwise stay selected.
    for (Cparam* scope : scopes)
        scope->setValue (0);
    // True for the same tabs that saveForActiveTab() accepts for a channel preset. On any other
    // tab, the mixer tab included, every scope is switched on.
    const bool oneScope = tab >= ChannelRecordTargets::detailTab && tab <= ChannelRecordTargets::mainTab;
    // The index k counts from detailTab just as the bit number does in the save. On the tab two
    // places after detailTab, only scopes[2] is set, matching the mask 1 << 2 = 4 of a save from
    // that tab.
    for (size_t k = 0; k < scopes.size(); ++k)
        if (! oneScope || static_cast<int> (k) == tab - ChannelRecordTargets::detailTab)
            scopes[k]->setValue (1);
    loadChannelPresetFile();
}

// Moves whichever level belongs to the strip under the current bus selection: a send, the mlevel
// leaf or the fader. A direction of 1 raises it and -1 lowers it, and the fdrfine preference
// halves the step.
void KeymapComponent::stepSelectedFader (int strip, int direction)
{
    Cchannel* c = strips::channel (strip);
    Clocalprefs* p = prefs();
    if (c == nullptr || p == nullptr)
        return;
    // This index decides which of the three leaves below is moved, so the same key press can act
    // on a different leaf after the bus selection changes.
    const int bus = strips::busmaster();
    const bool fine = p->fdrfine->getValue() != 0;
    Cchmix& mix = *c->mix;
    // The order of the tests matters. Strip 10 with a bus inside the sends moves that send by 1 or
    // 2 steps; with a bus past the sends and at or above kMonoLevel it moves mlevel. Strip 50
    // skips the sends whatever the bus, and strips above 63 always end at the fader, which moves
    // by 6 or 12 steps. The lower bound on bus has to come before the cast to size_t, which would
    // turn a negative index into a huge one.
    if (strip <= 47 && bus >= 0 && bus < static_cast<int> (mix.sends.size()))
        stepLeaf (mix.sends[static_cast<size_t> (bus)]->level, fine ? direction : 2 * direction);
    else if (strip <= 63 && bus >= strips::kMonoLevel)
        stepLeaf (mix.mlevel, fine ? direction : 2 * direction);
    else
        stepLeaf (mix.fader, fine ? 6 * direction : 12 * direction);
}
