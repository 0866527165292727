// The user buttons: what a press does by the code's kind, their lit states, and the jumps
// between console screens with the views to return to.

#include "link/platform.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/show/showops.h"
#include "setup/assign/recorderlinks.h"
#include "setup/assign/userassign.h"
#include "setup/assign/userassign_internal.h"

#include <algorithm>
#include <cctype>
#include <optional>

using namespace userassign;

namespace
{
// The low 16 bits of a page button's id: page byte 255 over screen byte 0. The parser reads a page
// as one digit, so no ordinary page code comes out as this value.
constexpr int kSendsOnFaderId = 0xFF00;
constexpr int kChanScreen = 0, kFxScreen = 5;
constexpr int kChanMixPage = 5;

// USB recorder states of "/-stat/tape/state".
enum TapeState : int { TapeStop = 0, TapePause = 1, TapePlay = 2, TapeRecordPause = 3, TapeRecord = 4 };
// Card recorder states of "/-stat/urec/state".
enum CardState : int { CardStop = 0, CardPause = 1, CardPlay = 2, CardRecord = 3 };

bool sendsOnFaderOn (const Croot& root) { return root.stat->sendsonfader->getValue() == 1; }

// Slots count from 1, the effects array from 0. The result is null without a local tree or for a
// slot out of range, so callers test it before use.
Cparam* fxLayer (const Clocal* local, int slot)
{
    return local != nullptr && slot >= 1 && slot <= kNumFxSlots ? local->effects[static_cast<size_t> (slot - 1)]->fxlayer : nullptr;
}

// The screen byte of a page button's id; 10 and above count as CHAN.
int screenOfId (int id)
{
    const int screen = id & 0xFF;
    return screen < 10 ? screen : 0;
}

// A userpar value that a MIDI or remote button sets: it lives under "/-", so it is sent.
void setUserparValue (Cparam& value, int v)
{
    // Set first, then sent: sendToConsole is given the leaf and no value.
    value.setValue (v);
    sendToConsole (value);
}

// A leaf whose parent is no Cuserpar reads as a blank, which is not upper case, so press and
// release treat it as a toggle. The type is a lone atomic character that orders no other data, so
// a relaxed load is enough.
char midiTypeOf (const Cparam& userparValue)
{
    const auto* userpar = dynamic_cast<const Cuserpar*> (userparValue.getParent());
    return userpar != nullptr ? userpar->midiType.load (std::memory_order_relaxed) : ' ';
}

// The state a USB recorder command asks for, from state d; -1 for none.
int usbCommandState (int command, int d)
{
    // While recording, a pause or record command asks for record pause; in the other states c is
    // simply d. Returning d itself means no change, which usbCommand drops just like -1.
    const int c = d == TapeRecord ? TapeRecordPause : d;
    const bool idle = d <= TapePause;
    const bool canRecord = d == TapeStop || d == TapeRecordPause;
    switch (command)
    {
        case 0: return TapeStop;
        case 1: return idle ? TapePlay : -1;
        case 2: return canRecord ? TapeRecord : -1;
        // From play this gives pause and from record it gives record pause (4 becomes 3). Stop and
        // both pauses come back unchanged, so nothing is sent.
        case 3: return d == TapePlay ? TapePause : c;
        case 4: return idle ? TapePlay : d == TapePlay ? TapeStop : d;
        case 5: return idle ? TapePlay : d == TapePlay ? TapePause : d;
        case 6: return canRecord ? TapeRecord : d == TapeRecord ? TapeStop : d;
        // Works as a record and record pause switch: stop or record pause starts recording,
        // recording goes to record pause, and playback or its pause is left alone.
        case 7: return canRecord ? TapeRecord : c;
        default: return -1; // previous and next track have no action here
    }
}

// Unlike requestCardState, this leaves the local leaf alone and sends a request, so offline a USB
// command has no effect.
void usbCommand (const Croot& root, int command)
{
    const int d = root.stat->tape->state->getValue();
    const int c = usbCommandState (command, d);
    // The local state follows when the console reports it.
    if (c >= 0 && c != d && consoleConnected())
        sendTapeStateRequest (c);
}

// A new card recorder state: set here and sent (only while connected; offline the editor's own
// state stands in for the console's).
void requestCardState (Croot& root, int state)
{
    Cparam& leaf = *root.stat->urec->state;
    // A negative state means no action, which lets the callers below pass -1 where a command does
    // not apply. Asking for the present state is dropped too.
    if (state < 0 || state == leaf.getValue())
        return;
    leaf.setValue (state);
    sendToConsole (leaf);
}

void sdCommand (Croot& root, Clocal* local, const UserButtonEntry& entry)
{
    const int g = root.stat->urec->state->getValue();
    const RecorderOperations recorder = recorderOperations();
    // Relies on CardRecord being the highest state, so stop, pause and play all pass.
    const bool notRecording = g <= CardPlay;
    // Stop or pause starts playback, playback goes to the state passed in, and recording gives -1
    // and so carries on undisturbed. Passing -1 makes a plain play command.
    auto playOrPause = [&] (int whilePlaying) { requestCardState (root, g <= CardPause ? CardPlay : g == CardPlay ? whilePlaying : -1); };
    switch (entry.id)
    {
        case 0: requestCardState (root, CardStop); break;
        case 1: playOrPause (-1); break;
        case 2: requestCardState (root, g == CardStop ? CardRecord : -1); break;
        case 3: requestCardState (root, g == CardPlay ? CardPause : -1); break;
        case 4: playOrPause (CardStop); break;
        case 5: playOrPause (CardPause); break;
        case 6:
            // Adding a marker is the one marker command allowed during recording, hence no
            // notRecording test. The recorder's operations may be unset, so each is tested before
            // its call.
            if (recorder.addSdMarker != nullptr)
                recorder.addSdMarker();
            break;
        case 7:
            if (notRecording && recorder.previousSdMarker != nullptr)
                recorder.previousSdMarker();
            break;
        case 8:
            if (notRecording && recorder.nextSdMarker != nullptr)
                recorder.nextSdMarker();
            break;
        case 9:
            if (local == nullptr)
                break;
            // Mark and return on one button. Pressed while stopped at 5000, it stores 5000 in
            // mktime and plays; pressed again while playing, it sets setposition to 5000 and
            // pauses.
            if (g == CardPlay)
            {
                // Playing: back to the remembered position, paused.
                root.action->setposition->setValue (local->urec->mktime->getValue());
                sendToConsole (*root.action->setposition);
                requestCardState (root, CardPause);
            }
            else
            {
                // This branch also runs while recording: the current position is then remembered,
                // but playOrPause asks for nothing and the recording continues.
                local->urec->mktime->setValue (root.stat->urec->etime->getValue());
                playOrPause (-1);
            }
            break;
        case 10:
            if (notRecording && local != nullptr && recorder.selectSdMarker != nullptr)
                recorder.selectSdMarker (local->urec->marker->getValue());
            break;
        case 11:
            if (notRecording && local != nullptr && recorder.selectSdSession != nullptr)
                recorder.selectSdSession (local->urec->session->getValue());
            break;
        case 12:
        case 13:
            if (notRecording && entry.target != nullptr)
            {
                entry.target->toggle();
                // The playback source is a card preference under "/-", never sent by the queue.
                if (entry.id == 12)
                    sendToConsole (*entry.target);
            }
            break;
        default: break;
    }
}

// Makes the strip the target of sends on fader, or turns the mode off when that strip is already
// selected with the mode on. The result is the view pageButtonLit tests for, strip selected and
// mode on, so the button lights after a successful press.
void sendsOnFaderPress (Croot& root, Clocal* local, int strip)
{
    Cstate& stat = *root.stat;
    if (strip == stat.selidx->getValue() && sendsOnFaderOn (root))
    {
        stat.sendsonfader->setValue (0);
        return;
    }
    // Main stereo cannot start the mode. The test comes after the switch-off above, so a press
    // with main stereo selected can still end it.
    if (strip == Croot::kMainStereo)
        return;
    // Stays 16 for channel strips and matrices. A bus gives its index from 0, so strip kFirstBus +
    // 3 gives 3, and main mono gives 17. The tests below run in strip order, each relying on the
    // one before having taken the lower strips.
    int busmaster = 16;
    stat.selidx->setValue (strip);
    if (strip < Croot::kFirstBus)
    {
        stat.pages[kChanScreen]->setValue (kChanMixPage);
        stat.screenLeaf->setValue (kChanScreen);
    }
    else if (strip < Croot::kFirstMatrix)
    {
        busmaster = strip - Croot::kFirstBus;
    }
    else if (strip == Croot::kMainMono)
    {
        busmaster = 17;
    }
    if (local != nullptr)
        local->busmaster->setValue (busmaster);
    // Turned on last, when the selection and the bus master already stand for the new strip.
    stat.sendsonfader->setValue (1);
}

// Shows the page named by the id, or goes back to the saved view when that page is already showing
// and the preference asks for it.
void pageJumpPress (Croot& root, Clocal* local, int id)
{
    Cstate& stat = *root.stat;
    const int screen = screenOfId (id);
    // The id unpacks from the low byte up. For example 197125 is 3 × 65536 + 2 × 256 + 5: screen
    // 5, page 2, strip 3. On the FX screen that means slot 2 with its layer leaf at 2, one less
    // than the strip number.
    const int page = (id >> 8) & 0xFF;
    const int strip = id >> 16;
    const bool layerPage = screen == kFxScreen && strip >= 1 && page >= 1 && page <= kNumFxSlots;

    if (root.prefs->viewrtn->getValue() != 0)
    {
        // The test must match what a press sets up further down: screen and page, then the
        // selection with sends on fader off for CHAN, or the layer for an FX slot. Otherwise a
        // second press would jump again instead of returning.
        bool shown = stat.screenLeaf->getValue() == screen && stat.pages[static_cast<size_t> (screen)]->getValue() == page;
        if (screen == kChanScreen)
            shown = shown && ! sendsOnFaderOn (root) && strip == stat.selidx->getValue();
        else if (layerPage)
            shown = shown && fxLayer (local, page) != nullptr && fxLayer (local, page)->getValue() == strip - 1;
        if (shown)
        {
            returnToSavedView (screen);
            return;
        }
    }
    // Must come before the selection and layer are set only in the sense that it records the view
    // being left. With screen 0 and page 0 it also forgets the saved views, whatever the strip.
    jumpToScreenPage (screen, page);
    if (layerPage)
    {
        if (Cparam* layer = fxLayer (local, page))
            layer->setValue (strip - 1);
        return;
    }
    // Other screens have no use for the strip, so the selection and sends on fader stay as they
    // were.
    if (screen != kChanScreen)
        return;
    stat.selidx->setValue (strip);
    stat.sendsonfader->setValue (0);
}

void tapPress (Croot& root, int set, int button)
{
    Cparam* leaf = nullptr;
    // The action is decided under the lock, because tap updates the entry's timing in the table,
    // and carried out after the lock is released, because the lock may not be held while a leaf is
    // set. The leaf pointer is copied out for that.
    taptimer::TapAction action;
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        UserButtonEntry& entry = t.buttons[static_cast<size_t> (set)][static_cast<size_t> (button)];
        leaf = entry.target;
        action = taptimer::tap (entry.tap, leaf, platform::millisecondCounter(), flashesAfterTap (root));
    }
    if (action.kind == taptimer::TapAction::Toggle)
        leaf->toggle();
    else if (action.kind == taptimer::TapAction::SetFloat)
        leaf->setFloat (action.value);
}

