#pragma once
// Tap tempo: the timing of one tap button. Taps at a steady interval set a time or speed
// parameter to that period, and the button flashes at the period the parameter gives. The effects
// slots' tap buttons and the user-assignable buttons each keep one of these; times are readings
// of the millisecond clock (differences taken as unsigned 32-bit values).
//
// The functions only compute: they never write the tree, so a caller may hold its own lock around
// them and apply the result after letting it go.

#include <array>
#include <cstdint>
#include <optional>

class Cparam;

struct TapTimer
{
    bool tappable = false;                // the parameter can take a tapped period
    uint32_t lastTap = 0;                 // clock reading at the previous tap
    std::array<uint32_t, 4> intervals {}; // the last four accepted intervals, oldest first; 0 first: none yet
    int flashPeriod = 0;                  // ms, 0 for no flashing
    uint32_t lastFlash = 0;
    int flashesLeft = 0;                  // -1 flashes for good
    int litTicks = 0;                     // ticks until the lit flash goes dark again
};

namespace taptimer
{
// Flashes after taps while "tapflash" is off; with it on the count is -1 (for good).
inline constexpr int kFlashesAfterTaps = 6;

// What a tap asks of the parameter.
struct TapAction
{
    enum Kind { None, Toggle, SetFloat } kind = None;
    double value = 0.0; // SetFloat: the real value for Cparam::setFloat
};

// One tap at the clock reading now on the parameter (none: the tap is only timed). A parameter of
// two values is toggled; otherwise a tap within 10% of the mean of the last four intervals joins
// them and the parameter takes the new mean as its period (ms, s or Hz by its unit), and the
// flash count becomes flashesAfterTap. A tap too far off the mean, or after a pause longer than
// the longest period, starts the timing again.
TapAction tap (TapTimer& timer, const Cparam* leaf, uint32_t now, int flashesAfterTap);

// Follows the parameter's value: whether it can be tapped and the flash period (0 below 125 ms
// or for a parameter whose longest period is below 500 ms). Gives the lamp state to show now when
// the lamp no longer flashes (a two-value parameter shows its value), none while it flashes.
std::optional<bool> follow (TapTimer& timer, const Cparam& leaf);

// One 50 ms tick of the flashing: a flash lights the lamp for two ticks once per period while
// flashes are left. Gives the lamp state when it changes.
std::optional<bool> flashTick (TapTimer& timer, uint32_t now);

// The longest period in ms that the parameter's range allows (ms, s and Hz units; 0 for others).
uint32_t longestPeriod (const Cparam& leaf);
} // namespace taptimer
