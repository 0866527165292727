/*
 * Draws three displays for a console strip: the time shape of a gate or dynamics section, the
 * response of a key filter, and the response of an equaliser with draggable band handles. Both
 * responses share a logarithmic axis from 20 Hz to 20 kHz. The time shape is read from the leaves
 * at each paint, while the responses come from stored biquads that setKeyFilter, setBand and
 * setLowCut fill. Dragging a handle runs the other way: FilterDrag calls adjustBand, which writes
 * the selected strip's leaves and leaves the stored biquads as they are.
 */
#include "widgets/curves/curves.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "widgets/look/widgetcolours.h"

#include <cmath>

namespace
{
// The result is twice the usual decibel figure: a magnitude of 2 is 4 when squared and gives about
// 12.04, not 6.02.
constexpr double kResponseScale = 8.685889638; // 20 / ln 10: R = 20·log10 of the squared magnitude
constexpr float kCurveGrey = 0.5f;

int truncInt (double v) { return static_cast<int> (v); }

// Keeps a response far outside the display from producing unusable path coordinates.
float finiteY (float y) { return std::isfinite (y) ? juce::jlimit (-1.0e5f, 1.0e5f, y) : (y > 0.0f ? 1.0e5f : -1.0e5f); }

juce::PathStrokeType curveStroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
}

// Returns null without a console or for an index out of range, including the -1 that selectedStrip
// gives when nothing can be read.
Cchannel* stripOf (int index)
{
    Croot* root = consoleRoot;
    if (root == nullptr || index < 0 || index >= Croot::kStripCount)
        return nullptr;
    return root->strips[static_cast<size_t> (index)];
}

int selectedStrip()
{
    Croot* root = consoleRoot;
    return root != nullptr && root->stat != nullptr ? root->stat->selidx->getValue() : -1;
}
} // namespace

// Three decades span the width: 20 Hz gives 0, 200 Hz one third and 20 kHz 1. Other frequencies
// fall outside 0 to 1, and the lower limit keeps the logarithm finite at 0 Hz.
double curveXFraction (double f) { return std::log (juce::jmax (f, 1e-5) / 20.0) / std::log (1000.0); }

double curveFrequencyAt (double fraction) { return 20.0 * std::pow (1000.0, juce::jmin (1.0, fraction)); }

//==============================================================================
// CtimeCurve

CtimeCurve::CtimeCurve (int whichSection) : section (whichSection) {}

CtimeCurve::Shape CtimeCurve::computeShape() const
{
    Shape s;
    const Cchannel* strip = stripOf (channel);
    if (strip == nullptr)
        return s;
    const Cparam* attack = nullptr;
    const Cparam* hold = nullptr;
    const Cparam* release = nullptr;
    if (section == 0 && strip->gate != nullptr)
        attack = strip->gate->attack, hold = strip->gate->hold, release = strip->gate->release;
    else if (section == 1 && strip->dyn != nullptr)
        attack = strip->dyn->attack, hold = strip->dyn->hold, release = strip->dyn->release;
    // One test stands for three leaves: hold and release must exist whenever attack does.
    if (attack == nullptr)
        return s;

    const int w = getWidth();
    const int h = getHeight();
    const float third = static_cast<float> (w) / 3.0f;
    // Each phase gets up to about a third of the width, with the hold centred. At width 300, hold
    // step 50 gives 50 pixels, halved to 25, so the hold runs from 125 to 175; attack step 60
    // gives 50 pixels and starts at 75. Halving the whole pixels keeps both sides equal.
    const int half = truncInt (static_cast<float> (hold->getStepAboveMin()) / 101.0f * third + 0.5f) / 2;
    const int mid = w / 2;
    s.valid = true;
    s.holdStart = mid - half;
    s.holdEnd = mid + half;
    s.attackStart = s.holdStart - truncInt (static_cast<float> (attack->getStepAboveMin()) / 121.0f * third + 0.5f);
    s.releaseEnd = s.holdEnd + truncInt (static_cast<float> (release->getStepAboveMin()) / 101.0f * third + 0.5f);
    // The height comes from the width, so an attack or release that fills its third slopes at
    // about 45 degrees.
    s.top = h - truncInt (third);
    return s;
}

