/*
 * Takes in reports of band levels and turns them into bar heights and peak markers, or into a new
 * bottom row of a scrolling image. dataArrived finds the loudest level and the sum, hands them to
 * the method for the current mode, which then also steps the automatic gain, and asks for a
 * repaint. Levels, peaks and the gain offset are all in 1/256 dB. Band edges and the pixel scale
 * come from setRange alone, so it has to run again after a change of size. The gain found is
 * written to the analyser preferences, from where an owner may pass it back through setRange.
 */
#include "widgets/curves/curves_rta.h"

#include "model/console/croot.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <climits>
#include <cmath>

bool CrtaCurve::lastGainBelow = false;

const char* const CrtaCurve::kRtaSourceNames[98] = {
    "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08", "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14",
    "Ch15", "Ch16", "Ch17", "Ch18", "Ch19", "Ch20", "Ch21", "Ch22", "Ch23", "Ch24", "Ch25", "Ch26", "Ch27", "Ch28",
    "Ch29", "Ch30", "Ch31", "Ch32", "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6", "Aux7", "Aux8", "Fx1L", "Fx1R",
    "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R", "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus7", "Bus8",
    "Bus9", "Bs10", "Bs11", "Bs12", "Bs13", "Bs14", "Bs15", "Bs16", "Mtx1", "Mtx2", "Mtx3", "Mtx4", "Mtx5", "Mtx6",
    "Main", "Mono", "Mon",  "Talk", "GQ1A", "GQ1B", "GQ2A", "GQ2B", "GQ3A", "GQ3B", "GQ4A", "GQ4B", "GQ5A", "GQ5B",
    "GQ6A", "GQ6B", "GQ7A", "GQ7B", "GQ8A", "GQ8B", "GEQ1", "GEQ2", "GEQ3", "GEQ4", "GEQ5", "GEQ6", "GEQ7", "GEQ8",
};

namespace
{
// Level of the loudest band, in 1/256 dB with the gain offset, at which the display would pass
// its top: the automatic gain then pulls the offset back at once.
bool overloads (int gainOffset, int maxLevel) { return (static_cast<long long> (gainOffset) + maxLevel) * 32000 / 30 >= 32768; }

// Null while there is no console or no preferences; callers then skip their preference access or
// take a default.
Crtaprefs* rtaPrefs()
{
    Croot* root = consoleRoot;
    return root != nullptr && root->prefs != nullptr ? root->prefs->rta : nullptr;
}
} // namespace

CrtaCurve::CrtaCurve() : spectrogram (juce::Image::ARGB, 200, 100, true)
{
    // The colours run from black through blue, cyan, green and yellow to red in five ramps of 50
    // entries. Entry 75, for example, has g = 6400 / 50 = 128 and b = 255.
    for (int i = 0; i < 250; ++i)
    {
        const int a = 256 * i - 12800;
        const int d = 38144 - 256 * i;
        int r = 0, g = 0, b = 0;
        if (i < 50)
            b = (256 * i) / 50;
        else if (i < 100)
            g = a / 50, b = 255;
        else if (i < 150)
            g = 255, b = d / 50;
        else if (i < 200)
            r = (a - 25600) / 50, g = 255;
        else
            r = 255, g = (d + 25600) / 50;
        palette[static_cast<size_t> (i)] = juce::Colour (static_cast<juce::uint8> (r), static_cast<juce::uint8> (g),
                                                         static_cast<juce::uint8> (b), static_cast<juce::uint8> (0xb0));
    }
    // The lowest entry is fully transparent, so quiet bands leave what lies behind the display
    // visible.
    palette[0] = juce::Colour (0x00000000);
    peakLevel.fill (kNoPeak);
    markerShown.fill (-1);
}

void CrtaCurve::setSpectrograph (bool on)
{
    // The flag has to be set first, because resized fits the image to the component only in
    // spectrograph mode.
    spectrographOn = on;
    resized();
}

void CrtaCurve::resized()
{
    if (spectrographOn)
        spectrogram = spectrogram.rescaled (juce::jmax (1, getWidth()), juce::jmax (1, getHeight()));
}

