#pragma once
// The channel section: the editor of the selected channel across the top of the main window, ten
// tabbed pages over one strip. On the Mixer tab it lies behind the fader viewport below its tab
// bar.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelSection : public juce::Component, public juce::ChangeListener
{
public:
    static constexpr int kWidth = 3926, kHeight = 342;
    static constexpr int kTabs = 10;
    static constexpr int kFxTab = 8; // "FX1 - 4"

    ChannelSection();
    ~ChannelSection() override;

    // Routes one change record to the pages; the result is ignored by the caller. A change of the
    // network status also sets the main window's title: the connected console's name and
    // address, or that no device is connected.
    bool handleMessage (const Cmessage& record);

    juce::TabbedButtonBar& getTabBar() { return tabs.getTabbedButtonBar(); }
    // The text last given to the main window's title bar (empty at start).
    const juce::String& getTitle() const { return title; }

    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    void updateTitle();

    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    juce::String title;
    RecordReceivers::Registration registration;
};