void CtimeCurve::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    const Shape s = computeShape();
    if (! s.valid)
        return;

    const int h = getHeight();
    const auto fh = static_cast<float> (h);
    juce::Path path;
    path.startNewSubPath (static_cast<float> (s.attackStart), fh);
    path.lineTo (static_cast<float> (s.attackStart), fh);
    path.lineTo (static_cast<float> (s.holdStart), static_cast<float> (s.top));
    path.lineTo (static_cast<float> (s.holdEnd), static_cast<float> (s.top));
    path.lineTo (static_cast<float> (s.releaseEnd), fh);

    // Mode 0 only strokes, mode 1 only fills and any other value does both, with the fill first so
    // that the line stays on top.
    if (drawMode != 0)
    {
        g.setColour (fillColour);
        g.fillPath (path);
    }
    if (drawMode != 1)
    {
        g.setColour (lineColour);
        g.strokePath (path, curveStroke (lineThickness));
    }
    if (h > 0)
    {
        g.setColour (lineColour);
        g.fillRect (s.holdStart, 0, 1, h);
        g.fillRect (s.holdEnd - 1, 0, 1, h);
    }
}

//==============================================================================
// CenvCurve

CenvCurve::CenvCurve (int whichSection) : section (whichSection) {}

// Types 0 to 3 pick a high or low pass and 4 to 8 a band pass with the matching Q, so type 7 uses
// Q 5. Any other type resets the biquad, yet the frequency is still stored and moves the marker.
void CenvCurve::setKeyFilter (float frequency, int type)
{
    static constexpr int kShapes[4] = { FilterShape::highPass1, FilterShape::highPass2, FilterShape::lowPass1, FilterShape::lowPass2 };
    static constexpr double kBandQ[5] = { 1.0, 2.0, 3.0, 5.0, 10.0 };

    if (type >= 0 && type <= 3)
        computeBiquad (slot, kShapes[type], frequency, 0.0, 0.0);
    else if (type >= 4 && type <= 8)
        computeBiquad (slot, FilterShape::bandPass, frequency, 1.0, kBandQ[type - 4]);
    else
        slot = DisplayBiquad {};
    keyFrequency = frequency;
    repaint();
}

double CenvCurve::responseAt (float frequency) const { return kResponseScale * std::log (displayMagnitudeSquared (slot, frequency)); }

// A response of -range lands on the bottom edge and 0 lies at the centre fraction above it. With
// height 100 and centre 0.5, 0 gives y 50 and +range gives y 0.
float CenvCurve::yOf (double r) const
{
    const auto h = static_cast<double> (getHeight());
    return finiteY (static_cast<float> (h - (r / range + 1.0) * h * centre));
}

void CenvCurve::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    const int w = getWidth();
    const int h = getHeight();
    const auto fw = static_cast<float> (w), fh = static_cast<float> (h);

    juce::Path curve;
    curve.startNewSubPath (0.0f, fh);
    for (int x = 0; x < w; ++x)
        curve.lineTo (static_cast<float> (x), yOf (responseAt (static_cast<float> (curveFrequencyAt (static_cast<double> (x) / w)))));

    if (drawMode != 0)
    {
        // The fill is closed on a copy, so the stroke below draws no line along the bottom edge.
        juce::Path fill (curve);
        fill.lineTo (fw, fh);
        fill.closeSubPath();
        g.setColour (fillColour);
        g.fillPath (fill);
    }
    if (drawMode != 1)
    {
        g.setColour (lineColour);
        g.strokePath (curve, curveStroke (lineThickness));
    }
    if (h > 0)
    {
        g.setColour (lineColour);
        g.fillRect (truncInt (curveXFraction (keyFrequency) * w), 0, 1, h);
    }
}

//==============================================================================
// FilterDrag

FilterDrag::FilterDrag (CeqCurve& owner, int bandIndex) : curve (owner), band (bandIndex) {}

void FilterDrag::resized()
{
    // A handle keeps its own size wherever the curve puts it.
    if (width > 0 && height > 0)
        setSize (width, height);
}

void FilterDrag::mouseDown (const juce::MouseEvent& e)
{
    // Screen coordinates stay steady while the handle itself moves under the mouse; local ones
    // would shift with it.
    const juce::Point<int> p = e.getScreenPosition();
    lastX = p.x;
    lastY = p.y;
    CeqCurve::writeEditedBand (band);
}