void CrtaCurve::setRange (int newRange, bool newAutoGain, int gain, bool grid)
{
    const int w = getWidth();
    const int h = getHeight();
    newRange = juce::jmax (1, newRange);

    float a = 0.0f;
    const float step = static_cast<float> (w) / 100.0f;
    // There is one edge more than there are bands, so band i spans bandX[i] to bandX[i + 1]. At a
    // width of 250 the edges are 0, 2, 5, 7 and so on; below 100 pixels some bands have no width.
    for (int i = 0; i <= kBands; ++i)
    {
        bandX[static_cast<size_t> (i)] = static_cast<int> (a);
        a += step;
    }
    pixelScale = (h * 128) / newRange;
    maxGain = 90 - newRange;

    // Only the gain changed while automatic gain stays on: that is the display's own gain coming
    // back through its owner, so the pause of the automatic gain goes on.
    const bool gainEcho = newAutoGain && autoGain && newRange == range && grid == gridOn && rangeBounds == getLocalBounds();

    // The gain argument, in dB, counts only while automatic gain is off: 18 becomes 4608.
    // Switching automatic gain on keeps the present offset, limited to the new range.
    if (! newAutoGain || newAutoGain != autoGain)
    {
        autoGain = newAutoGain;
        if (! newAutoGain)
            gainOffset = gain * 256;
        gainOffset = juce::jlimit (0, (90 - newRange) * 256, gainOffset);
    }
    if (! gainEcho)
        holdFrames = 0;
    range = newRange;
    gridOn = grid;
    rangeBounds = getLocalBounds();
}

void CrtaCurve::clear() { spectrogram.clear (spectrogram.getBounds(), juce::Colour (0x00000000)); }

// Gives the height above the bottom edge: level 0 is the full height. With height 300 and range
// 30, pixelScale is 1280, and −3840 (−15 dB) gives −150 + 300 = 150. Results outside the component
// are possible, so callers clamp them.
int CrtaCurve::levelToPixels (long long level) const { return static_cast<int> ((pixelScale * level) >> 15) + getHeight(); }

void CrtaCurve::publishGain() const
{
    if (Crtaprefs* prefs = rtaPrefs())
    {
        prefs->gain->setFloat (gainOffset / 256.0f);
        prefs->gain30->setFloat (gainOffset / 256.0f);
    }
}

void CrtaCurve::dataArrived()
{
    if (! dataSource)
        return;
    const juce::int16* bands = dataSource();
    if (bands == nullptr)
        return;

    int maxLevel = -32768;
    int sum = 0;
    for (int i = 0; i < kBands; ++i)
    {
        maxLevel = juce::jmax (maxLevel, static_cast<int> (bands[i]));
        sum += bands[i];
    }
    if (spectrographOn)
        takeInSpectrograph (bands, maxLevel, sum);
    else
        takeInBars (bands, maxLevel, sum);
    repaint();
}

void CrtaCurve::takeInSpectrograph (const juce::int16* bands, int maxLevel, int sum)
{
    const int w = getWidth();
    const int h = getHeight();
    // Moves everything up by one pixel row, which frees the bottom row for this report.
    spectrogram.moveImageSection (0, 0, 0, 1, w, h - 1);
    const int row = h - 1;
    if (row >= 0 && row < spectrogram.getHeight())
        for (int i = 0; i < kBands; ++i)
        {
            const long long level = static_cast<long long> (gainOffset) + bands[i];
            // The colour scale spans about 30 dB whatever the range is: level 0 gives entry 249,
            // −3840 (−15 dB) gives −125 + 249 = 124.
            const int index = juce::jlimit (0, 249, static_cast<int> ((level * 32000 / 30) >> 15) + 249);
            // The opacity becomes part of the stored pixels, so a later change affects new rows
            // only.
            const juce::Colour c = palette[static_cast<size_t> (index)].withMultipliedAlpha (opacity);
            const int end = juce::jmin (bandX[static_cast<size_t> (i + 1)], spectrogram.getWidth());
            for (int x = juce::jmax (0, bandX[static_cast<size_t> (i)]); x < end; ++x)
                spectrogram.setPixelAt (x, row, c);
        }

    if (! autoGain)
        return;
    // The limit lies just above level 0: a sum of 31 counts as an overload, 30 does not. The new
    // offset puts the loudest band exactly at 0, and ten reports pass before the gain moves again.
    if (overloads (gainOffset, maxLevel))
    {
        gainOffset = -maxLevel;
        holdFrames = 10;
        return;
    }
    if (holdFrames > 0)
    {
        --holdFrames;
        return;
    }
    const int average = sum / kBands;
    // The gain moves by 0.25 dB per report to bring the average band near −28 dB, between 0 and
    // maxGain dB.
    if (average + gainOffset < -7168 && gainOffset < maxGain * 256)
    {
        gainOffset += 64;
        publishGain();
    }
    else if (average + gainOffset >= -7168 && gainOffset > 0)
    {
        gainOffset -= 64;
        publishGain();
    }
}

