/*
 * Turns the spacing of button taps into a parameter value and a timed lamp flash, with TapTimer
 * carrying the state between calls. follow reads the parameter and sets tappable and flashPeriod;
 * tap gives a SetFloat only once tappable is set, and then loads flashesLeft, which flashTick
 * spends against the clock. A tapped value is only returned, so flashPeriod changes when follow
 * next runs.
 */
#include "model/console/taptimer.h"

#include "model/tree/cnode.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kUnflashableBelow = 125;       // ms
constexpr uint32_t kLongestTap = 5000;       // ms
constexpr uint32_t kShortestLongest = 500;   // ms
constexpr uint32_t kUnboundedHertz = 99999;  // ms, the longest period of a speed that may be 0 Hz
constexpr int kLitTicks = 3;

// Clamps first because converting a negative float to an unsigned integer is undefined; fractions
// are cut off.
uint32_t wholeMs (float ms) { return static_cast<uint32_t> (std::max (0.0f, ms)); }

// The shortest period in ms that the parameter's range allows (0 for units without a period).
uint32_t shortestPeriod (const Cparam& leaf)
{
    const auto [minimum, maximum] = leaf.getRange();
    switch (leaf.getUnitFlags())
    {
        case Unit::Milliseconds: return wholeMs (minimum);
        case Unit::Seconds: return wholeMs (minimum * 1000.0f);
        // Period is the inverse of speed, so the highest speed gives the shortest period: a 5 Hz
        // maximum gives 200 ms.
        case Unit::Hertz: return maximum <= 0.0f ? kUnboundedHertz : wholeMs (1000.0f / maximum);
        default: return 0;
    }
}

uint32_t meanOf (const std::array<uint32_t, 4>& intervals)
{
    uint64_t sum = 0;
    for (const uint32_t i : intervals)
        sum += i;
    return static_cast<uint32_t> (sum / intervals.size());
}
} // namespace

namespace taptimer
{
uint32_t longestPeriod (const Cparam& leaf)
{
    const auto [minimum, maximum] = leaf.getRange();
    switch (leaf.getUnitFlags())
    {
        case Unit::Milliseconds: return wholeMs (maximum);
        case Unit::Seconds: return wholeMs (maximum * 1000.0f);
        case Unit::Hertz: return minimum <= 0.0f ? kUnboundedHertz : wholeMs (1000.0f / minimum);
        default: return 0;
    }
}

TapAction tap (TapTimer& timer, const Cparam* leaf, uint32_t now, int flashesAfterTap)
{
    const uint32_t interval = now - timer.lastTap;
    // Stored before any exit, so a rejected tap still starts the next interval.
    timer.lastTap = now;
    if (leaf == nullptr)
        return {};
    if (leaf->getNumSteps() == 2)
        return { TapAction::Toggle, 0.0 };

    const int unit = leaf->getUnitFlags();
    if (unit != Unit::Milliseconds && unit != Unit::Seconds && unit != Unit::Hertz)
        return {};
    const uint32_t shortest = shortestPeriod (*leaf);
    const uint32_t longest = std::min (longestPeriod (*leaf), kLongestTap);
    // A tap that comes too soon leaves the collected intervals as they are.
    if (longest < kShortestLongest || interval < shortest)
        return {};
    if (interval > longest)
    {
        // A zero in the first slot marks the list as empty; the other slots may keep old values.
        timer.intervals[0] = 0;
        return {};
    }

    // The first interval fills all four slots and so equals the mean, which lets two taps set a
    // period.
    if (timer.intervals[0] == 0)
        timer.intervals.fill (interval);
    const uint64_t mean = meanOf (timer.intervals);
    const uint64_t scaled = 100ull * interval;
    // Integer form of the 10% test: with a mean of 500, an interval of 540 gives 54000, inside
    // 45000 to 55000. The list then holds 500, 500, 500, 540 and the new period is 510.
    if (scaled < 90ull * mean || scaled > 110ull * mean)
    {
        timer.intervals[0] = 0;
        return {};
    }

    std::rotate (timer.intervals.begin(), timer.intervals.begin() + 1, timer.intervals.end());
    timer.intervals.back() = interval;
    timer.lastFlash = 0;
    const uint32_t period = meanOf (timer.intervals);
    if (period < shortest || period > longest || ! timer.tappable)
        return {};
    timer.flashesLeft = flashesAfterTap;
    if (unit == Unit::Milliseconds)
        return { TapAction::SetFloat, static_cast<double> (period) };
    if (unit == Unit::Seconds)
        return { TapAction::SetFloat, static_cast<double> (period) / 1000.0 };
    return { TapAction::SetFloat, 1000.0 / static_cast<double> (period) };
}

std::optional<bool> follow (TapTimer& timer, const Cparam& leaf)
{
    if (leaf.getNumSteps() == 2)
    {
        timer.tappable = true;
        timer.flashPeriod = 0;
        // Without this, a flash still lit would later make flashTick darken a lamp that now shows
        // the value.
        timer.litTicks = 0;
        return leaf.getValue() >= 1;
    }
    const double value = leaf.getFloat();
    int period = 0;
    switch (leaf.getUnitFlags())
    {
        case Unit::Milliseconds: period = static_cast<int> (std::lround (value)); break;
        case Unit::Seconds: period = static_cast<int> (std::lround (value * 1000.0)); break;
        case Unit::Hertz: period = value != 0.0 ? static_cast<int> (std::lround (1000.0 / value)) : 0; break;
        default: break;
    }
    const uint32_t longest = longestPeriod (leaf);
    timer.tappable = longest >= kShortestLongest;
    if (period < kUnflashableBelow || longest < kShortestLongest)
        period = 0;
    timer.flashPeriod = period;
    if (period == 0)
        return false;
    return std::nullopt;
}

std::optional<bool> flashTick (TapTimer& timer, uint32_t now)
{
    std::optional<bool> lamp;
    // A count of -1 passes this test too.
    if (timer.flashPeriod != 0 && timer.flashesLeft != 0 && now - timer.lastFlash >= static_cast<uint32_t> (timer.flashPeriod))
    {
        timer.lastFlash = now;
        timer.litTicks = kLitTicks;
        lamp = true;
    }
    // The lighting tick already counts down, 3 to 2, so the lamp goes dark two ticks later.
    if (timer.litTicks != 0 && --timer.litTicks == 0)
    {
        lamp = false;
        // -1 stays: it flashes for good.
        if (timer.flashesLeft > 0)
            --timer.flashesLeft;
    }
    return lamp;
}
} // namespace taptimer