void FilterDrag::mouseDrag (const juce::MouseEvent& e)
{
    const juce::Point<int> p = e.getScreenPosition();
    const int dx = p.x - lastX;
    if (dx != 0)
    {
        curve.adjustBand (band, 1, dx);
        lastX = p.x;
    }
    const int dy = p.y - lastY;
    // A single pixel stays pending because lastY is not moved. From two pixels on, half the
    // distance counts, rounded toward zero: 5 pixels down pass 2, which adjustBand turns into 1.0
    // less gain.
    if (dy > 1 || dy < -1)
    {
        const bool q = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
        curve.adjustBand (band, q ? 3 : 2, dy / 2);
        lastY = p.y;
    }
}

void FilterDrag::mouseUp (const juce::MouseEvent&)
{
    lastX = 0;
    lastY = 0;
}

void FilterDrag::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int step = wheel.deltaY >= 0.0f ? 1 : -1;
    const int strip = selectedStrip();
    // The low-cut handles of a channel have no Q.
    if (! (strip >= 0 && strip < 32 && band > 3))
        if (const Cchannel* s = stripOf (strip); s != nullptr && s->eq != nullptr && band < static_cast<int> (s->eq->bands.size()))
        {
            Cparam* q = s->eq->bands[static_cast<size_t> (band)]->q;
            q->setValue (q->getValue() + step);
        }
    // The band becomes the selected one even where the wheel changed no Q.
    curve.selectedBand = band;
    CeqCurve::writeEditedBand (band);
}

void FilterDrag::paint (juce::Graphics& g)
{
    g.setColour (curve.bandColours[static_cast<size_t> (band)]);
    g.drawEllipse (1.0f, 1.0f, static_cast<float> (width - 2), static_cast<float> (height - 2), 2.0f);
}

//==============================================================================
// CeqCurve

std::array<float, CeqCurve::kSlots> CeqCurve::frequencyRemainder {};

CeqCurve::CeqCurve()
{
    const juce::Colour blue (0xff2e79ff);
    // Both curves start in the same visible blue; owners recolour them.
    lineColours = { blue, blue };
    fillColours = { blue.withAlpha (0.5f), blue.withAlpha (0.5f) };
    for (int i = 0; i < kSlots; ++i)
    {
        auto handle = std::make_unique<FilterDrag> (*this, i);
        // Set before setSize, since FilterDrag::resized returns the handle to these stored
        // numbers.
        handle->width = handle->height = 40;
        handle->setSize (40, 40);
        addAndMakeVisible (*handle);
        handles[static_cast<size_t> (i)] = std::move (handle);
    }
}

CeqCurve::~CeqCurve() = default;

void CeqCurve::setBand (int stripIndex, int band, int type, float frequency, float gain, float q)
{
    channel = stripIndex;
    if (band < 0 || band >= kSlots || type < 0 || type > 13)
        return;

    if (stripIndex >= 32)
    {
        // Band 1 and band 4 carry the second half of a two-biquad type on band 0 or band 5.
        auto typeOfBand = [stripIndex] (int b)
        {
            const Cchannel* s = stripOf (stripIndex);
            if (s == nullptr || s->eq == nullptr || b >= static_cast<int> (s->eq->bands.size()))
                return 0;
            return s->eq->bands[static_cast<size_t> (b)]->type->getValue();
        };
        // The neighbour's cascade already fills this band's slot, and storing here would overwrite
        // its second half. The neighbour's type is read from its leaf, so that leaf must be up to
        // date before this call.
        if ((band == 1 && typeOfBand (0) >= 6) || (band == 4 && typeOfBand (5) >= 6))
            return;
        if (type >= 6 && (band == 0 || band == 5))
        {
            // Band 0 fills slots 0 and 1, band 5 fills slots 4 and 5.
            const int s = band == 0 ? 0 : 4;
            computeEqCascade (&slots[static_cast<size_t> (s)], kEqTypeShapes[type], band == 5, frequency);
            bandFrequency[static_cast<size_t> (s)] = frequency;
            bandFrequency[static_cast<size_t> (s + 1)] = frequency;
            bandGain[static_cast<size_t> (s)] = gain;
            return;
        }
    }
    computeBiquad (slots[static_cast<size_t> (band)], kEqTypeShapes[type], frequency, gain, q);
    bandFrequency[static_cast<size_t> (band)] = frequency;
    bandGain[static_cast<size_t> (band)] = gain;
}

