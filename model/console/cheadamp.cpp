/*
 * Splits a head-amp's gain into a coarse device step and a remainder in dB, and tells the strips
 * that use the head-amp. A change recomputes the split first, then, unless the gain model is 0,
 * looks through strips 0-39 for those whose source leads to this head-amp and refreshes their
 * preamps.
 */
#include "model/console/cheadamp.h"

#include "model/console/cconfig.h"
#include "model/console/croot.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const kOnOff[] = { "OFF", "ON" };

struct GainModel
{
    float stepSize;
    float base;
    int lowest;
    int highest;
};
// Models 1-4.
constexpr GainModel kGainModels[] = { { 6.0f, -14.0f, 2, 11 }, { 2.5f, -2.0f, 0, 19 }, { 2.5f, -2.5f, 0, 19 }, { 3.0f, -3.0f, 0, 15 } };
} // namespace

Cheadamp::Cheadamp (int headamp) : Cnode (headamp, "%03d", NodeType::Headamp, headamp)
{
    gain = add<Cparam> ("gain", headamp, -12.0f, 60.0f, 145, "%+.1f", Unit::Decibels);
    phantom = add<Cparam> ("phantom", headamp, 2, kOnOff);
}

void Cheadamp::updateGainModel()
{
    // Forced on each update, so another model written to head-amps 0-31 does not last.
    if (index < kLocalHeadamps)
        gainModel = 2;

    const float db = gain->getFloat();
    const int model = gainModel;
    if (model >= 1 && model <= 4)
    {
        const GainModel& m = kGainModels[model - 1];
        // Model 2 at 10 dB: (10 + 2 + 0.01) / 2.5 = 4.8, so step 4, which is 8 dB, and a trim of 2
        // dB. The 0.01 keeps a gain that sits exactly on a step from rounding down to the one
        // below. Gains outside the device's steps are clamped and the trim takes up the rest: 60
        // dB gives step 19, 45.5 dB, and a trim of 14.5 dB.
        const int step = std::clamp (static_cast<int> (std::trunc ((db - m.base + 0.01f) / m.stepSize)), m.lowest, m.highest);
        gainStepSize = m.stepSize;
        gainBase = m.base;
        gainStep = step;
        gainTrim = db - (static_cast<float> (step) * m.stepSize + m.base);
        return;
    }

    // Continuous: the leaf's own steps.
    const auto [minimum, maximum] = gain->getRange();
    const float stepSize = (maximum - minimum) / static_cast<float> (gain->getNumSteps() - 1);
    gainBase = minimum;
    gainStepSize = stepSize;
    gainTrim = 0.0f;
    gainStep = static_cast<int> (std::trunc ((db - minimum + 0.01f) / stepSize));
}

void Cheadamp::changed()
{
    updateGainModel();

    // Pages that show a strip's gain follow the head-amp behind the strip's source.
    if (gainModel == 0)
        return;
    Croot* root = consoleTreeOf (*this);
    if (root == nullptr || root->config == nullptr)
        return;
    for (int s = 0; s < 40; ++s)
    {
        Cchannel* strip = root->strips[static_cast<size_t> (s)];
        if (strip == nullptr || strip->config == nullptr || strip->config->source == nullptr || strip->preamp == nullptr)
            continue;
        // Several strips can share one head-amp, so the search goes on after a match.
        if (root->config->headampForSource (strip->config->source->getValue()) == index)
        {
            strip->preamp->changed();
            strip->preamp->postChange();
        }
    }
}
