/*
 * Opens, places, refits and closes the application's module windows, one for each window-state
 * index, with a constant table giving title, buttons and size. A toggle or show function fills the
 * window's slot if it is empty, lends the window a component that it does not own, places it from
 * the saved state text or centres it, and sets its open flag. Deletion goes through deleteWindow,
 * which also ends the window's meter subscription. The functions share the slots, the strip
 * sections and the owner pointer: nothing opens until installWindowOpeners has set the owner, and
 * the same function given null tears everything down.
 */
#include "app/modulewindows.h"

#include "app/maincontent.h"
#include "app/modules.h"
#include "app/progresswindow.h"
#include "effects/window/effectwindow.h"
#include "effects/window/fxslots.h"
#include "link/consolelink.h"
#include "link/metersets.h"
#include "link/oscsub.h"
#include "mixer/sections/dcasection.h"
#include "mixer/sections/outputsections.h"
#include "mixer/sections/usersection.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "model/queue/receivers.h"
#include "routing/meters/mainsolometer.h"
#include "routing/rta/rtamodule.h"
#include "widgets/controls/gmeter.h"
#include "widgets/frame/windowopeners.h"
#include "widgets/windowsystem/savedstate.h"

#include <array>

namespace
{
constexpr int kAllButtons = juce::DocumentWindow::allButtons;
constexpr int kMinimiseClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;
// The meter sets that the Monitor and Recorder windows show while they are open.
constexpr int kMonitorMeters = 11, kRecorderMeters = 12;
// The margin of the strip windows around their section: the one-pixel frame on each side.
constexpr int kStripMargin = 2;

// How a window gets its size: fixed (forced again when a placement is restored), fixed but kept
// as restored, or fitted to the section it shows.
enum class Sizing
{
    // restoreWindowState applies the table's size again after a saved placement, so a placement
    // stored at another size only decides where the window goes.
    fixed,
    kept,
    // These rows have zero width and height in the table. Their size exists only while both the
    // window and its section do.
    fitted
};

struct WindowRow
{
    const char* title;
    int buttons;
    int width, height;
    // Compared by number in followOnTopFlag, so rows with the same value follow together: 3 is
    // shared by Meters and Main, 7 by the three Assign Sets.
    int onTopFlag;
    Sizing sizing;
};

// By window-state index; the effect windows' rows (19-26) are the effects library's.
constexpr std::array<WindowRow, Clocalprefs::kWindows> kWindowTable { {
    { "", kAllButtons, 0, 0, -1, Sizing::kept },                           // 0 the main window
    { "Setup", kMinimiseClose, 600, 406, -1, Sizing::fixed },              // 1
    { "Routing", kMinimiseClose, 1002, 554, -1, Sizing::fixed },           // 2
    { "Show Control", kAllButtons, 880, 570, 2, Sizing::fixed },           // 3
    { "Library", kAllButtons, 680, 570, 5, Sizing::kept },                 // 4
    { "Monitor", kAllButtons, 700, 406, 6, Sizing::kept },                 // 5
    { "Recorder", kAllButtons, 880, 510, 1, Sizing::fixed },               // 6 (compact: 380 x 410, kept)
    { "Edit Assigns", kMinimiseClose, 800, 496, -1, Sizing::kept },        // 7
    { "Assign Set A", kAllButtons, 252, 320, 7, Sizing::kept },            // 8
    { "Assign Set B", kAllButtons, 252, 320, 7, Sizing::kept },            // 9
    { "Assign Set C", kAllButtons, 252, 320, 7, Sizing::kept },            // 10
    { "Meters", kAllButtons, 810, 474, 3, Sizing::fixed },                 // 11
    { "RTA", kAllButtons, 780, 430, 4, Sizing::kept },                     // 12
    { "Bus 1-8", kAllButtons, 0, 0, 8, Sizing::fitted },                   // 13
    { "Bus 9-16", kAllButtons, 0, 0, 9, Sizing::fitted },                  // 14
    { "Matrix/Main", kAllButtons, 0, 0, 10, Sizing::fitted },              // 15
    { "DCA 1-8", kAllButtons, 0, 0, 11, Sizing::fitted },                  // 16
    { "", kAllButtons, 0, 0, 12, Sizing::fitted },                         // 17 user window 1
    { "", kAllButtons, 0, 0, 13, Sizing::fitted },                         // 18 user window 2
    {}, {}, {}, {}, {}, {}, {}, {},                                        // 19-26 the effect windows
    { "Main", kAllButtons, 130, 270, 3, Sizing::fixed },                   // 27
} };

// Tells whether this code owns the index's slot. With the effect rows at 19 to 26, index 18 and
// index 27 pass, while 0, 19 and 26 do not. The rejected effect rows are empty, with a null title,
// so they must not be used to build a FrameWindow.
bool isFrameWindow (int index)
{
    constexpr int kEffectWindows = 8;
    return index > WindowState::main && index < Clocalprefs::kWindows
           && (index < WindowState::firstEffect || index >= WindowState::firstEffect + kEffectWindows);
}

// Does no range check: the index has to be a valid table position already, which callers with a
// free index establish through isFrameWindow.
const WindowRow& rowOf (int index) { return kWindowTable[static_cast<size_t> (index)]; }

// Not owned. It is set before the openers are installed and cleared last on teardown, because
// stopping the meters and rebuilding the sections both go through it.
MainContentComponent* owner = nullptr;
// Each slot owns its window, and an empty slot means that the window is closed. The effect rows'
// slots stay empty here, since those windows live in gEffectWindows.
std::array<std::unique_ptr<FrameWindow>, Clocalprefs::kWindows> windows;

// The strip sections: built with their windows (a user section once), kept until the owner goes.
std::array<std::unique_ptr<BusSection>, 2> busSections;
// The record handler registered for this section reads this pointer at each call, so the
// registration has to end before the pointer is emptied.
std::unique_ptr<MatrixSection> matrixSection;
std::unique_ptr<DcaSection> dcaSection;
std::array<std::unique_ptr<UserSection>, 2> userSections;
// Assigning to a slot replaces the registration it held. The handlers refer to the sections, so
// these are reset first when the owner goes.
std::array<RecordReceivers::Registration, 6> sectionRegistrations; // buses 1, 2, matrix, DCA, user 1, 2

// What fitUserWindow keeps of each user window, and the analyser window's compact size.
std::array<float, 2> userWidthOffsets { 0.0f, 0.0f };
// Overwritten by updateRtaWindowLayout with the window's bounds when it leaves the compact layout,
// and used again on the way back.
juce::Rectangle<int> rtaCompactSize (0, 0, 780, 430);

Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }

// Without a console root or preferences the answer is false, so the recorder window then gets its
// full table size.
bool recorderCompact()
{
    Clocalprefs* prefs = guiPrefs();
    return prefs != nullptr && prefs->reccompact->getValue() != 0;
}

bool rtaCompact()
{
    Clocalprefs* prefs = guiPrefs();
    return prefs != nullptr && prefs->rtacompact->getValue() != 0;
}

// Null covers both a closed window and an index that does not belong here, so callers need only
// one test before using the result.
FrameWindow* windowAt (int index) { return isFrameWindow (index) ? windows[static_cast<size_t> (index)].get() : nullptr; }

// A missing state node gives an empty string, so callers need no null test of their own before
// passing the text to isSaved.
juce::String savedState (int index)
{
    Cwindowstate* state = ModuleWindow::stateNode (index);
    return state != nullptr ? juce::String (state->state->getString()) : juce::String();
}

bool hasSavedState (int index) { return SavedWindowState::isSaved (savedState (index)); }

// Records whether the window is to be reopened at the next start. An index without a state node is
// ignored.
void setOpenFlag (int index, int value)
{
    if (Cwindowstate* state = ModuleWindow::stateNode (index))
        state->actpage->setValue (value);
}

// The sets that the Monitor and Recorder windows hold while they are open.
std::unique_ptr<MeterSetUse> monitorMeters, recorderMeters;

// The use object is created once and kept until the window goes. A repeated call, as on a new
// connection, only calls hold again on the same object.
void holdMeters (std::unique_ptr<MeterSetUse>& use, int set)
{
    if (use == nullptr)
        use = std::make_unique<MeterSetUse> (set);
    use->hold();
}

// The meter set of an open window: subscribed when it opens and when a connection is made while
// it is open (the subscriptions send only while connected).
void startWindowMeters (int index)
{
    switch (index)
    {
        case WindowState::monitor: holdMeters (monitorMeters, kMonitorMeters); break;
        case WindowState::recorder: holdMeters (recorderMeters, kRecorderMeters); break;
        case WindowState::meters:
            if (owner != nullptr)
                owner->getMeterModule().startMeters();
            break;
        case WindowState::rta:
            if (owner != nullptr)
                owner->getRtaModule().start();
            break;
        default: break;
    }
}

// ... and unsubscribed whenever it goes (the analyser's set only when no other view shows it).
void stopWindowMeters (int index)
{
    switch (index)
    {
        case WindowState::monitor: monitorMeters.reset(); break;
        case WindowState::recorder: recorderMeters.reset(); break;
        case WindowState::meters:
            if (owner != nullptr)
                owner->getMeterModule().stopMeters();
            break;
        case WindowState::rta:
            if (owner != nullptr)
                owner->getRtaModule().stop();
            break;
        default: break;
    }
}

