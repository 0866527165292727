#include "modulewindows.h"

#include "clocalprefs.h"
#include "croot.h"
#include "progresswindow.h"
#include "windowopeners.h"

namespace
{
// Window-state indices of the saved windows that are never reopened at start.
constexpr int kRecorderWindow = 6;
constexpr int kRtaWindow = 12;

class FrameWindowOpeners : public WindowOpeners
{
public:
    void showRtaWindow() override { ::showRtaWindow(); }
    void toggleEditAssignWindow (bool show) override { ::toggleEditAssignWindow (show); }
};

FrameWindowOpeners frameOpeners;

Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }
} // namespace

void resetWindowSizes()
{
    if (auto* window = JuceProgressWindow::getInstance())
        window->setSize (350, 160);
}

void closeAllWindows (bool clearStates)
{
    if (juce::Desktop::getInstance().getGlobalScaleFactor() != 1.0f)
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
    resetWindowSizes();

    if (Clocalprefs* prefs = guiPrefs(); clearStates && prefs != nullptr)
    {
        for (Cwindowstate* state : prefs->windowStates)
        {
            state->actpage->setValue (0);
            state->state->setText ("");
        }
    }
}

void restoreWindowsAtStartup (MainContentComponent&)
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
    prefs->windowStates[kRecorderWindow]->actpage->setValue (0);
    prefs->windowStates[kRtaWindow]->actpage->setValue (0);
}

// No module window can be opened yet: the windows come with their own work.
void toggleSetupWindow (bool) {}
void toggleRoutingWindow (bool) {}
void toggleShowControlWindow (bool) {}
void toggleLibraryWindow (bool) {}
void toggleMonitorWindow (bool) {}
void toggleRecorderWindow (bool) {}
void toggleEditAssignWindow (bool) {}
void toggleMeterWindow (bool) {}
void showRtaWindow() {}

void installWindowOpeners (MainContentComponent* owner) { setWindowOpeners (owner != nullptr ? &frameOpeners : nullptr); }
