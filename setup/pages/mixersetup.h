#pragma once
// The "Mixer" tab of the Setup window: the console's global, mute and link preferences, the
// editor's confirmation and view switches, the console's clock set from the PC's, and the
// "Initialize..." chooser that initialises the console, the editor's show data or its preset
// libraries after a question. The Setup window builds the page once and hands it every change
// record.
//
// The page sends what the user changes: a preference that the console reports is shown, never
// sent back.

#include "model/queue/cmessage.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

class MixerSetup : public juce::Component, public juce::Button::Listener, public juce::ComboBox::Listener, private juce::Timer
{
public:
    enum Box
    {
        sceneAdvance,
        safeMainLevels,
        clockMode,
        hardMutes,
        dcaMutes,
        invertMutes,
        linkHeadamp,
        linkEq,
        linkDyn,
        linkFaderMute,
        monoLink,
        confirmGeneral,
        confirmOverwrite,
        confirmLoad,
        selectFollowsBank,
        autoSelect,
        boxCount
    };
    enum InitialiseItem
    {
        initMixer = 1,
        initShowData = 2,
        initLibraries = 3
    };
    // How long the console takes to initialise before its state is fetched.
    static constexpr int kInitialiseWaitMs = 500;

    MixerSetup();
    ~MixerSetup() override;

    // Always false.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // The PC's clock (the system's local time unless a test sets another).
    void setClock (std::function<juce::Time()> clock) { now = std::move (clock); }
    // Runs after the libraries were rewritten from the factory presets: the library pages read
    // their entries again (installed by the application; nothing until then).
    std::function<void()> onLibrariesRestored;

    // The date line as the page prints it.
    juce::String dateLine() const;
    // Whether the console's state is to be fetched once the console has initialised.
    bool isWaitingForConsole() const { return isTimerRunning(); }

    rButton& getSampleRateGroup() { return sampleRate; }
    rButton& getClockSourceGroup() { return clockSource; }
    rButton& getShowControlGroup() { return showControl; }
    rButton& getPanningGroup() { return panning; }
    tButton& getBox (Box b) { return *boxes[static_cast<size_t> (b)]; }
    xCombobox& getInitialiseChooser() { return initialise; }
    xButton& getSyncButton() { return syncButton; }

private:
    void bindControls();
    void syncClock();
    void runInitialise (int item);
    void initialiseMixer();
    void timerCallback() override;

    rButton sampleRate;
    rButton clockSource;
    rButton showControl;
    rButton panning;
    std::array<std::unique_ptr<tButton>, boxCount> boxes;
    xCombobox initialise;
    xButton syncButton;
    std::function<juce::Time()> now;
};