bool validButton (int set, int button) { return validSet (set) && button >= 0 && button < kUserButtons; }

// The lit state by kind, or none where the state is left as it is (a flashing tap button).
std::optional<bool> litState (const Croot& root, UserButtonEntry& entry)
{
    // This has to come first: kinds A, I, M, R and O use their target without a null test, so a
    // valid entry of those kinds must have one.
    if (! entry.valid)
        return false;
    const int n = entry.id;
    switch (entry.kind)
    {
        case 'A': return entry.target->getValue() >= 1;
        case 'I': return entry.target->getValue() == 1;
        case 'M':
        // The same halfway point at which a toggle press in userButtonPressed decides between 127
        // and 0.
        case 'R': return entry.target->getValue() >= 64;
        // A strip lights while muted, a mute group while on.
        case 'O': return entry.target->getValue() == (n >= 80 ? 1 : 0);
        case 'S':
        {
            static constexpr int kOffsets[] = { 400, 0, 200 }; // cues, scenes, snippets
            // Clamped because it indexes the three offsets.
            const int mode = std::clamp (root.prefs->show_control->getValue(), 0, 2);
            // The offsets mirror the number ranges userButtonPressed loads from. With mode 0 and
            // current cue 3, the button with number 403 lights; in mode 1 the same current value
            // lights number 3.
            return n == root.consoleShow->current->getValue() + kOffsets[mode];
        }
        case 'T':
        {
            const int d = root.stat->tape->state->getValue();
            switch (n)
            {
                case 0: return d == TapeStop;
                case 2: case 6: case 7: return d == TapeRecord;
                // Both kinds of pause light the pause button, so the record buttons above go dark
                // during record pause.
                case 3: return d == TapePause || d == TapeRecordPause;
                case 1: case 4: case 5: return d == TapePlay;
                default: return false;
            }
        }
        case 'U':
        {
            const int g = root.stat->urec->state->getValue();
            switch (n)
            {
                case 0: return g == CardStop;
                case 1: case 4: case 5: case 9: return g == CardPlay;
                case 2: return g == CardRecord;
                case 3: return g == CardPause;
                case 12: case 13: return entry.target->getValue() > 0;
                default: return false;
            }
        }
        case 'X':
            // With no leaf to follow, the state is left unchanged rather than put out.
            if (entry.target == nullptr)
                return std::nullopt;
            // Works on the table's own entry, not a copy, so the caller must hold the lock.
            return taptimer::follow (entry.tap, *entry.target);
        default: return false;
    }
}
} // namespace

