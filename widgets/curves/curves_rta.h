#pragma once
// The real-time analyser display: 100 frequency bands side by side, as bars with optional
// peak-hold markers or as a spectrograph that scrolls up one row per report. It keeps its own
// gain offset, which the automatic gain adjusts so that the loudest part of the spectrum stays on
// the scale, and labels the analysed source in its top right corner.
//
// The display does not fetch data: its owner installs a data source (the owner's array of 100
// band levels in 1/256 dB, 0 at the top of the scale), copies each report into it and calls
// dataArrived. The display takes the report in there (peaks, spectrograph row, automatic gain)
// and paint only draws what it holds, so any number of repaints shows the same frame.

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class CrtaCurve : public juce::Component
{
public:
    static constexpr int kBands = 100;
    static constexpr int kNoPeak = -51200;
    using DataSource = std::function<const juce::int16*()>;

    // Source names by analyser source 0-97 (72, the monitor, is shown as "Monitor").
    static const char* const kRtaSourceNames[98];

    CrtaCurve();

    void setDataSource (DataSource source) { dataSource = std::move (source); }
    void setOpacity (float o) { opacity = o; }
    float getOpacity() const { return opacity; }
    // Stores the mode and rescales the spectrogram.
    void setSpectrograph (bool on);
    // Band positions, scale, gain and grid. While automatic gain stays on, the gain offset that
    // it found is kept; a call that changes nothing but the gain then leaves the automatic gain's
    // pause alone, so the display's own gain writes, echoed back by its owner, do not disturb it.
    void setRange (int range, bool autoGain, int gain, bool grid);
    void clear();
    // The owner copied a new report into its band array: take it in and repaint.
    void dataArrived();

    void paint (juce::Graphics&) override;
    void resized() override;

    // The direction of the last automatic gain decision in bars mode, shared by every display.
    static bool lastGainBelow;

    int getGainOffset() const { return gainOffset; }
    int getHoldFrames() const { return holdFrames; }
    int getPixelScale() const { return pixelScale; }
    int getMaxGain() const { return maxGain; }
    int getBandX (int i) const { return bandX[static_cast<size_t> (i)]; }
    int getPeakLevel (int i) const { return peakLevel[static_cast<size_t> (i)]; }
    int getPeakMarker (int i) const { return peakMarker[static_cast<size_t> (i)]; }
    // Height in pixels of band i's bar in the frame last taken in.
    int getBarHeight (int i) const { return barHeight[static_cast<size_t> (i)]; }
    juce::Colour getPaletteEntry (int i) const { return palette[static_cast<size_t> (i)]; }
    const juce::Image& getSpectrogram() const { return spectrogram; }
    bool isSpectrograph() const { return spectrographOn; }

    juce::Colour backgroundColour { 0xff000000 }; // only compared with the grid colour
    juce::Colour gridColour { juce::Colours::darkgrey };
    juce::Colour barColour { 0xff00a0ff };

private:
    void drawGrid (juce::Graphics&, int w, int h);
    void takeInBars (const juce::int16* bands, int maxLevel, int sum);
    void takeInSpectrograph (const juce::int16* bands, int maxLevel, int sum);
    int levelToPixels (long long level) const;
    // Writes the gain offset in dB to the analyser preferences "gain" and "gain30".
    void publishGain() const;

    DataSource dataSource;
    juce::Image spectrogram;
    std::array<int, kBands + 1> bandX {};
    std::array<int, kBands> peakLevel {};
    std::array<int, kBands> peakMarker {};
    std::array<int, kBands> peakAge {};
    // The frame last taken in: bar heights and the marker drawn above each bar (−1 none).
    std::array<int, kBands> barHeight {};
    std::array<int, kBands> markerShown {};
    bool haveFrame = false;
    int pixelScale = 0;
    int gainOffset = 4608;
    int holdFrames = 0;
    int maxGain = 60;
    int range = 30;
    bool gridOn = false;
    float opacity = 1.0f;
    bool autoGain = false;
    bool spectrographOn = false;
    std::array<juce::Colour, 250> palette;
    juce::Rectangle<int> rangeBounds; // the size at the last setRange
};
