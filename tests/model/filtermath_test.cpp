// Display filter maths against responses worked out independently (analog prototypes through the
// prewarped bilinear transform), and the pan laws against their closed forms.

#include "model/console/filtermath.h"

#include "tests/model/filter_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace
{
// The dB response of stored coefficients read as (b0 + b1·z⁻¹ + b2·z⁻²) / (1 − na1·z⁻¹ − na2·z⁻²):
// the feedback coefficients are kept negated.
double storedDb (const DisplayBiquad& s, double f)
{
    const std::complex<double> zi = std::polar (1.0, -2.0 * std::numbers::pi * f / 96000.0);
    const auto num = s.b0 + s.b1 * zi + s.b2 * zi * zi;
    const auto den = 1.0 - s.na1 * zi - s.na2 * zi * zi;
    return 20.0 * std::log10 (std::abs (num / den));
}

constexpr double kFrequencies[] = { 20.0, 63.0, 250.0, 1000.0, 2500.0, 8000.0, 19000.0 };

struct ShapeCase
{
    int shape;
    double f0, gain, q;
};
} // namespace

TEST (FilterMath, EveryShapeMatchesItsPrototype)
{
    const ShapeCase cases[] = {
        { 16, 120.0, 0.0, 0.0 },  { 17, 200.0, 9.0, 0.0 },  { 17, 200.0, -9.0, 0.0 }, { 18, 1000.0, 12.0, 2.0 },
        { 18, 3000.0, -6.0, 0.7 }, { 19, 800.0, 10.0, 1.5 }, { 19, 800.0, -10.0, 1.5 }, { 20, 6000.0, 7.5, 0.0 },
        { 20, 6000.0, -7.5, 0.0 }, { 21, 5000.0, 0.0, 0.0 }, { 22, 300.0, 0.0, 0.0 },  { 23, 90.0, 0.0, 1.306563 },
        { 26, 2000.0, 0.0, 0.0 },  { 27, 400.0, 0.0, 0.5 },  { 28, 1000.0, 0.0, 0.0 }, { 29, 1500.0, 0.0, 3.0 },
    };
    for (const auto& c : cases)
    {
        DisplayBiquad s;
        computeBiquad (s, c.shape, c.f0, c.gain, c.q);
        for (double f : kFrequencies)
        {
            const double expected = filterref::shapeDb (c.shape, f, c.f0, c.gain, c.q);
            EXPECT_NEAR (storedDb (s, f), expected, 0.01) << "shape " << c.shape << " f0 " << c.f0 << " g " << c.gain << " at " << f;
            // The evaluation the curves use agrees with the stored form.
            EXPECT_NEAR (10.0 * std::log10 (displayMagnitudeSquared (s, f)), expected, 0.01) << "shape " << c.shape << " at " << f;
        }
    }
}

TEST (FilterMath, CharacteristicPoints)
{
    DisplayBiquad s;
    computeBiquad (s, 28, 1000.0, 0.0, 0.0);
    for (double f : kFrequencies)
        EXPECT_EQ (storedDb (s, f), 0.0);

    computeBiquad (s, 29, 1234.0, 0.0, 5.0);
    EXPECT_NEAR (storedDb (s, 1234.0), 0.0, 1e-6);

    computeBiquad (s, 18, 1000.0, 0.0, 2.0);
    for (double f : kFrequencies)
        EXPECT_NEAR (storedDb (s, f), 0.0, 1e-9);
    computeBiquad (s, 18, 1000.0, 12.0, 2.0);
    EXPECT_NEAR (storedDb (s, 1000.0), 12.0, 1e-6);

    // Cut and boost of the reciprocal peak and of both shelves cancel exactly.
    for (int shape : { 17, 19, 20 })
    {
        DisplayBiquad up, down;
        computeBiquad (up, shape, 700.0, 12.0, 1.4);
        computeBiquad (down, shape, 700.0, -12.0, 1.4);
        for (double f : kFrequencies)
            EXPECT_NEAR (storedDb (up, f) + storedDb (down, f), 0.0, 1e-6) << "shape " << shape << " at " << f;
        computeBiquad (up, shape, 700.0, 0.0, 1.4);
        for (double f : kFrequencies)
            EXPECT_NEAR (storedDb (up, f), 0.0, 1e-9) << "shape " << shape;
    }

    // Butterworth corners are 3 dB down; a low pass keeps its feedback stored negated (a rising
    // low pass at a low corner has na1 close to +2).
    computeBiquad (s, 16, 1000.0, 0.0, 0.0);
    EXPECT_NEAR (storedDb (s, 1000.0), -3.0103, 0.001);
    computeBiquad (s, 21, 100.0, 0.0, 0.0);
    EXPECT_NEAR (storedDb (s, 100.0), -3.0103, 0.001);
    EXPECT_GT (s.na1, 1.9);
    EXPECT_LT (s.na2, -0.9);
}

