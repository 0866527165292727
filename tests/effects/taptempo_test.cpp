// Tap tempo and the flashing of the tap buttons, on the clock seam.

#include "tests/effects/effects_fixture.h"

namespace
{
using fxtest::EffectsTest;

class TapTempo : public EffectsTest
{
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        makePages();
    }

    // A tap after the given interval.
    void tapAfter (int slot, uint32_t ms)
    {
        advance (ms);
        tapTempo (slot);
        deliver();
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            advance (50);
            for (auto& p : pages)
                p->handleMessage ({ 'T', 3, 0, nullptr });
        }
    }

    bool lit (int slot) { return page (slot / 4).getTapButton (slot % 4).getToggleState(); }
};

// Taps at 500, 510 and 495 ms on a "DLY" slot: Time follows the average of the last four.
TEST_F (TapTempo, DelayTimeFollowsTheTaps)
{
    setType (0, "DLY");
    Cfxpar& time = param (0, 1);
    tapAfter (0, 10000); // the first tap only starts the series
    tapAfter (0, 500);
    EXPECT_NEAR (time.getFloat(), 500.0f, 15.0f);
    tapAfter (0, 510);
    tapAfter (0, 495);
    EXPECT_EQ (gTapTempoState[0].intervals, (std::array<uint32_t, 4> { 500, 500, 510, 495 }));
    EXPECT_NEAR (time.getFloat(), 501.0f, 15.0f);

    // 40 % slower than the average clears the history; the next tap starts from its own interval.
    tapAfter (0, 700);
    EXPECT_EQ (gTapTempoState[0].intervals[0], 0u);
    tapAfter (0, 800);
    EXPECT_EQ (gTapTempoState[0].intervals, (std::array<uint32_t, 4> { 800, 800, 800, 800 }));
    EXPECT_NEAR (time.getFloat(), 800.0f, 20.0f);
}

// On a "CRS" slot (Speed 0.05 to 5 Hz) taps of 1000 ms give 1 Hz; an interval shorter than
// 200 ms is ignored and leaves the history.
TEST_F (TapTempo, ChorusSpeedInHertz)
{
    setType (1, "CRS");
    Cfxpar& speed = param (1, 0);
    tapAfter (1, 10000);
    tapAfter (1, 1000);
    tapAfter (1, 1000);
    EXPECT_NEAR (speed.getFloat(), 1.0f, 0.06f);
    const auto history = gTapTempoState[1].intervals;
    tapAfter (1, 150);
    EXPECT_EQ (gTapTempoState[1].intervals, history);
    EXPECT_NEAR (speed.getFloat(), 1.0f, 0.06f);
}

// With "tapflash" off the tap buttons flash six times after a tap series; on, for good.
TEST_F (TapTempo, FlashesSixTimesOrForGood)
{
    setType (2, "DLY");
    auto countFlashes = [this] (int ticks)
    {
        int flashes = 0;
        bool was = lit (2);
        for (int i = 0; i < ticks; ++i)
        {
            tick();
            if (lit (2) && ! was)
                ++flashes;
            was = lit (2);
        }
        return flashes;
    };
    root->guiPrefs->tapflash->setValue (0);
    deliver();
    tapAfter (2, 10000);
    tapAfter (2, 500);
    tapAfter (2, 500);
    EXPECT_EQ (countFlashes (200), 6);
    EXPECT_FALSE (lit (2));
    EXPECT_EQ (gFxInfoBoxesLeft[2]->getTapButton()->getToggleState(), false);

    root->guiPrefs->tapflash->setValue (1);
    deliver();
    tapAfter (2, 500);
    EXPECT_EQ (countFlashes (200), 20); // one flash per 500 ms
    EXPECT_EQ (gTapTempoState[2].flashesLeft, -1);

    // A period below 125 ms does not flash.
    param (2, 1).setFloat (100.0);
    deliver();
    EXPECT_EQ (gTapTempoState[2].flashPeriod, 0);
    EXPECT_EQ (countFlashes (20), 0);
}

// "ROTA" taps LoSpeed; "FILT" taps its LFO speed; a type without a tap parameter hides the buttons.
TEST_F (TapTempo, TapParameterByType)
{
    setType (3, "ROTA");
    EXPECT_EQ (gTapTempoState[3].tapParam, &param (3, 0));
    EXPECT_STREQ (fxParamName (unit (3).getEffectType(), 0), "LoSpeed");
    setType (3, "FILT");
    EXPECT_EQ (gTapTempoState[3].tapParam, &param (3, 0));
    EXPECT_TRUE (page (0).getTapButton (3).isVisible());
    tapAfter (3, 10000);
    tapAfter (3, 1000);
    tapAfter (3, 1000);
    EXPECT_NEAR (param (3, 0).getFloat(), 1.0f, 0.1f);
    setType (3, "PIT");
    EXPECT_EQ (gTapTempoState[3].tapParam, nullptr);
    EXPECT_FALSE (page (0).getTapButton (3).isVisible());
    EXPECT_FALSE (gFxInfoBoxesLeft[3]->getTapButton()->isVisible());
}
} // namespace
