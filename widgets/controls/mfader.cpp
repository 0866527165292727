/*
 * Joins a vertical slider to a fader leaf and draws a scale, level bars and a gain bar around it.
 * A user's move goes from the slider through sliderValueChanged to the leaf and then to
 * selectOwnStrip; refresh and refreshAuto carry the leaf's step back silently, so nothing is
 * written twice. Meter values come in through their own setters, which compare them with held
 * values before moving a bar. resized and paint use the same 9-pixel margins in styles 1 to 4, so
 * the two have to change together.
 */
#include "widgets/controls/mfader.h"

#include "model/console/croot.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;

namespace
{
int truncInt (float v) { return static_cast<int> (v); }

// Callers derive the width from the component's, as in w - 21, so it can go negative in a narrow
// layout; such ticks are dropped.
void tick (juce::Graphics& g, int x, int y, int width)
{
    if (width > 0)
        g.fillRect (x, y, width, 1);
}

const char* const kStripLabels[8] = { "10", "5", "0", "5", "10", "20", "30", "50" };
const char* const kPageLabels[8] = { "-10", "-20", "-30", "-40", "-50", "-60", "-70", "-80" };
const char* const kLevelLawLabels[5] = { "10", "0 ", "-10", "-30", "-oo" };
} // namespace

mFader::mFader (int faderStyle) : lightScale (faderStyle == 0), style (faderStyle)
{
    // In styles 1 and 2 the range matches the painted scale of eight or six divisions of 10 dB.
    const float range = style == 1 ? -80.0f : -60.0f;
    const Colour green (0xff00ec27);
    for (auto& bar : levelBars)
    {
        bar = std::make_unique<xMeter> (0);
        bar->setRange (range);
        bar->setColour (style == 0 ? green : green.withMultipliedAlpha (0.5f));
        bar->setValue (-80.0f);
        bar->setEnabled (false);
        addAndMakeVisible (*bar);
    }
    held.fill (style == 1 ? -80.0f : -60.0f);

    gainBar = std::make_unique<xMeter> (1);
    gainBar->setRange (-12.0f);
    gainBar->setColour (Colour (0xff2070ff));
    gainBar->setValue (-12.0f);
    gainBar->setEnabled (false);
    addAndMakeVisible (*gainBar);

    autoSlider = std::make_unique<juce::Slider> ("auto");
    autoSlider->setSliderStyle (juce::Slider::ThreeValueVertical);
    autoSlider->setRange (0.0, 4096.0, 1.0);
    autoSlider->setMinAndMaxValues (0.0, 4096.0, juce::dontSendNotification);
    autoSlider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    autoSlider->setSliderSnapsToMousePosition (false);
    autoSlider->addListener (this);
    addChildComponent (*autoSlider);

    fader = std::make_unique<juce::Slider> (style == 4 ? "lcr" : style == 0 ? "main" : "knob");
    // A provisional range: setParam replaces it with the leaf's steps, while a fader without a
    // leaf keeps it and is moved by setFaderPosition.
    fader->setRange (0.0, style == 4 ? 161.0 : 4096.0, 1.0);
    fader->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    fader->setSliderStyle (juce::Slider::LinearVertical);
    fader->setColour (juce::Slider::thumbColourId, Colour (WidgetColours::accent));
    fader->setSliderSnapsToMousePosition (false);
    fader->setVelocityBasedMode (false);
    fader->setVelocityModeParameters (0.2, 1, 0.0, true);
    fader->addListener (this);
    // Added last so that it lies in front of the level bars, which share its area in styles 1 to
    // 4.
    addAndMakeVisible (*fader);
}

mFader::~mFader()
{
    fader->removeListener (this);
    autoSlider->removeListener (this);
}