// Empties the slot first, then deletes the window (whose destructor stores its placement), then
// ends its meter subscription.
void deleteWindow (int index)
{
    // Moving the pointer out first makes windowAt return null while the destructor runs, so code
    // reached from there finds the window closed and cannot delete it a second time. The open flag
    // is not touched here.
    std::unique_ptr<FrameWindow> window = std::move (windows[static_cast<size_t> (index)]);
    if (window == nullptr)
        return;
    // Destroyed explicitly, because at the end of the scope the window would outlive the call that
    // stops its meters.
    window.reset();
    stopWindowMeters (index);
}

// The section that a strip window shows, or null.
juce::Component* sectionOf (int index)
{
    // The subtractions rely on the two bus windows, and likewise the two user windows, having
    // neighbouring state indices: 14 - 13 gives 1, the second bus section.
    switch (index)
    {
        case WindowState::buses1:
        case WindowState::buses2: return busSections[static_cast<size_t> (index - WindowState::buses1)].get();
        case WindowState::matrix: return matrixSection.get();
        case WindowState::dcas: return dcaSection.get();
        case WindowState::user1:
        case WindowState::user2: return userSections[static_cast<size_t> (index - WindowState::user1)].get();
        default: return nullptr;
    }
}

// The size that a strip window's section lays itself out at (a user section: for its layer's
// count and "showmix", which it applies in showBank), whatever its window made of it since.
juce::Rectangle<int> sectionSize (int index, const juce::Component& section)
{
    switch (index)
    {
        case WindowState::buses1:
        case WindowState::buses2: return { BusSection::kWidth, BusSection::kHeight };
        case WindowState::matrix: return { MatrixSection::kWidth, MatrixSection::kHeight };
        case WindowState::dcas: return { DcaSection::kWidth, DcaSection::kHeight };
        // User sections have no fixed size, so their current bounds count. They are right only
        // after showBank has laid the section out.
        default: return section.getLocalBounds();
    }
}

// The size of a strip window around its section: one size for opening and for every reset.
juce::Rectangle<int> fittedSize (const ModuleWindow& window, int index, const juce::Component& section)
{
    // An Assign Set window has the page's size, title bar included; its page takes what is left.
    if (index >= WindowState::assignSetA && index <= WindowState::assignSetC)
        return { UserAssigns::kWidth, UserAssigns::kHeight };
    const auto size = sectionSize (index, section);
    // For example, a 300 x 400 section under a 26-pixel title bar needs a window of 302 x 428: two
    // pixels for the frame in each direction, and the bar's height on top.
    return { size.getWidth() + kStripMargin, size.getHeight() + window.fittedTitleBarHeight() + kStripMargin };
}

// Steps 2 to 7 of every toggle: the content (not owned), placement, showing and the meter set.
void openModuleWindow (int index, juce::Component& content)
{
    // The slot must already be filled, which toggleModuleWindow ensures through windowSlot just
    // before.
    FrameWindow& window = *windows[static_cast<size_t> (index)];
    // The content belongs to the owner and survives the window. The false keeps the window from
    // resizing itself whenever the content changes size.
    window.setContentNonOwned (&content, false);
    window.setUsingNativeTitleBar (false);
    window.setResizable (false, false);
    restoreWindowState (index, window);
    window.bringUp();
    startWindowMeters (index);
}

// Keeps to one window per index: the arguments are used only when the slot is empty. The slot is
// filled after the constructor has returned, so windowAt still gives null while the window is
// being built.
template <typename Window, typename... Args>
FrameWindow& windowSlot (int index, Args... args)
{
    auto& slot = windows[static_cast<size_t> (index)];
    if (slot == nullptr)
        slot = std::make_unique<Window> (args...);
    return *slot;
}

// With show false an open window closes, but a closed one falls through and opens, which makes
// repeated calls with false alternate. With show true an open window is placed again from its
// saved state and brought up.
template <typename Window>
void toggleModuleWindow (int index, bool show, juce::Component* content)
{
    if (! show && windowAt (index) != nullptr)
    {
        // Closing can delete the window, so nothing after this call may use it.
        windows[static_cast<size_t> (index)]->closeButtonPressed();
        return;
    }
    if (content == nullptr)
        return;
    // Reached only with content at hand, so a missing owner never leaves an empty window in the
    // slot.
    windowSlot<Window> (index);
    openModuleWindow (index, *content);
}