namespace userassign
{
// Rebuilds the id that the present view would have and compares it whole, so strip, page and
// screen must all agree.
bool pageButtonLit (const Croot& root, const Clocal* local, int id)
{
    const int strip = id >> 16;
    const int selected = root.stat->selidx->getValue();
    // Decided before the screen is looked at, since this button follows the selection and the mode
    // and not the page shown.
    if ((id & 0xFFFF) == kSendsOnFaderId)
        return strip == selected && sendsOnFaderOn (root);
    const int screen = root.stat->screenLeaf->getValue();
    const int page = root.stat->pages[static_cast<size_t> (std::clamp (screen, 0, Cstate::kScreenCount - 1))]->getValue();
    // The strip part: the layer plus 1 on an FX slot page, the selection on CHAN, otherwise 0.
    // Layer 2 in slot 2 gives 3 × 65536 + 2 × 256 + 5 = 197125. A button with strip 0 on an FX
    // page keeps 0 here and matches whatever the layer.
    int d = 0;
    if (screen == kFxScreen && page != 0 && strip != 0)
        d = fxLayer (local, page) != nullptr ? fxLayer (local, page)->getValue() + 1 : 0;
    else if (screen == kChanScreen)
        d = selected;
    return id == 65536 * d + 256 * page + screen;
}
} // namespace userassign

