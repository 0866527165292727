#include "app/modulewindows.h"

#include "app/progresswindow.h"
#include "effects/window/effectwindow.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/frame/modulecomponent.h"
#include "widgets/frame/windowopeners.h"

namespace
{
// Window-state indices.
constexpr int kSetupWindow = 1;
constexpr int kRoutingWindow = 2;
constexpr int kShowControlWindow = 3;
constexpr int kRecorderWindow = 6;
constexpr int kMeterWindow = 11;
constexpr int kRtaWindow = 12;
constexpr int kMainMeterWindow = 27;
// A saved placement of this many characters or fewer counts as none.
constexpr int kNoSavedState = 10;

const WindowContents* windowContents = nullptr;
std::unique_ptr<SetupWindow> setupWindow;

class FrameWindowOpeners : public WindowOpeners
{
public:
    void showRtaWindow() override { ::showRtaWindow(); }
    void toggleEditAssignWindow (bool show) override { ::toggleEditAssignWindow (show); }
};

FrameWindowOpeners frameOpeners;

Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }

Cwindowstate* windowState (int index) { return ModuleWindow::stateNode (index); }

juce::String savedState (int index)
{
    Cwindowstate* state = windowState (index);
    return state != nullptr ? juce::String (state->state->getString()) : juce::String();
}

void setOpenFlag (int index, int value)
{
    if (Cwindowstate* state = windowState (index))
        state->actpage->setValue (value);
}

// Empties the slot first, then deletes the window (whose destructor stores its placement).
template <typename Window>
void deleteWindow (std::unique_ptr<Window>& slot)
{
    std::unique_ptr<Window> window = std::move (slot);
    window.reset();
}

// The standard size of a fixed window, or an empty rectangle for a window that keeps the size
// it was given.
juce::Rectangle<int> standardSize (int index)
{
    switch (index)
    {
        case kSetupWindow: return { SetupWindow::kWidth, SetupWindow::kHeight };
        case kRoutingWindow: return { 1002, 554 };
        case kShowControlWindow: return { 880, 570 };
        case kRecorderWindow:
        {
            Clocalprefs* prefs = guiPrefs();
            return prefs != nullptr && prefs->reccompact->getValue() == 0 ? juce::Rectangle<int> (880, 510) : juce::Rectangle<int>();
        }
        case kMeterWindow: return { 810, 474 };
        case kMainMeterWindow: return { 130, 270 };
        default: return {};
    }
}

// Centres the window at the given size on the work area of its display.
void centreOnDisplay (juce::DocumentWindow& window, int width, int height)
{
    juce::Rectangle<int> area (0, 0, width, height);
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window.getScreenBounds()))
        area = display->userArea;
    window.setBounds (area.getX() + area.getWidth() / 2 - width / 2, area.getY() + area.getHeight() / 2 - height / 2, width, height);
}

} // namespace

//==============================================================================
SetupWindow::SetupWindow()
    : ModuleWindow ("Setup", juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, kWidth, kHeight, kSetupWindow)
{
}

void SetupWindow::closed() { deleteWindow (setupWindow); }

SetupWindow* getSetupWindow() { return setupWindow.get(); }

//==============================================================================
void restoreWindowState (int index, juce::DocumentWindow& window)
{
    const juce::String saved = savedState (index);
    if (saved.length() <= kNoSavedState)
    {
        centreOnDisplay (window, window.getWidth(), window.getHeight());
    }
    else
    {
        window.restoreWindowStateFromString (saved);
        if (const auto size = standardSize (index); ! size.isEmpty())
            window.setSize (size.getWidth(), size.getHeight());
    }
    setOpenFlag (index, 1);
}

void resetWindowSizes()
{
    if (setupWindow != nullptr)
        setupWindow->setSize (SetupWindow::kWidth, SetupWindow::kHeight);
    if (auto* window = JuceProgressWindow::getInstance())
        window->setSize (350, 160);
}

void deleteModuleWindows() { deleteWindow (setupWindow); }

void closeAllWindows (bool clearStates)
{
    if (juce::Desktop::getInstance().getGlobalScaleFactor() != 1.0f)
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
    resetWindowSizes();
    deleteModuleWindows();
    deleteEffectWindows();

    if (Clocalprefs* prefs = guiPrefs(); clearStates && prefs != nullptr)
    {
        for (Cwindowstate* state : prefs->windowStates)
        {
            state->actpage->setValue (0);
            state->state->setText ("");
        }
    }
}

void restoreWindowsAtStartup()
{
    Clocalprefs* prefs = guiPrefs();
    if (prefs == nullptr)
        return;
    if (prefs->winrestore->getValue() == 0)
    {
        for (int i = 1; i < Clocalprefs::kWindows; ++i)
            prefs->windowStates[static_cast<size_t> (i)]->actpage->setValue (0);
        return;
    }
    auto isOpen = [prefs] (int index) { return prefs->windowStates[static_cast<size_t> (index)]->actpage->getValue() != 0; };
    if (isOpen (1))
        toggleSetupWindow (true);
    if (isOpen (2))
        toggleRoutingWindow (true);
    if (isOpen (3))
        toggleShowControlWindow (true);
    if (isOpen (4))
        toggleLibraryWindow (true);
    if (isOpen (5))
        toggleMonitorWindow (true);
    if (isOpen (11))
        toggleMeterWindow (true);
    if (isOpen (7))
        toggleEditAssignWindow (true);
    restoreEffectWindows();
    prefs->windowStates[kRecorderWindow]->actpage->setValue (0);
    prefs->windowStates[kRtaWindow]->actpage->setValue (0);
}

void toggleSetupWindow (bool show)
{
    if (! show && setupWindow != nullptr)
    {
        setupWindow->closeButtonPressed();
        return;
    }
    if (windowContents == nullptr || windowContents->setupModule == nullptr)
        return;
    if (setupWindow == nullptr)
        setupWindow = std::make_unique<SetupWindow>();
    SetupWindow& window = *setupWindow;
    window.setContentNonOwned (windowContents->setupModule, false);
    window.setUsingNativeTitleBar (false);
    window.setResizable (false, false);
    restoreWindowState (kSetupWindow, window);
    // Without a saved placement the module gets the whole standard height below the title bar.
    if (savedState (kSetupWindow).length() <= kNoSavedState)
        centreOnDisplay (window, SetupWindow::kWidth, SetupWindow::kHeight + window.getTitleBarHeight());
    window.bringUp();
}

void toggleRoutingWindow (bool) {}
void toggleShowControlWindow (bool) {}
void toggleLibraryWindow (bool) {}
void toggleMonitorWindow (bool) {}
void toggleRecorderWindow (bool) {}
void toggleEditAssignWindow (bool) {}
void toggleMeterWindow (bool) {}
void showRtaWindow() {}

void installWindowOpeners (const WindowContents* contents)
{
    if (contents == nullptr)
        deleteModuleWindows();
    windowContents = contents;
    setWindowOpeners (contents != nullptr ? &frameOpeners : nullptr);
}