// The rank is the section's place among the record receivers; the slot is its position in
// sectionRegistrations. A section that is rebuilt registers in the same slot and so replaces the
// handler of the one before it.
void registerSection (size_t slot, int rank, std::function<void (const Cmessage&)> handler)
{
    sectionRegistrations[slot] = recordReceivers().add (rank, std::move (handler));
}

// Steps 2 to 5 of the strip windows' show operations: content, placement (fitted when there is no
// saved one), open flag, showing.
void placeStripWindow (int index, juce::Component& section)
{
    FrameWindow& window = *windows[static_cast<size_t> (index)];
    // Measured before the section becomes the window's content, because a user section is measured
    // by its bounds and the window may resize its content.
    const juce::Rectangle<int> size = fittedSize (window, index, section);
    window.setContentNonOwned (&section, false);
    window.setResizable (false, false);
    window.setUsingNativeTitleBar (false);
    const juce::String saved = savedState (index);
    if (! SavedWindowState::isSaved (saved))
        centreOnDisplay (window, size.getWidth(), size.getHeight());
    else
        window.restorePlacement (saved);
    setOpenFlag (index, 1);
    window.bringUp();
}

// Hands calls made through the WindowOpeners interface to the free functions. The leading :: is
// essential: without it a method would find its own name first and call itself. The component
// arguments are not used, since the functions work from the stored owner.
class FrameWindowOpeners : public WindowOpeners
{
public:
    void showMainMeterWindow() override { ::showMainMeterWindow(); }
    void showRtaWindow() override { ::showRtaWindow(); }
    void showBusWindow (juce::Component*, int which) override { ::showBusWindow (which); }
    void showMatrixWindow (juce::Component*) override { ::showMatrixWindow(); }
    void showDcaWindow (juce::Component*) override { ::showDcaWindow(); }
    void showUserWindow (juce::Component*, int which) override { ::showUserWindow (which); }
    void showAssignSetWindow (int set) override { ::showAssignSetWindow (set); }
    void toggleEditAssignWindow (bool show) override { ::toggleEditAssignWindow (show); }
};

FrameWindowOpeners frameOpeners;

// User windows 0 and 1 show banks 6 and 7, the same offset that showUserWindow uses for their
// sections. Without preferences the name is empty.
juce::String userLayerName (int index)
{
    Clocalprefs* prefs = guiPrefs();
    return prefs != nullptr ? juce::String (prefs->banks[static_cast<size_t> (6 + index)]->name->getString()) : juce::String();
}
} // namespace

//==============================================================================
namespace
{
// The size at construction: a strip window's own waits for its section (until then a size at
// which the title bar has its full height).
juce::Rectangle<int> sizeAtConstruction (int index)
{
    // A fitted window always takes the 200 x 200 here, because its slot is still empty during
    // construction and standardWindowSize then returns an empty rectangle. placeStripWindow gives
    // it the real size or the saved placement afterwards.
    const auto size = standardWindowSize (index);
    return size.isEmpty() ? juce::Rectangle<int> (200, 200) : size;
}
} // namespace

// An empty title falls back to the table's. The user rows have none there either, so their windows
// depend on the layer name that UserWindow passes.
FrameWindow::FrameWindow (int stateIndex, const juce::String& title)
    : ModuleWindow (title.isNotEmpty() ? title : juce::String (rowOf (stateIndex).title), rowOf (stateIndex).buttons,
                    sizeAtConstruction (stateIndex).getWidth(), sizeAtConstruction (stateIndex).getHeight(), stateIndex,
                    rowOf (stateIndex).onTopFlag)
{
}

void FrameWindow::closed()
{
    // Copied to a local first, because deleteWindow destroys this very object. After that call
    // only the local and globals may be used.
    const int index = getStateIndex();
    deleteWindow (index);
    // The console's selection shows again on whatever looked at the analyser.
    if (index == WindowState::rta && consoleRoot != nullptr)
        consoleRoot->stat->selidx->postChange();
}

// The minimum size follows the layout in force when the window is created; updateRtaWindowLayout
// changes it while the window is open.
RtaWindow::RtaWindow() : FrameWindow (WindowState::rta)
{
    if (rtaCompact())
        setResizeLimits (300, 100, 10000, 10000);
    else
        setResizeLimits (680, 240, 10000, 10000);
}

UserWindow::UserWindow (int index) : FrameWindow (WindowState::user1 + index, userLayerName (index)) {}

//==============================================================================
ModuleWindow* getModuleWindow (int stateIndex) { return windowAt (stateIndex); }

// The cast holds because toggleSetupWindow is what fills this slot, and it builds a SetupWindow.
SetupWindow* getSetupWindow() { return static_cast<SetupWindow*> (windowAt (WindowState::setup)); }