void CrtaCurve::takeInBars (const juce::int16* bands, int maxLevel, int sum)
{
    const int h = getHeight();
    const Crtaprefs* prefs = rtaPrefs();
    const int hold = prefs != nullptr ? prefs->peakhold->getValue() : 0;

    for (size_t i = 0; i < kBands; ++i)
    {
        const int level = gainOffset + bands[i];
        int marker = kNoPeak;
        if (hold > 0)
        {
            if (level > peakLevel[i])
            {
                peakLevel[i] = level;
                peakAge[i] = 0;
            }
            else
            {
                if (peakAge[i] < INT_MAX)
                    ++peakAge[i];
                // With a hold of 2, a peak stays for 40 reports without a higher level and then
                // falls by 25/256 dB per report. A higher level restarts the count.
                if (peakAge[i] >= hold * 20 && peakLevel[i] > kNoPeak)
                    peakLevel[i] -= 50 / hold;
            }
            marker = peakLevel[i];
        }
        else
            peakLevel[i] = level;

        int bar = levelToPixels (level);
        bar = bar <= 0 ? 0 : juce::jmin (bar, h);
        barHeight[i] = bar;

        // The previous frame's peak shows where the bar does not reach it.
        const int old = peakMarker[i];
        // Reads peakMarker before the next line replaces it with this frame's value. Bands without
        // width get no marker.
        markerShown[i] = (old >= 0 && (bar < old || bar == 0) && bandX[i + 1] > bandX[i]) ? old : -1;
        // Without peak hold, marker is kNoPeak, 200 dB down; at a range of 30 that is far below
        // the bottom and becomes −1, no marker.
        peakMarker[i] = juce::jlimit (-1, h, levelToPixels (marker));
    }
    haveFrame = true;

    if (! autoGain)
        return;
    if (overloads (gainOffset, maxLevel))
    {
        gainOffset = -maxLevel;
        holdFrames = 20;
        return;
    }
    if (holdFrames > 0)
    {
        --holdFrames;
        return;
    }
    const int average = sum / kBands;
    // Bars aim at an average of −24 dB, again in steps of 0.25 dB.
    const bool below = average + gainOffset < -6144;
    if (below && gainOffset < maxGain * 256)
        gainOffset += 64;
    else if (! below && gainOffset > 0)
        gainOffset -= 64;
    // A change of direction starts a pause of 20 reports, which keeps the gain from swinging to
    // and fro around the target.
    if (below != lastGainBelow)
    {
        holdFrames = 20;
        lastGainBelow = below;
    }
    publishGain();
}

void CrtaCurve::drawGrid (juce::Graphics& g, int w, int h)
{
    if (gridColour == backgroundColour)
        return;
    g.setColour (gridColour);
    auto vertical = [&] (double f)
    {
        // The constants are ln 20 and 1 / ln 1000, so 20 Hz stands at the left edge, 200 Hz at a
        // third of the width and 20 kHz at the right edge. The 10 Hz line falls outside on the
        // left.
        const int x = static_cast<int> ((std::log (f) - 2.995732274) * 0.144764827 * w);
        g.fillRect (x, 0, 1, h);
    };
    for (double decade : { 10.0, 100.0, 1000.0 })
        for (int i = 1; i <= 9; ++i)
            vertical (i * decade);
    vertical (10000.0);

    // Level lines suit the bars only; in the spectrograph the height stands for time.
    if (! spectrographOn && w > 4)
        for (int j = 1; j <= 5; ++j)
            g.fillRect (2, static_cast<int> (static_cast<float> (h) / 6.0f * static_cast<float> (j)), w - 4, 1);
}

void CrtaCurve::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (gridOn)
        drawGrid (g, w, h);

    // The analysed source: "rtasource" 0-97 before the processing, 98-195 after it.
    const Croot* root = consoleRoot;
    // Without a console the label shows source 0. A value of 170 becomes 72 with post set:
    // "Monitor" and "Post".
    int source = root != nullptr && root->stat != nullptr ? root->stat->rtasource->getValue() : 0;
    const bool post = source >= 98;
    if (post)
        source -= 98;
    source = juce::jlimit (0, 97, source);
    g.setColour (juce::Colour (WidgetColours::accent));
    g.setFont (arialFont (14.0f, true));
    g.drawText (source == 72 ? "Monitor" : kRtaSourceNames[source], w - 104, 4, 100, 18, juce::Justification::centredRight, false);
    g.drawText (post ? "Post" : "Pre", w - 104, 21, 100, 20, juce::Justification::centredRight, false);

    if (! dataSource)
        return;

    if (spectrographOn)
    {
        g.drawImageAt (spectrogram, 0, 0);
        return;
    }
    if (! haveFrame)
        return;
    // Bars and markers take the opacity at each repaint, unlike the spectrograph's stored rows.
    const juce::Colour bar = barColour.withMultipliedAlpha (opacity);
    const juce::Colour peak = juce::Colour (0xff80ffff).withMultipliedAlpha (opacity);
    for (size_t i = 0; i < kBands; ++i)
    {
        const int x = bandX[i];
        const int width = bandX[i + 1] - x;
        if (barHeight[i] > 0)
        {
            g.setColour (bar);
            g.fillRect (x, h - barHeight[i], width, barHeight[i]);
        }
        if (markerShown[i] >= 0)
        {
            g.setColour (peak);
            g.fillRect (x, h - markerShown[i], width, 1);
        }
    }
}