void CeqCurve::setLowCut (float frequency)
{
    // These are the Q values of the two stages of a fourth-order Butterworth filter. Their product
    // is 0.7071, which puts the pair 3 dB down at the cut frequency.
    computeBiquad (slots[4], FilterShape::highPass2Q, frequency, 0.0, 0.5411961);
    computeBiquad (slots[5], FilterShape::highPass2Q, frequency, 0.0, 1.306563);
    bandFrequency[4] = frequency;
    bandGain[4] = 0.0f;
}

void CeqCurve::setBandCount (int n)
{
    // Changing component visibility needs the message thread or its lock.
    const juce::MessageManagerLock lock;
    bandCount = juce::jlimit (0, kSlots, n);
    // An owner that wants a higher first handle has to set it after this call.
    firstHandle = 0;
    for (int i = 0; i < kSlots; ++i)
        handles[static_cast<size_t> (i)]->setVisible (i < bandCount);
}

double CeqCurve::responseAt (float frequency) const
{
    double product = 1.0;
    // Multiplying the squared magnitudes equals adding the responses, with a single logarithm per
    // point. The slot range is whatever was set last, so paint sets it before each curve.
    for (int s = firstSlot; s < endSlot; ++s)
        product *= displayMagnitudeSquared (slots[static_cast<size_t> (s)], frequency);
    return kResponseScale * std::log (product);
}

void CeqCurve::resetBand (int slot)
{
    slots[clampBand (slot)] = DisplayBiquad {};
    bandGain[clampBand (slot)] = 0.0f;
}

void CeqCurve::setSelectedBand (int band)
{
    selectedBand = band;
    writeEditedBand (band);
}

void CeqCurve::writeEditedBand (int band)
{
    if (Clocal* local = localTree(); local != nullptr && local->chan != nullptr)
        local->chan->eqband->setValue (band);
}

// Here what selects the target: 1 is frequency with delta in pixels, 2 gain in half units, 3 Q in
// steps. A positive delta lowers the gain because screen y grows downwards. Whatever was written,
// the band ends up selected.
void CeqCurve::adjustBand (int band, int what, int delta)
{
    const int strip = selectedStrip();
    Cchannel* s = stripOf (strip);
    // The remainder is static: one value per band, shared by every CeqCurve.
    float& remainder = frequencyRemainder[clampBand (band)];

    if (s != nullptr && strip < 32 && (band == 4 || band == 5))
    {
        // The low-cut handle of a channel moves the preamp's low-cut frequency, a little faster.
        if (what == 1 && s->preamp != nullptr && s->preamp->hpf != nullptr)
        {
            const float x = static_cast<float> (delta) * 1.15f * pixelsPerStep + remainder;
            s->preamp->hpf->setValue (s->preamp->hpf->getValue() + static_cast<int> (x));
            remainder = x - static_cast<float> (static_cast<int> (x));
        }
    }
    else if (s != nullptr && s->eq != nullptr && band >= 0 && band < static_cast<int> (s->eq->bands.size()))
    {
        Cpeqband& b = *s->eq->bands[static_cast<size_t> (band)];
        if (what == 1)
        {
            // The fraction a leaf step cannot hold is carried over. At 0.5 steps per pixel, one
            // pixel gives 0.5, so no step and 0.5 kept; the next gives 1.0, so one step and 0
            // kept.
            const float x = static_cast<float> (delta) * pixelsPerStep + remainder;
            b.f->setValue (b.f->getValue() + static_cast<int> (x));
            remainder = x - static_cast<float> (static_cast<int> (x));
        }
        else if (what == 2)
            b.g->setFloat (static_cast<double> (b.g->getFloat()) - 0.5 * delta);
        else if (what == 3)
            b.q->setValue (b.q->getValue() + delta);
    }
    selectedBand = band;
    writeEditedBand (band);
}

// The value is steps per pixel, whatever its name says: a drag across the full width is 201
// frequency steps, and width 402 gives 0.5. Without a width, drags move no frequency.
void CeqCurve::resized() { pixelsPerStep = getWidth() > 0 ? 201.0f / static_cast<float> (getWidth()) : 0.0f; }

float CeqCurve::yOf (double r) const
{
    const auto h = static_cast<double> (getHeight());
    return finiteY (static_cast<float> (h - (r / range + 1.0) * h * centre));
}