// An empty rectangle means that no size is known: an index that is not handled here, or a strip
// window that is closed or has no section. Callers test for that before resizing. The compact
// recorder is checked ahead of the table, whose row holds only the full size.
juce::Rectangle<int> standardWindowSize (int index)
{
    if (! isFrameWindow (index))
        return {};
    const WindowRow& row = rowOf (index);
    if (index == WindowState::recorder && recorderCompact())
        return { 380, 410 };
    if (row.sizing != Sizing::fitted)
        return { row.width, row.height };
    const FrameWindow* window = windowAt (index);
    const juce::Component* section = sectionOf (index);
    if (window == nullptr || section == nullptr)
        return {};
    return fittedSize (*window, index, *section);
}

// Leaves the window placed and its open flag at 1. Without a saved placement the window is centred
// at the size it has, which for a new window is the one from its constructor.
void restoreWindowState (int index, ModuleWindow& window)
{
    const juce::String saved = savedState (index);
    if (! SavedWindowState::isSaved (saved))
    {
        centreOnDisplay (window, window.getWidth(), window.getHeight());
    }
    else
    {
        window.restorePlacement (saved);
        // The compact recorder is exempt although its row says fixed, so a size restored for it
        // stays.
        const bool fixed = isFrameWindow (index) && rowOf (index).sizing == Sizing::fixed
                           && ! (index == WindowState::recorder && recorderCompact());
        if (fixed)
        {
            const auto size = standardWindowSize (index);
            window.setSize (size.getWidth(), size.getHeight());
        }
    }
    setOpenFlag (index, 1);
}

// Closed windows and the effect rows give null from windowAt and are skipped; the effect windows
// are reset by their own function after the loop.
void resetWindowSizes()
{
    for (int index = WindowState::setup; index < Clocalprefs::kWindows; ++index)
    {
        FrameWindow* window = windowAt (index);
        if (window == nullptr)
            continue;
        if (index == WindowState::user1 || index == WindowState::user2)
        {
            // A user window in its slot implies a section, as showUserWindow builds the section
            // first and it stays until the owner goes. showBank lays the section out before
            // fitUserWindow measures it.
            userSections[static_cast<size_t> (index - WindowState::user1)]->showBank();
            fitUserWindow (index - WindowState::user1, userWidthOffsets[static_cast<size_t> (index - WindowState::user1)]);
            continue;
        }
        if (const auto size = standardWindowSize (index); ! size.isEmpty())
            window->setSize (size.getWidth(), size.getHeight());
    }
    resetEffectWindowSizes();
    if (auto* progress = JuceProgressWindow::getInstance())
        progress->setSize (350, 160);
}

void closeAllWindows (bool clearStates)
{
    // The scale goes back to 1 before the sizes are reset and the windows store their placements
    // on deletion.
    if (clearStates && juce::Desktop::getInstance().getGlobalScaleFactor() != 1.0f)
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
    // Done while the windows still exist, so the placements stored on deletion carry the standard
    // sizes.
    resetWindowSizes();
    using namespace WindowState;
    // These are all the indices that isFrameWindow accepts. The strip sections and their record
    // handlers stay, because the owner is still there.
    for (int index : { setup, showControl, routing, recorder, monitor, library, meters, rta, mainMeter, editAssigns, assignSetA, assignSetB,
                       assignSetC, buses1, buses2, matrix, dcas, user1, user2 })
        deleteWindow (index);
    deleteEffectWindows();

    // Has to follow the deletions: a window's destructor stores its placement and would fill the
    // cleared text again. Without clearStates the flags and placements remain for the next start.
    if (Clocalprefs* prefs = guiPrefs(); clearStates && prefs != nullptr)
    {
        for (Cwindowstate* state : prefs->windowStates)
        {
            state->actpage->setValue (0);
            state->state->setText ("");
        }
    }
}

// Saves the placements of open windows without closing them; closed ones stored theirs when they
// were deleted.
void storeWindowPlacements()
{
    for (auto& window : windows)
        if (window != nullptr)
            window->storePlacement();
    for (auto& window : gEffectWindows)
        if (window != nullptr)
            window->storePlacement();
}

