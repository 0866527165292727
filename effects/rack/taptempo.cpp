#include "effects/rack/taptempo.h"

#include "effects/editor/effectcontent.h"
#include "effects/rack/fxinfobox.h"
#include "effects/window/fxslots.h"
#include "link/platform.h"
#include "model/console/croot.h"

#include <cmath>

std::array<TapTempoRecord, 8> gTapTempoState;

namespace
{
constexpr int kUnflashableBelow = 125; // ms
constexpr uint32_t kLongestTap = 5000; // ms
constexpr uint32_t kShortestLongest = 500;
constexpr int kLitTicks = 3;
constexpr int kFlashesAfterTaps = 6;

std::array<juce::Button*, 8> pageTapButtons {};

bool validSlot (int fxSlot) { return fxSlot >= 0 && fxSlot < 8; }

TapTempoRecord& recordOf (int fxSlot) { return gTapTempoState[static_cast<size_t> (fxSlot)]; }

bool tapFlashOn()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr && consoleRoot->guiPrefs->tapflash->getValue() != 0;
}

// Both tap buttons of a slot: the rack page's and the left info box's.
void showTapLamps (int fxSlot, bool on)
{
    if (juce::Button* page = pageTapButtons[static_cast<size_t> (fxSlot)])
        page->setToggleState (on, juce::dontSendNotification);
    if (Cfxinfobox* box = gFxInfoBoxesLeft[static_cast<size_t> (fxSlot)].get())
        box->getTapButton()->setToggleState (on, juce::dontSendNotification);
}

// The longest period that the parameter's range allows, in ms (0 for a unit without a period).
uint32_t longestPeriod (const Cparam& leaf)
{
    const auto [minimum, maximum] = leaf.getRange();
    switch (leaf.getUnitFlags())
    {
        case Unit::Milliseconds: return static_cast<uint32_t> (juce::jmax (0.0f, maximum));
        case Unit::Seconds: return static_cast<uint32_t> (juce::jmax (0.0f, maximum * 1000.0f));
        case Unit::Hertz: return minimum <= 0.0f ? 99999u : static_cast<uint32_t> (1000.0f / minimum);
        default: return 0;
    }
}
} // namespace

int tapParameterOf (int fxType)
{
    switch (fxType)
    {
        case 10: case 11: case 14: case 15: case 16: case 17: case 18: case 19:
        case 21: case 22: case 27: case 28: case 40: case 41:
            return 0;
        case 20: return 1;
        default: return -1;
    }
}

void setPageTapButton (int fxSlot, juce::Button* button)
{
    if (validSlot (fxSlot))
        pageTapButtons[static_cast<size_t> (fxSlot)] = button;
}

void tapTempo (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    const uint32_t now = platform::millisecondCounter();
    const uint32_t d = now - r.lastTap;
    r.lastTap = now;

    Cparam* leaf = r.tapParam;
    if (leaf == nullptr)
        return;
    if (leaf->getNumSteps() == 2)
    {
        leaf->toggle();
        return;
    }

    const auto [minimum, maximum] = leaf->getRange();
    const int unit = leaf->getUnitFlags();
    uint32_t shortest = 0, longest = 0;
    bool capped = true;
    switch (unit)
    {
        case Unit::Milliseconds:
            shortest = static_cast<uint32_t> (juce::jmax (0.0f, minimum));
            longest = static_cast<uint32_t> (juce::jmax (0.0f, maximum));
            break;
        case Unit::Seconds:
            shortest = static_cast<uint32_t> (juce::jmax (0.0f, minimum * 1000.0f));
            longest = static_cast<uint32_t> (juce::jmax (0.0f, maximum * 1000.0f));
            break;
        case Unit::Hertz:
            shortest = maximum <= 0.0f ? 99999u : static_cast<uint32_t> (1000.0f / maximum);
            if (minimum <= 0.0f)
            {
                longest = kLongestTap;
                capped = false;
            }
            else
            {
                longest = static_cast<uint32_t> (1000.0f / minimum);
            }
            break;
        default: return;
    }
    if (capped)
    {
        if (longest > kLongestTap)
            longest = kLongestTap;
        else if (longest < kShortestLongest)
            return;
    }
    if (d < shortest)
        return;
    if (d > longest)
    {
        r.intervals[0] = 0;
        return;
    }

    if (r.intervals[0] == 0)
        r.intervals.fill (d);
    uint64_t sum = 0;
    for (uint32_t i : r.intervals)
        sum += i;
    const uint64_t average = sum / 4;
    const uint64_t scaled = 100ull * d;
    if (90ull * average <= scaled && scaled <= 110ull * average)
    {
        for (size_t i = 0; i + 1 < r.intervals.size(); ++i)
            r.intervals[i] = r.intervals[i + 1];
        r.intervals.back() = d;
        r.lastFlash = 0;
        sum = 0;
        for (uint32_t i : r.intervals)
            sum += i;
        const uint32_t m = static_cast<uint32_t> (sum / 4);
        if (shortest <= m && m <= longest && r.tappable)
        {
            r.flashesLeft = tapFlashOn() ? -1 : kFlashesAfterTaps;
            if (unit == Unit::Milliseconds)
                leaf->setFloat (static_cast<double> (m));
            else if (unit == Unit::Seconds)
                leaf->setFloat (static_cast<double> (m) / 1000.0);
            else
                leaf->setFloat (1000.0 / static_cast<double> (m));
        }
    }
    else
    {
        r.intervals[0] = 0;
    }
}

