#pragma once
// The link's progress window: a modal box with the job's title, a progress bar and a Cancel
// button, shown while a long link job (the synchronisation, a text transfer) runs on its own
// thread. The message loop keeps turning inside it, because the job waits for replies that
// arrive on the message thread. One instance exists from the main content component's start to
// its end.

#include "link/progress.h"
#include "widgets/windowsystem/placement.h"

#include <juce_gui_basics/juce_gui_basics.h>

class JuceProgressWindow : public ProgressWindow
{
public:
    JuceProgressWindow();
    ~JuceProgressWindow() override;

    bool runThread (juce::Thread& job, const juce::String& title, const std::atomic<double>& fraction, int cancelWaitMs) override;

    void setSize (int width, int height) { box.setSize (width, height); }
    juce::Component& getComponent() { return box; }

    // The window of the run; null while there is none.
    static JuceProgressWindow* getInstance();

private:
    double shownFraction = 0.0;
    // The framework lays a box out only when it sizes it itself; one sized from outside (the
    // window-size reset) keeps its buttons where the layout before put them, below its edge
    // when it got smaller. This box keeps them where the framework puts them for its height.
    // It stays where it is centred while a window manager takes it in
    // (widgets/windowsystem/placement.h).
    struct Box : juce::AlertWindow
    {
        using juce::AlertWindow::AlertWindow;
        void resized() override;
        WindowPlacement placement { *this };
    };
    Box box { "Transferring parameters...", {}, juce::MessageBoxIconType::NoIcon };
    // The box's progress bar. It follows its value on a timer while it is visible, so it is shown
    // only while a job runs (and the box is on the desktop only then too).
    juce::Component* bar = nullptr;
    // The style of the box's native window, which is made anew for each job.
    int desktopStyle = 0;
};