void restoreWindowsAtStartup()
{
    Clocalprefs* prefs = guiPrefs();
    if (prefs == nullptr)
        return;
    // With restoring switched off the flags of all windows but the main one are cleared, the
    // effect windows' included, while the saved placements stay for when a window is opened by
    // hand.
    if (prefs->winrestore->getValue() == 0)
    {
        for (int i = WindowState::setup; i < Clocalprefs::kWindows; ++i)
            setOpenFlag (i, 0);
        return;
    }
    auto isOpen = [prefs] (int index) { return prefs->windowStates[static_cast<size_t> (index)]->actpage->getValue() != 0; };
    using namespace WindowState;
    // Plain function pointers, so the lambdas capture nothing and each passes its own fixed
    // argument. The array's order is the order of opening, and a window opened later comes up
    // later.
    const std::pair<int, void (*)()> reopen[] = {
        { setup, [] { toggleSetupWindow (true); } },
        { routing, [] { toggleRoutingWindow (true); } },
        { showControl, [] { toggleShowControlWindow (true); } },
        { library, [] { toggleLibraryWindow (true); } },
        { monitor, [] { toggleMonitorWindow (true); } },
        { meters, [] { toggleMeterWindow (true); } },
        { editAssigns, [] { toggleEditAssignWindow (true); } },
        { assignSetA, [] { showAssignSetWindow (0); } },
        { assignSetB, [] { showAssignSetWindow (1); } },
        { assignSetC, [] { showAssignSetWindow (2); } },
        { buses1, [] { showBusWindow (0); } },
        { buses2, [] { showBusWindow (1); } },
        { matrix, [] { showMatrixWindow(); } },
        { dcas, [] { showDcaWindow(); } },
        { user1, [] { showUserWindow (0); } },
        { user2, [] { showUserWindow (1); } },
    };
    for (const auto& [index, open] : reopen)
        if (isOpen (index))
            open();
    restoreEffectWindows();
    // Opened after the others and the effect windows, and it brings itself to the front with the
    // keyboard focus.
    if (isOpen (mainMeter))
        showMainMeterWindow();
    // The recorder and the analyser are not reopened at startup. Clearing their flags makes the
    // stored state agree with the closed windows.
    setOpenFlag (recorder, 0);
    setOpenFlag (rta, 0);
}

//==============================================================================
void toggleSetupWindow (bool show)
{
    constexpr int index = WindowState::setup;
    // As in toggleModuleWindow, false closes an open window and opens a closed one. The steps are
    // written out here because this window is placed twice and has no meter set to start.
    if (! show && windowAt (index) != nullptr)
    {
        windows[index]->closeButtonPressed();
        return;
    }
    if (owner == nullptr)
        return;
    FrameWindow& window = windowSlot<SetupWindow> (index);
    window.setContentNonOwned (&owner->getSetupModule(), false);
    window.setUsingNativeTitleBar (false);
    window.setResizable (false, false);
    restoreWindowState (index, window);
    // Placed a second time: without a saved placement it is centred as if the title bar came on
    // top of its standard height. Either way it keeps its standard size.
    if (! hasSavedState (index))
        centreOnDisplay (window, SetupWindow::kWidth, SetupWindow::kHeight + window.getTitleBarHeight());
    // Undoes the extra height used for centring, and any other size that a saved placement
    // brought.
    window.setSize (SetupWindow::kWidth, SetupWindow::kHeight);
    window.bringUp();
}

void toggleRoutingWindow (bool show)
{
    toggleModuleWindow<RoutingWindow> (WindowState::routing, show, owner != nullptr ? &owner->getRoutingModule() : nullptr);
}

void toggleShowControlWindow (bool show)
{
    toggleModuleWindow<SceneWindow> (WindowState::showControl, show, owner != nullptr ? &owner->getSceneModule() : nullptr);
}

void toggleLibraryWindow (bool show)
{
    toggleModuleWindow<LibraryWindow> (WindowState::library, show, owner != nullptr ? &owner->getLibraryModule() : nullptr);
}

void toggleMonitorWindow (bool show)
{
    toggleModuleWindow<MonitorWindow> (WindowState::monitor, show, owner != nullptr ? &owner->getMonitorModule() : nullptr);
}

void toggleRecorderWindow (bool show)
{
    constexpr int index = WindowState::recorder;
    // Handled before the module is renewed: renewing replaces the component that an open window
    // shows, so a close must not come that far. Without an owner the null content makes the call
    // do nothing.
    if ((! show && windowAt (index) != nullptr) || owner == nullptr)
    {
        toggleModuleWindow<RecorderWindow> (index, show, nullptr);
        return;
    }
    // A new module each time: the window lets the old one go first.
    if (FrameWindow* window = windowAt (index))
        window->clearContentComponent();
    // The argument is evaluated before the call, so the old module is already replaced when
    // toggleModuleWindow runs. That is why the window's content is cleared above.
    toggleModuleWindow<RecorderWindow> (index, show, &owner->renewRecorderModule());
}

void toggleEditAssignWindow (bool show)
{
    toggleModuleWindow<EditAssignWindow> (WindowState::editAssigns, show, owner != nullptr ? &owner->getAssignModule() : nullptr);
}