TEST (FilterMath, CascadesMatchTheirSections)
{
    for (int type = 0; type <= 7; ++type)
        for (bool highCut : { false, true })
        {
            DisplayBiquad pair[2];
            computeEqCascade (pair, type, highCut, 640.0);
            for (double f : kFrequencies)
                EXPECT_NEAR (storedDb (pair[0], f) + storedDb (pair[1], f), filterref::cascadeDb (type, highCut, f, 640.0), 0.01)
                    << "type " << type << (highCut ? " high cut" : " low cut") << " at " << f;
        }

    // The Linkwitz-Riley slopes are 6 dB down at the corner, the Butterworth ones 3 dB.
    DisplayBiquad pair[2];
    computeEqCascade (pair, 7, false, 1000.0);
    EXPECT_NEAR (storedDb (pair[0], 1000.0) + storedDb (pair[1], 1000.0), -6.0206, 0.001);
    computeEqCascade (pair, 5, true, 1000.0);
    EXPECT_NEAR (storedDb (pair[0], 1000.0) + storedDb (pair[1], 1000.0), -3.0103, 0.001);
}

TEST (FilterMath, PanLaws)
{
    const auto amp = filterref::amplitude;
    struct PanCase
    {
        int law;
        double level, pan, left, right;
    };
    const PanCase cases[] = {
        // law 0: no boost; the far side fades linearly
        { 0, 0.0, 0.0, 1.0, 1.0 },
        { 0, -6.0, -100.0, amp (-6.0), 0.0 },
        { 0, 0.0, 50.0, 0.5, 1.0 },
        // law 1: 3 dB down in the centre, full level at the sides
        { 1, 0.0, 0.0, amp (-3.0), amp (-3.0) },
        { 1, 0.0, -100.0, 1.0, 0.0 },
        { 1, 0.0, 100.0, 0.0, 1.0 },
        // law 2: unity in the centre, 3 dB boost at the sides
        { 2, -10.0, 100.0, 0.0, amp (-7.0) },
        // laws 3 and 4: 4.5 and 6 dB down in the centre, full level at the sides
        { 3, 0.0, 0.0, amp (-4.5), amp (-4.5) },
        { 3, 0.0, -100.0, 1.0, 0.0 },
        { 4, 0.0, 0.0, 0.5011872, 0.5011872 },
        { 4, 0.0, 100.0, 0.0, 1.0 },
        // law 5: unity in the centre, 6 dB boost at the sides
        { 5, 0.0, -100.0, amp (6.0), 0.0 },
        // law 6: left/right of a left-centre-right split
        { 6, 0.0, 0.0, 0.0, 0.0 },
        { 6, 0.0, -50.0, 1.0, 0.0 },
        { 6, 0.0, -100.0, amp (3.0), 0.0 },
        { 6, 0.0, 25.0, 0.0, 0.5 },
        { 6, 0.0, 100.0, 0.0, amp (3.0) },
        // below −90 dB everything is silent
        { 1, -95.0, 0.0, 0.0, 0.0 },
    };
    for (const auto& c : cases)
    {
        double left = -1.0, right = -1.0;
        computePanGains (left, right, c.level, c.pan, c.law);
        EXPECT_NEAR (left, c.left, 1e-4) << "law " << c.law << " pan " << c.pan;
        EXPECT_NEAR (right, c.right, 1e-4) << "law " << c.law << " pan " << c.pan;
    }

    // Law 7: the centre gain only, in the first output; 3 dB up in the centre, nothing at the sides.
    struct CentreCase
    {
        double pan, centre;
    };
    for (const auto& c : { CentreCase { 0.0, amp (3.0) }, CentreCase { -50.0, 1.0 }, CentreCase { 50.0, 1.0 },
                           CentreCase { -100.0, 0.0 }, CentreCase { 100.0, 0.0 }, CentreCase { -75.0, 0.5 } })
    {
        double centre = -1.0, untouched = -7.0;
        computePanGains (centre, untouched, 0.0, c.pan, 7);
        EXPECT_NEAR (centre, c.centre, 1e-4) << "pan " << c.pan;
        EXPECT_EQ (untouched, -7.0);
    }
}