void mFader::setParam (Cparam* leaf)
{
    faderParam = leaf;
    // Unbinding stops here: range, thumb position and visibility stay as they were.
    if (leaf == nullptr)
        return;
    // A leaf with 1024 steps gives 0 to 1023. One with a single step would give an empty range, so
    // jmax widens it to 0 to 1.
    fader->setRange (0.0, static_cast<double> (juce::jmax (1, leaf->getNumSteps() - 1)), 1.0);
    // Silent, since a notification would reach sliderValueChanged, which writes the leaf and may
    // change the selected strip.
    fader->setValue (leaf->getValue(), juce::dontSendNotification);
    setVisible (true);
}

void mFader::setAutoParam (Cparam* leaf)
{
    autoParam = leaf;
    if (leaf == nullptr)
        return;
    autoSlider->setRange (0.0, static_cast<double> (juce::jmax (1, leaf->getNumSteps() - 1)), 1.0);
    autoSlider->setValue (leaf->getValue(), juce::dontSendNotification);
}

void mFader::refresh()
{
    if (faderParam != nullptr)
        fader->setValue (faderParam->getValue(), juce::dontSendNotification);
}

void mFader::refreshAuto()
{
    if (autoParam != nullptr)
        autoSlider->setValue (autoParam->getValue(), juce::dontSendNotification);
}

void mFader::setFaderPosition (int step, int) { fader->setValue (step, juce::dontSendNotification); }

void mFader::setAutoPosition (int step, int) { autoSlider->setValue (step, juce::dontSendNotification); }

void mFader::setFaderColour (Colour colour) { fader->setColour (juce::Slider::thumbColourId, colour); }

void mFader::setStereo (bool stereo)
{
    meterCount = stereo ? 2 : 1;
    // The size has not changed, so the layout is run by hand; this also resets the level bars.
    // Only style 0 places a second bar.
    resized();
}

//==============================================================================
void mFader::sliderValueChanged (juce::Slider* slider)
{
    if (slider == autoSlider.get())
    {
        if (! autoVisible || autoParam == nullptr)
            return;
        autoParam->setValue (static_cast<int> (autoSlider->getValue()));
        // A drag can also move the two outer thumbs. Putting them back at the ends leaves the
        // middle thumb to carry the value.
        autoSlider->setMinAndMaxValues (0.0, static_cast<double> (autoParam->getNumSteps() - 1), juce::dontSendNotification);
        return;
    }
    if (slider != fader.get())
        return;
    if (faderParam != nullptr)
        faderParam->setValue (static_cast<int> (fader->getValue()));
    selectOwnStrip();
}

// Finds the strip by comparing leaf addresses, so a fader bound to a leaf that is no strip's mix
// fader leaves the selection alone. The root may be null, as may its prefs and stat, and they are
// checked first.
void mFader::selectOwnStrip()
{
    Croot* root = consoleRoot;
    if (root == nullptr || faderParam == nullptr || root->prefs == nullptr || root->stat == nullptr)
        return;
    if (root->prefs->autosel->getValue() == 0)
        return;
    for (int i = 0; i < Croot::kStripCount; ++i)
    {
        const Cchannel* strip = root->strips[static_cast<size_t> (i)];
        if (strip != nullptr && strip->mix != nullptr && strip->mix->fader == faderParam)
            root->stat->selidx->setValue (i);
    }
}

//==============================================================================
void mFader::setMeterLevel (float v, int bar)
{
    bar &= 1;
    const float d = meterDecibels (v);
    const float floor = floorLevel();
    float& h = held[static_cast<size_t> (bar)];

    // Without a console every call parks the bars; bars already parked are left alone.
    if (! MeterConnection::isConnected())
    {
        if (held[0] != floor || held[1] != floor)
            resetMeters();
        return;
    }

    // With h at -20 and d at -40 the held level drops to -23. With d at -22 nothing moves, because
    // a fall of 3 dB would pass the new level.
    if (d > h)
        h = d;
    else if (h > floor && h - 3.0f > d)
        h -= 3.0f;
    else
        return;

    float shown = h;
    // Styles 0, 3 and 4 stretch the upper part of the scale: 0 dB stays 0, -10 becomes -20, -30
    // becomes -40 and -70 becomes -60, the bottom of their range. held keeps the unstretched
    // decibels, so the fall is still 3 dB per call.
    if (style != 1 && style != 2)
        shown = h > -10.0f ? 2.0f * h : h > -30.0f ? h - 10.0f : 0.5f * h - 25.0f;
    levelBars[static_cast<size_t> (bar)]->setValue (shown);
}

