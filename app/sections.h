#pragma once
// The three sections of the main window: the channel section (editor of the selected channel,
// across the top), the fader section (the strips of the active fader layer, inside the
// drag-scrolling viewport) and the main section (the panel at the right edge). Each has its
// final name, size and record handler; the main section has its Setup button, the other controls
// and pages are added by their own work.

#include "cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MainContentComponent;
class iButton;

class ChannelSection : public juce::Component, public juce::ChangeListener
{
public:
    static constexpr int kWidth = 3926, kHeight = 342;
    static constexpr int kTabs = 10;
    static constexpr int kFxTab = 8; // "FX1 - 4"

    explicit ChannelSection (MainContentComponent& owner);
    ~ChannelSection() override;

    // Routes one change record to the pages; the result is ignored by the caller.
    bool handleMessage (const Cmessage& record);

    juce::TabbedButtonBar& getTabBar() { return tabs.getTabbedButtonBar(); }

    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    [[maybe_unused]] MainContentComponent& owner;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
};

class FaderSection : public juce::Component
{
public:
    static constexpr int kWidth = 3760, kHeight = 686;
    static constexpr int kStripWidth = 47;

    explicit FaderSection (MainContentComponent& owner);

    bool handleMessage (const Cmessage& record);
    // Shows the active fader layer ("-guiprefs/activebank"): the section is as wide as the
    // layer's strip count.
    void showBank();
    int getShownCount() const { return shownCount; }

    void paint (juce::Graphics&) override;

private:
    [[maybe_unused]] MainContentComponent& owner;
    int shownCount = 80;
};

class MainSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 188, kCompactWidth = 51, kHeight = 712;

    explicit MainSection (MainContentComponent& owner);
    ~MainSection() override;

    bool handleMessage (const Cmessage& record);

    // Opens the Setup window while on, closes it while off; it follows the window's open flag.
    iButton& getSetupButton() { return *setupButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    [[maybe_unused]] MainContentComponent& owner;
    std::unique_ptr<iButton> setupButton;
};