void toggleMeterWindow (bool show)
{
    toggleModuleWindow<MeterWindow> (WindowState::meters, show, owner != nullptr ? &owner->getMeterModule() : nullptr);
}

//==============================================================================
void showRtaWindow()
{
    constexpr int index = WindowState::rta;
    if (owner == nullptr)
        return;
    FrameWindow& window = windowSlot<RtaWindow> (index);
    window.setContentNonOwned (&owner->getRtaModule(), false);
    // The one window here that can be resized, with a corner grip. Its limits come from RtaWindow
    // or updateRtaWindowLayout.
    window.setResizable (true, true);
    window.setUsingNativeTitleBar (false);
    restoreWindowState (index, window);
    window.bringUp();
    startWindowMeters (index);
}

void showMainMeterWindow()
{
    constexpr int index = WindowState::mainMeter;
    if (owner == nullptr)
        return;
    FrameWindow& window = windowSlot<MainMeterWindow> (index);
    MainSoloMeter& meter = owner->getMainSoloMeter();
    window.setContentNonOwned (&meter, false);
    window.setResizable (false, false);
    window.setUsingNativeTitleBar (false);
    restoreWindowState (index, window);
    window.bringUp();
    // This one takes the keyboard focus, and a click in it gives it the focus again: its meters
    // take none, and a window that never has it stays inactive, its title-bar buttons disabled.
    window.setWantsKeyboardFocus (true);
    window.toFront (true);
    // The three meters are placed by hand at y 8, each 41 wide and 200 high. Their bounds overlap:
    // the first runs from x 10 to 51 and the second starts at 46.
    constexpr int kMeterX[] = { 10, 46, 76 };
    for (int i = 0; i < 3; ++i)
        meter.getMeter (static_cast<MainSoloMeter::Meter> (i)).setBounds (kMeterX[i], 8, 41, 200);
    meter.resetBars();
}

void showAssignSetWindow (int set)
{
    if (owner == nullptr || set < 0 || set > 2)
        return;
    const int index = WindowState::assignSetA + set;
    // The set number reaches the constructor only for a new window; one that is open is just
    // placed and brought up again.
    windowSlot<UserAssignWindow> (index, set);
    placeStripWindow (index, owner->getUserAssigns (set));
    if (consoleRoot != nullptr)
        consoleRoot->stat->selidx->postChange();
}

void showBusWindow (int bank)
{
    if (owner == nullptr || bank < 0 || bank > 1)
        return;
    const int index = WindowState::buses1 + bank;
    if (windowAt (index) == nullptr)
    {
        // A closed bus window gets a new section when it opens again. Replacing the old one is
        // possible here because no window shows it, and registering directly afterwards replaces
        // the handler that pointed to it.
        auto& section = busSections[static_cast<size_t> (bank)];
        section = std::make_unique<BusSection> (*owner, bank);
        BusSection* shown = section.get();
        registerSection (static_cast<size_t> (bank), RecordReceivers::busSection1 + bank,
                         [shown] (const Cmessage& record) { shown->handleMessage (record); });
        windowSlot<BusesWindow> (index, bank);
    }
    placeStripWindow (index, *busSections[static_cast<size_t> (bank)]);
}

void showMatrixWindow()
{
    constexpr int index = WindowState::matrix;
    if (owner == nullptr)
        return;
    if (windowAt (index) == nullptr)
    {
        matrixSection = std::make_unique<MatrixSection> (*owner);
        // Captures nothing and reads matrixSection when a record arrives, so after a rebuild it
        // reaches the current section.
        registerSection (2, RecordReceivers::matrixSection, [] (const Cmessage& record) { matrixSection->handleMessage (record); });
        windowSlot<MatrixWindow> (index);
    }
    placeStripWindow (index, *matrixSection);
}

void showDcaWindow()
{
    constexpr int index = WindowState::dcas;
    if (owner == nullptr)
        return;
    if (windowAt (index) == nullptr)
    {
        // Built anew for each new window, like the matrix section; an open window keeps the
        // section it has.
        dcaSection = std::make_unique<DcaSection> (*owner);
        registerSection (3, RecordReceivers::dcaSection, [] (const Cmessage& record) { dcaSection->handleMessage (record); });
        windowSlot<DcasWindow> (index);
    }
    placeStripWindow (index, *dcaSection);
}