void mFader::setGainReduction16 (juce::int16 v)
{
    // Reduction comes as a negative word: 0 gives -12, the bottom of the bar's range, -1536 (6 dB)
    // gives -6, and -3072 or less gives 0. Positive words are clamped to -12.
    const float x = juce::jlimit (-12.0f, 0.0f, -12.0f - static_cast<float> (v) / 256.0f);
    // heldGain starts at -80, outside the clamped range, so the first word gets past this test.
    if (x == heldGain)
        return;
    heldGain = x;
    gainBar->setValue (MeterConnection::isConnected() ? x : -12.0f);
}

void mFader::resetMeters()
{
    held.fill (floorLevel());
    for (auto& bar : levelBars)
        bar->setValue (-80.0f);
}

//==============================================================================
void mFader::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    switch (style)
    {
        case 0:
        {
            const int barX = truncInt (0.8f * static_cast<float> (w));
            const int barY = truncInt (0.3f * static_cast<float> (h));
            if (meterCount == 2)
            {
                levelBars[0]->setBounds (barX - 1, barY, 2, 123);
                levelBars[1]->setBounds (barX + 2, barY, 2, 123);
                levelBars[1]->setVisible (true);
            }
            else
            {
                levelBars[0]->setBounds (barX, barY, 2, 123);
                levelBars[1]->setVisible (false);
            }
            if (autoVisible)
            {
                autoSlider->setBounds (barX, 6, truncInt (0.2f * static_cast<float> (w)), 106);
                gainBar->setBounds (barX, 12, 2, 47);
            }
            fader->setBounds (truncInt (0.2f * static_cast<float> (w)), 1, truncInt (0.6f * static_cast<float> (w)), h);
            if (h > 36)
            {
                const Clocalprefs* prefs = consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr;
                const bool fine = prefs != nullptr && prefs->fdrfine->getValue() != 0;
                // Pixels of mouse travel for the full range: at a height of 200 a normal drag
                // takes 164 and a fine one 400. The height check keeps the number positive. The
                // preference is read here, so a change to it takes hold at the next layout.
                fader->setMouseDragSensitivity (fine ? 2 * h : h - 36);
            }
            break;
        }
        case 1:
        case 2:
            levelBars[0]->setBounds (22, 9, 8, h - 18);
            fader->setBounds (11, 0, w - 14, h);
            break;
        case 3:
            levelBars[0]->setBounds (22, 9, 8, h - 18);
            fader->setBounds (11, 0, w - 12, h);
            break;
        default:
            levelBars[0]->setBounds (12, 9, 8, h - 18);
            fader->setBounds (0, 0, w, h);
            break;
    }
    autoSlider->setVisible (autoVisible);
    gainBar->setVisible (autoVisible);

    resetMeters();
    gainBar->setValue (-12.0f);
}

