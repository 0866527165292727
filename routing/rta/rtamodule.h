#pragma once
// The analyser page, content of the "RTA" window: the console's real-time analyser as 100 bands
// (bars or a scrolling spectrograph) with its settings. The console measures; the page chooses
// what it measures (source and tap), holds meter set 15 while its window shows it, draws the
// bands it receives and keeps the analyser settings of "/-prefs/rta", which also steer the EQ
// overlays of the channel and graphic EQ editors.
//
// One instance for the whole run, made by the main content component; it gets every change
// record, whether its window is open or not, so that a change of the selected strip still moves
// the console's analyser source. The window calls start each time it shows the page and stop
// when it closes.

#include "link/metersets.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves_rta.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Crtaprefs;

class RtaModule : public juce::Component,
                  public juce::Slider::Listener,
                  public juce::Button::Listener,
                  public juce::ComboBox::Listener
{
public:
    static constexpr int kBands = CrtaCurve::kBands;
    static constexpr int kFloor = -32768;
    static constexpr int kSources = 74;
    static constexpr int kOptionBoxes = 6;
    static constexpr int kSoloPriorityBit = 5;
    // Console source indices: strips 0-71, the monitor bus, and the post tap's offset.
    static constexpr int kMonitorSource = 72;
    static constexpr int kPostOffset = 98;
    static constexpr int kFrequencyLabels = 18;
    // Below this graph width every second one of the first 16 frequency labels is left out.
    static constexpr int kNarrowGraph = 440;

    enum Fader
    {
        decayFader,
        peakholdFader,
        gainFader,
        visibilityFader
    };

    // owner: the component that made the page (not owned). Registers with the record receivers.
    explicit RtaModule (juce::Component* owner);
    ~RtaModule() override;

    // The window shows the page: fresh bands, the graph's mode and range, the console's source
    // (unless compact) and the analyser data held.
    void start();
    // The window closed: the analyser data is let go (unsubscribed when no other display holds it).
    void stop();

    // Always false.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // The 74 texts of the source list (index = value of "source").
    static juce::String sourceName (int index);
    // Where frequency label i starts for a graph of width g, and whether it is drawn there.
    static int frequencyLabelX (int i, int graphWidth);
    static bool frequencyLabelShown (int i, int graphWidth);
    static const char* frequencyLabelText (int i);

    const std::array<juce::int16, kBands>& getBandLevels() const { return rtaBandLevels; }
    CrtaCurve& getGraph() { return graph; }
    xCombobox& getSourceList() { return sourceList; }
    tButton& getOptionBox (int bit) { return *optionBoxes[static_cast<size_t> (bit)]; }
    tButton& getAutoGainBox() { return autoGainBox; }
    xButton& getSpectrographButton() { return spectrographButton; }
    iButton& getCompactButton() { return compactButton; }
    rButton& getPosSelector() { return posSelector; }
    rButton& getDetSelector() { return detSelector; }
    rButton& getRangeSelector() { return rangeSelector; }
    xFader& getFader (Fader f) { return *faders[static_cast<size_t> (f)]; }
    xTextbox& getField (Fader f) { return *fields[static_cast<size_t> (f)]; }
    FaderScale& getScale (Fader f) { return *scales[static_cast<size_t> (f)]; }
    bool isCompact() const;
    bool holdsAnalyserData() const { return analyserData.isHeld(); }

private:
    void updateGraphRange();
    // The gain fader and field follow "range": gain30 for the 60 dB display, else gain.
    void bindGain();
    // Start's step 7 without the compact button: the console's source, then every control.
    void takeSourceFromConsole();
    void refreshControls();
    void refreshSourceList();
    void sendSourceToConsole();
    void showOptions();

    [[maybe_unused]] juce::Component* const owner;
    std::array<juce::int16, kBands> rtaBandLevels {};

    xButton spectrographButton { "Spectrograph", juce::Colour (0xff63a9ff) };
    rButton posSelector;
    rButton detSelector;
    rButton rangeSelector;
    iButton compactButton;
    tButton autoGainBox { "Auto Gain" };
    std::array<std::unique_ptr<tButton>, kOptionBoxes> optionBoxes;
    xCombobox sourceList;
    CrtaCurve graph;
    std::array<std::unique_ptr<xTextbox>, 4> fields;
    std::array<std::unique_ptr<xFader>, 4> faders;
    std::array<std::unique_ptr<FaderScale>, 4> scales;

    MeterSetUse analyserData { metersets::kAnalyserSet };
    RecordReceivers::Registration registration;
};