void showUserWindow (int which)
{
    if (owner == nullptr || which < 0 || which > 1)
        return;
    const int index = WindowState::user1 + which;
    auto& section = userSections[static_cast<size_t> (which)];
    if (windowAt (index) == nullptr)
    {
        // Unlike the other strip sections, a user section is reused when its window reopens, so
        // its handler is registered once and keeps receiving records while the window is closed.
        if (section == nullptr)
        {
            section = std::make_unique<UserSection> (*owner, 6 + which);
            UserSection* shown = section.get();
            registerSection (static_cast<size_t> (4 + which), RecordReceivers::userSection1 + which,
                             [shown] (const Cmessage& record) { shown->handleMessage (record); });
        }
        // Run for a reused section too, so that it has its current size before placeStripWindow
        // measures it.
        section->showBank();
        windowSlot<UserWindow> (index, which);
    }
    placeStripWindow (index, *section);
    // Kept for resetWindowSizes, which passes it back to fitUserWindow. Taken after placement, so
    // it is the width the section has in its window.
    userWidthOffsets[static_cast<size_t> (which)] = static_cast<float> (section->getWidth());
    if (Clocalprefs* prefs = guiPrefs())
        prefs->banks[static_cast<size_t> (6 + which)]->showmix->postChange();
}

//==============================================================================
void followOnTopFlag (int flag)
{
    for (auto& window : windows)
        if (window != nullptr && window->getOnTopFlag() == flag)
            window->followOnTopFlag();
}

// widthOffset is the section's width, not a difference. It is stored even while the window is
// closed; the resizing needs both window and section.
void fitUserWindow (int which, float widthOffset)
{
    if (which < 0 || which > 1)
        return;
    userWidthOffsets[static_cast<size_t> (which)] = widthOffset;
    FrameWindow* window = windowAt (WindowState::user1 + which);
    UserSection* section = userSections[static_cast<size_t> (which)].get();
    if (window == nullptr || section == nullptr)
        return;
    // Read before setSize, since the old right edge cannot be worked out afterwards.
    const int before = window->getWidth();
    const auto size = fittedSize (*window, WindowState::user1 + which, *section);
    window->setSize (size.getWidth(), size.getHeight());
    // With the new section width as offset the right edge stays where it was.
    const int x = window->getScreenX() + before - juce::roundToInt (widthOffset) - kStripMargin;
    window->setTopLeftPosition (x, window->getScreenY());
}

void renameUserWindow (int which, const juce::String& name)
{
    if (which < 0 || which > 1)
        return;
    // A closed window needs no renaming, because UserWindow reads the layer name when it is next
    // built.
    if (FrameWindow* window = windowAt (WindowState::user1 + which))
        window->setName (name);
}

void updateRtaWindowLayout()
{
    FrameWindow* window = windowAt (WindowState::rta);
    if (window == nullptr)
        return;
    // The preference must already hold the new value: this lays the window out for the state it
    // finds. The limits are lowered before the compact size is applied.
    if (rtaCompact())
    {
        window->setResizeLimits (300, 100, 10000, 10000);
        window->setSize (rtaCompactSize.getWidth(), rtaCompactSize.getHeight());
    }
    else
    {
        // Remembered before the limits and size change, or the full layout's size would be kept as
        // the compact one.
        rtaCompactSize = window->getLocalBounds();
        window->setResizeLimits (620, 230, 10000, 10000);
        window->setSize (780, 430);
    }
}

void rebuildSceneAndRoutingModules()
{
    using namespace WindowState;
    // These windows show modules that the owner is about to replace, so they are closed first,
    // while their content still exists.
    for (int index : { showControl, routing, recorder, editAssigns })
        if (FrameWindow* window = windowAt (index))
            window->closeButtonPressed();
    if (owner != nullptr)
        owner->renewSceneAndRoutingModules();
}

// Called with the owner once it exists and with null before it goes; the null branch depends on
// the order of its steps.
void installWindowOpeners (MainContentComponent* newOwner)
{
    if (newOwner == nullptr)
    {
        // The openers go first, so that nothing can open a window through them during the
        // teardown.
        setWindowOpeners (nullptr);
        // The windows go while their content and the owner still exist, since stopping the meter
        // and analyser windows calls the owner's modules.
        for (int index = WindowState::setup; index < Clocalprefs::kWindows; ++index)
            if (isFrameWindow (index))
                deleteWindow (index);
        // Ended before the sections are destroyed, so no record can reach a handler whose section
        // is gone.
        for (auto& registration : sectionRegistrations)
            registration.reset();
        for (auto& section : busSections)
            section.reset();
        matrixSection.reset();
        dcaSection.reset();
        for (auto& section : userSections)
            section.reset();
        // Back to the starting values, so a later owner does not inherit sizes from this one.
        userWidthOffsets = { 0.0f, 0.0f };
        rtaCompactSize = { 0, 0, 780, 430 };
        owner = nullptr;
        return;
    }
    // Set before the openers become reachable, because the functions behind them do nothing useful
    // without an owner.
    owner = newOwner;
    setWindowOpeners (&frameOpeners);
}