void setTapParam (int fxSlot, int parameter)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    Cfxunit* unit = fxUnitOf (fxSlot);
    r.typeLeaf = unit != nullptr ? unit->getTypeParam() : nullptr;
    if (parameter < 0 || parameter > 63)
    {
        r.tapParam = nullptr;
        r.tappable = false;
        r.flashPeriod = 0;
        return;
    }
    r.tapParam = fxParamLeaf (fxSlot, parameter);
    updateTapFlash (fxSlot);
}

void updateTapParamVisibility (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    Cfxunit* unit = fxUnitOf (fxSlot);
    const int parameter = tapParameterOf (unit != nullptr ? unit->getEffectType() : -1);
    setTapParam (fxSlot, parameter >= 0 ? parameter : 64);
    const bool visible = parameter >= 0;
    if (juce::Button* page = pageTapButtons[static_cast<size_t> (fxSlot)])
        page->setVisible (visible);
    if (Cfxinfobox* box = gFxInfoBoxesLeft[static_cast<size_t> (fxSlot)].get())
        box->getTapButton()->setVisible (visible);
}

void updateTapFlash (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    const Cparam* leaf = r.tapParam;
    if (leaf == nullptr)
        return;
    if (leaf->getNumSteps() == 2)
    {
        r.tappable = true;
        r.flashPeriod = 0;
        r.litTicks = 0;
        showTapLamps (fxSlot, leaf->getValue() >= 1);
        return;
    }
    const double value = leaf->getFloat();
    int period = 0;
    switch (leaf->getUnitFlags())
    {
        case Unit::Milliseconds: period = static_cast<int> (std::lround (value)); break;
        case Unit::Seconds: period = static_cast<int> (std::lround (value * 1000.0)); break;
        case Unit::Hertz: period = value != 0.0 ? static_cast<int> (std::lround (1000.0 / value)) : 0; break;
        default: break;
    }
    const uint32_t longest = longestPeriod (*leaf);
    r.tappable = longest >= kShortestLongest;
    if (period < kUnflashableBelow || longest < kShortestLongest)
        period = 0;
    r.flashPeriod = period;
    if (period == 0)
        showTapLamps (fxSlot, false);
}

void flashTapLeds (int firstSlot)
{
    const uint32_t now = platform::millisecondCounter();
    for (int fxSlot = firstSlot; fxSlot < firstSlot + 4 && validSlot (fxSlot); ++fxSlot)
    {
        TapTempoRecord& r = recordOf (fxSlot);
        if (r.flashPeriod != 0 && r.flashesLeft != 0 && now - r.lastFlash >= static_cast<uint32_t> (r.flashPeriod))
        {
            r.lastFlash = now;
            showTapLamps (fxSlot, true);
            r.litTicks = kLitTicks;
        }
        if (r.litTicks != 0 && --r.litTicks == 0)
        {
            showTapLamps (fxSlot, false);
            // -1 stays: it flashes for good.
            if (r.flashesLeft > 0)
                --r.flashesLeft;
        }
    }
}

void applyTapFlashPreference()
{
    const int flashes = tapFlashOn() ? -1 : kFlashesAfterTaps;
    for (TapTempoRecord& r : gTapTempoState)
        r.flashesLeft = flashes;
}