void CeqCurve::drawCurve (juce::Graphics& g, int w, int h, juce::Colour line, juce::Colour fill)
{
    juce::Path curve;
    curve.startNewSubPath (0.0f, yOf (responseAt (20.0f)));
    for (int x = 2; x < w; ++x)
        curve.lineTo (static_cast<float> (x), yOf (responseAt (static_cast<float> (curveFrequencyAt (static_cast<double> (x) / w)))));

    if (drawMode != 0)
    {
        juce::Path area (curve);
        area.lineTo (static_cast<float> (w), static_cast<float> (h) / 2.0f);
        area.lineTo (0.0f, static_cast<float> (h) / 2.0f);
        area.closeSubPath();
        g.setColour (fill);
        g.fillPath (area);
    }
    if (drawMode != 1)
    {
        g.setColour (line);
        g.strokePath (curve, curveStroke (lineThickness));
    }
}

void CeqCurve::drawGrid (juce::Graphics& g, int w, int h)
{
    if (gridColour == backgroundColour)
        return;
    g.setColour (gridColour);
    const auto fh = static_cast<float> (h);
    auto vertical = [&] (double f) { g.drawVerticalLine (truncInt (curveXFraction (f) * w), 0.0f, fh); };
    for (double decade : { 10.0, 100.0, 1000.0 })
        for (int i = 1; i <= 9; ++i)
        {
            const double x = curveXFraction (i * decade);
            // Drops 10 Hz, which lies left of the axis; 20 Hz gives exactly 0 and stays.
            if (x >= 0.0 && x <= 1.0)
                vertical (i * decade);
        }
    vertical (10000.0);
    vertical (20000.0);

    const float zero = (1.0f - centre) * fh;
    g.drawLine (2.0f, zero, static_cast<float> (w - 2), zero, 2.0f);

    // Range 60 gives 12 rows and so 11 lines, 20 pixels apart at height 240. Rows under 3 pixels
    // high are left out.
    const int n = range < 100 ? range / 5 : range / 10;
    if (h < 3 * n || n <= 1)
        return;
    for (int j = 1; j < n; ++j)
        g.fillRect (2, j * h / n, w - 4, 1);
}

void CeqCurve::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll (backgroundColour);
    if (w > 200)
        drawGrid (g, w, h);

    // Curve 0 is the low cut and curve 1 the equaliser. Mode 1 draws slots 0 to 3 in colour, mode
    // 2 the low cut in colour and the equaliser in grey, and mode 3 one curve over six slots. From
    // channel 48 on, the equaliser curve has six slots in every mode.
    for (int i = 0; i < curveCount && i < 2; ++i)
    {
        if (i == 0)
        {
            // The low cut alone, while it is on and the equaliser is off.
            if (mode != 2)
                continue;
            setSlotRange (4, 6);
            drawCurve (g, w, h, lineColours[0], fillColours[0]);
            continue;
        }
        setSlotRange (0, (channel >= 48 || mode >= 3) ? 6 : 4);
        if ((mode & 1) != 0)
            drawCurve (g, w, h, lineColours[1], fillColours[1]);
        else
            drawCurve (g, w, h, juce::Colour (0xff808080), juce::Colour (0xff808080).withAlpha (kCurveGrey));
    }

    for (int i = juce::jmax (0, firstHandle); i < bandCount; ++i)
    {
        FilterDrag& handle = *handles[static_cast<size_t> (i)];
        const int x = truncInt (curveXFraction (bandFrequency[static_cast<size_t> (i)]) * w) - handleOffset;
        // Matches the curve where centre is 0.5. With height 200, range 30 and gain 6, this is 60
        // less the offset; the curve's response is about 12, double the gain, and yOf also gives
        // 60.
        const int y = -(truncInt (h * bandGain[static_cast<size_t> (i)] / range - h / 2) + handleOffset);
        handle.setBounds (x, y, handle.width, handle.height);
    }
    // Raises the selected handle above overlapping ones without taking keyboard focus.
    if (selectedBand >= 0 && selectedBand < bandCount)
        handles[static_cast<size_t> (selectedBand)]->toFront (false);

    // Very narrow views get a zero line and a frame in place of the grid, which needs more than
    // 200 pixels.
    if (w <= 43)
    {
        g.setColour (gridColour);
        g.fillRect (0, truncInt ((1.0f - centre) * static_cast<float> (h)), w, 1);
        g.setColour (juce::Colour (WidgetColours::outline));
        g.drawRect (0, 0, w, h, 1);
    }
}