//==============================================================================
void userButtonPressed (int button, int set)
{
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    if (root == nullptr || ! validButton (set, button))
        return;
    // Works from a copy, so the lock is free again before leaves are set or messages sent.
    const UserButtonEntry entry = userButtonTable (set, button);
    if (! entry.valid)
        return;
    const int n = entry.id;
    switch (entry.kind)
    {
        case 'A':
        case 'I':
        case 'O': entry.target->toggle(); break;
        case 'M':
        {
            // Upper case: a push button, back to 0 on release; lower case: a toggle.
            const bool push = std::isupper (static_cast<unsigned char> (midiTypeOf (*entry.target))) != 0;
            // A push button always sends 127; a toggle sends 127 from below 64 and 0 from 64 up.
            setUserparValue (*entry.target, push || entry.target->getValue() < 64 ? 127 : 0);
            break;
        }
        // A remote key is down while held.
        case 'R': setUserparValue (*entry.target, 127); break;
        case 'L':
        {
            const RecorderOperations recorder = recorderOperations();
            // Numbers below 100 are sessions counted from 0 in the code and from 1 in the call, so
            // 5 selects session 6.
            if (n < 100 && recorder.selectSdSession != nullptr)
                recorder.selectSdSession (n + 1);
            else if (n >= 100 && recorder.selectSdMarker != nullptr)
                recorder.selectSdMarker (n - 99); // L100 is marker 1, as its button reads
            break;
        }
        case 'S':
            // Scenes take 0-99, snippets 200-299 and cues 400 upwards: 12 is scene 12, 205 snippet
            // 5 and 403 cue 3. Numbers in the gaps do nothing.
            if (n < 100)
                loadSceneOnConsole (n);
            else if (n >= 200 && n < 300)
                loadSnippetOnConsole (n - 200);
            else if (n >= 400)
                loadCueOnConsole (n - 400);
            break;
        case 'T': usbCommand (*root, n); break;
        case 'U': sdCommand (*root, local, entry); break;
        case 'P':
            if ((n & 0xFFFF) == kSendsOnFaderId)
                sendsOnFaderPress (*root, local, n >> 16);
            else
                pageJumpPress (*root, local, n);
            break;
        // Passes the position instead of the copied entry, because the tap timing has to be
        // updated in the table itself.
        case 'X': tapPress (*root, set, button); break;
        default: break;
    }
}