void mFader::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const Colour grey (WidgetColours::offGrey);
    const Colour light (WidgetColours::text);
    const auto right = juce::Justification::centredRight;
    g.setFont (arialFont (10.0f, true));

    switch (style)
    {
        case 0:
        {
            // The scale has a fixed height of 166 pixels, 16 spaces of 10.375, and is centred
            // rather than stretched with the component.
            const int top = (h - 166) / 2;
            g.setColour (Colour (WidgetColours::black));
            const int stripX = truncInt (0.8f * static_cast<float> (w));
            const int stripWidth = meterCount == 2 ? 3 : 2;
            // At a height of 200, top is 17 and the plain strip covers 58 to 183, around the level
            // bar that resized() puts at 60 to 182. With the auto slider it begins at 11, to take
            // in the gain bar from 12.
            if (autoVisible)
                g.fillRect (stripX, top - 6, stripWidth, h - 2 * top + 5);
            else
                g.fillRect (stripX, top + 41, stripWidth, h - 2 * top - 40);

            g.setColour (lightScale ? light : grey);
            // Tick 4 lies 41.5 pixels down, level with the label "0" at 2 × 20.75, and is drawn
            // longer.
            for (int j = 0; j < 16; ++j)
                tick (g, 10, truncInt (static_cast<float> (j) * 10.375f + static_cast<float> (top)), j == 4 ? w - 13 : w - 21);
            tick (g, 0, top + 166, w - 3);
            if (showLabels)
                for (int j = 0; j < 8; ++j)
                    g.drawText (kStripLabels[j], 0, top + truncInt (20.75f * static_cast<float> (j)) - 5, 9, 11, right, false);

            // The groove under the fader cap.
            g.setColour (Colour (WidgetColours::black));
            g.fillRoundedRectangle (0.5f * static_cast<float> (w) - 2.0f, 8.0f, 3.0f, static_cast<float> (h - 16), 2.0f);
            if (h - 9 > 9)
            {
                g.setColour (Colour (0xff2f2f2f));
                g.fillRect (w / 2 - 3, 9, 1, h - 18);
                g.setColour (Colour (0xff3b3b3b));
                g.fillRect (w / 2 + 1, 9, 1, h - 18);
            }
            return;
        }
        case 1:
        case 2:
        {
            const int n = style == 1 ? 8 : 6;
            const float s = static_cast<float> (h - 18) / static_cast<float> (n);
            for (int j = 1; j <= n; ++j)
            {
                g.setColour (grey);
                // At a height of 258 style 1 has s = 30: the first tick lands at 39, and its label
                // box, 34 to 44, is centred on it.
                tick (g, 13, truncInt (static_cast<float> (j) * s + 9.0f), w - 15);
                if (showLabels)
                {
                    g.setColour (light);
                    g.drawText (kPageLabels[j - 1], 0, truncInt (static_cast<float> (j) * s) + 4, 12, 11, right, false);
                }
            }
            g.setColour (grey);
            tick (g, 0, 9, w);
            return;
        }
        case 3:
        {
            const float s = static_cast<float> (h - 18) / 8.0f;
            // Labels sit on the quarters of the travel and follow the level law of realOfStep in
            // leaftext.cpp: three quarters up is 0 dB, half -10 and one quarter -30. The ticks
            // between them mark the odd eighths.
            for (int j = 0; j <= 4; ++j)
            {
                g.setColour (grey);
                if (j > 0)
                    tick (g, 16, truncInt (static_cast<float> (2 * j - 1) * s + 9.0f), w - 20);
                tick (g, 14, truncInt (static_cast<float> (2 * j) * s + 9.0f), w - 16);
                if (showLabels)
                {
                    g.setColour (light);
                    g.drawText (kLevelLawLabels[j], 0, truncInt (static_cast<float> (2 * j) * s) + 4, j == 4 ? 13 : 12, 11, right, false);
                }
            }
            return;
        }
        case 4:
        {
            const float s = static_cast<float> (h - 18) / 8.0f;
            g.setColour (grey);
            for (int j = 0; j <= 4; ++j)
            {
                if (j > 0)
                    tick (g, 2, truncInt (static_cast<float> (2 * j - 1) * s + 9.0f), w - 4);
                tick (g, 0, truncInt (static_cast<float> (2 * j) * s + 9.0f), w);
            }
            return;
        }
        default:
            return;
    }
}