void userButtonReleased (int button, int set)
{
    if (consoleRoot == nullptr || ! validButton (set, button))
        return;
    const UserButtonEntry entry = userButtonTable (set, button);
    if (! entry.valid || entry.target == nullptr)
        return;
    // Remote keys and upper-case MIDI types go back to 0. Toggles and the other kinds keep what
    // the press gave them.
    const bool push = entry.kind == 'R' || (entry.kind == 'M' && std::isupper (static_cast<unsigned char> (midiTypeOf (*entry.target))) != 0);
    if (push)
        setUserparValue (*entry.target, 0);
}

void runUserButton (int button)
{
    if (const Croot* root = consoleRoot)
        userButtonPressed (button, activeSet (*root));
}

void runUserButtonRelease (int button)
{
    if (const Croot* root = consoleRoot)
        userButtonReleased (button, activeSet (*root));
}

void userButtonRefreshState (int set, int button)
{
    Croot* root = consoleRoot;
    if (root == nullptr || ! validButton (set, button))
        return;
    // Stays empty when the leaf is to be left as it is, which differs from false, the unlit state.
    std::optional<bool> lit;
    bool pageButton = false;
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        UserButtonEntry& entry = t.buttons[static_cast<size_t> (set)][static_cast<size_t> (button)];
        pageButton = entry.kind == 'P';
        // litState has no case for page buttons and would report them unlit, so they are kept away
        // from it.
        if (! pageButton)
            lit = litState (*root, entry);
    }
    // Page buttons light by the console's view, which every set's page buttons share.
    if (pageButton)
        userRefreshPageButtons();
    else if (lit.has_value())
        showButtonState (set, button, *lit);
}

void userRefreshPageButtons()
{
    Croot* root = consoleRoot;
    if (root == nullptr)
        return;
    const Clocal* local = localTree();
    for (int set = 0; set < kUserSets; ++set)
        for (int b = 0; b < kUserButtons; ++b)
        {
            bool isPage = false;
            bool lit = false;
            {
                // The lock is taken anew for each button and dropped before showButtonState sets
                // the leaf.
                Tables& t = tables();
                const std::lock_guard<std::mutex> lock (t.mutex);
                UserButtonEntry& entry = t.buttons[static_cast<size_t> (set)][static_cast<size_t> (b)];
                isPage = entry.kind == 'P';
                // A page button with an invalid code still counts as one and is written as unlit.
                lit = isPage && entry.valid && pageButtonLit (*root, local, entry.id);
                if (isPage)
                    entry.lit = lit ? 1 : 0;
            }
            if (isPage)
                showButtonState (set, b, lit);
        }
}

void jumpToScreenPage (int screen, int page)
{
    Croot* root = consoleRoot;
    if (root == nullptr || screen < 0 || screen >= kSavedScreenViews)
        return;
    Cstate& stat = *root->stat;
    stat.utils->setValue (0);
    // Read before the leaves change below, or the view being left would be lost.
    const int current = stat.screenLeaf->getValue();
    const int currentPage = stat.pages[static_cast<size_t> (std::clamp (current, 0, Cstate::kScreenCount - 1))]->getValue();
    {
        Tables& t = tables();
        const std::lock_guard<std::mutex> lock (t.mutex);
        // A jump within the same screen saves nothing, so the way back from that screen still
        // leads to the one before it. Going from screen 5, page 2 to screen 3 stores 5 + 256 × 2 =
        // 517 under 3.
        if (screen == 0 && page == 0)
            t.savedViews.fill (0);
        else if (current != screen)
            t.savedViews[static_cast<size_t> (screen)] = current + 256 * currentPage;
    }
    // The page is set before the screen, so the new screen already has its page when the screen
    // leaf changes.
    stat.pages[static_cast<size_t> (screen)]->setValue (page);
    stat.screenLeaf->setValue (screen);
}

void returnToSavedView (int screen)
{
    Croot* root = consoleRoot;
    if (root == nullptr || screen < 0 || screen >= kSavedScreenViews)
        return;
    Cstate& stat = *root->stat;
    stat.utils->setValue (0);
    // 517 splits back into screen 5 and page 2. A view never saved, or forgotten, is 0 and leads
    // to screen 0, page 0. The entry is kept after use.
    const int view = savedScreenViews (screen);
    const int savedScreen = std::clamp (view & 0xFF, 0, Cstate::kScreenCount - 1);
    stat.pages[static_cast<size_t> (savedScreen)]->setValue (view >> 8);
    stat.screenLeaf->setValue (savedScreen);
}
