/*
 * Turns filter settings into biquad coefficients, evaluates their response and works out pan
 * gains. computeBiquad maps the frequency to the prewarped K = tan(π·f / 96000) and fills one
 * DisplayBiquad according to the shape number; computeEqCascade calls it twice to build a
 * crossover slope. displayMagnitudeSquared takes one filled biquad at a time, so the response of a
 * cascade is the product of its sections' results. computePanGains stands apart from the filters.
 * Nothing is kept between calls, and results go into storage that the caller owns.
 */
#include "model/console/filtermath.h"

#include <cmath>

namespace
{
constexpr double kPrewarp = 3.2724925404181704e-5; // π / 96000
// exp(g · this) equals 10^(g/20): 6 dB gives about 1.995.
constexpr double kDbToNeper = 0.115129254758358;    // ln(10) / 20
constexpr double kTwoPi = 6.2831854820251465;       // 2π as the display evaluates it
constexpr double kDisplayRate = 96000.0;
constexpr double kSqrt2 = 1.4142135623730951;

// Shape 18 and 19 share everything but t.
void peaking (DisplayBiquad& out, double k, double a, double t)
{
    // b0 reduces to (1 + a·t + K²)·n and b2 to (1 − a·t + K²)·n over a denominator with plain t,
    // so the gain is a·t / t = a at the centre and 1 far from it.
    const double n = 1.0 / (1.0 + t + k * k);
    out.b0 = 1.0 + (a - 1.0) * t * n;
    out.b1 = 2.0 * (k * k - 1.0) * n;
    out.b2 = (1.0 - t + k * k) * n - (a - 1.0) * t * n;
    out.na1 = 2.0 * (1.0 - k * k) * n;
    out.na2 = -(1.0 - t + k * k) * n;
}

// The common denominator of the Butterworth forms: n = 1/(1 + √2·K + K²).
void butterworthDenominator (DisplayBiquad& out, double k, double n)
{
    // Stored with the sign flipped, as DisplayBiquad wants: the usual a1 would be 2·(K² − 1)·n.
    out.na1 = 2.0 * (1.0 - k * k) * n;
    out.na2 = -(1.0 - kSqrt2 * k + k * k) * n;
}

// The denominator of the second-order forms with a Q: t = K/Q, n = 1/(1 + t + K²).
void resonantDenominator (DisplayBiquad& out, double k, double t, double n)
{
    out.na1 = 2.0 * (1.0 - k * k) * n;
    out.na2 = -(1.0 - t + k * k) * n;
}
} // namespace

void computeBiquad (DisplayBiquad& out, int shape, double f, double g, double q)
{
    // The reset matters for shapes that write only some fields: the first-order ones leave b2 and
    // na2 at 0, the band pass leaves b1 at 0.
    out = DisplayBiquad {};
    out.b0 = 0.0;

    // 1000 Hz gives K of about 0.0327. The frequency must stay below 48000, where the tangent runs
    // off to infinity.
    const double k = std::tan (f * kPrewarp);
    // a is the linear gain and v its reciprocal, used by the cut branches of the shelves. At −90
    // dB and below a is 0 but v stays finite, so those branches never divide by a.
    const double a = g > -90.0 ? std::exp (g * kDbToNeper) : 0.0;
    const double v = g < 90.0 ? std::exp (-g * kDbToNeper) : 0.0;

    switch (shape)
    {
        case FilterShape::highPass2:
        {
            const double n = 1.0 / (1.0 + kSqrt2 * k + k * k);
            out.b0 = out.b2 = n;
            out.b1 = -2.0 * n;
            butterworthDenominator (out, k, n);
            return;
        }
        case FilterShape::lowShelf:
            // A boost puts the gain into the numerator: at 0 Hz the response is a·K² / K² = a, at
            // the top it is 1.
            if (a >= 1.0)
            {
                const double n = 1.0 / (1.0 + kSqrt2 * k + k * k);
                const double r = std::sqrt (2.0 * a) * k;
                out.b0 = (1.0 + r + a * k * k) * n;
                out.b1 = (2.0 * a * k * k - 2.0) * n;
                out.b2 = (1.0 - r + a * k * k) * n;
                out.na1 = (2.0 - 2.0 * k * k) * n;
                out.na2 = -(1.0 - kSqrt2 * k + k * k) * n;
            }
            else
            {
                // A cut is the boost of gain v turned upside down, so −6 dB exactly mirrors +6 dB.
                const double r = std::sqrt (2.0 * v) * k;
                const double m = 1.0 / (1.0 + r + v * k * k);
                out.b0 = (1.0 + kSqrt2 * k + k * k) * m;
                out.b1 = (2.0 * k * k - 2.0) * m;
                out.b2 = (1.0 - kSqrt2 * k + k * k) * m;
                out.na1 = (2.0 - 2.0 * v * k * k) * m;
                out.na2 = -(1.0 - r + v * k * k) * m;
            }
            return;
        case FilterShape::peaking:
            // Dividing by √a spreads the gain evenly: the numerator term becomes √a·K/q and the
            // denominator term K/(√a·q).
            peaking (out, k, a, k / (std::sqrt (a) * q));
            return;
        case FilterShape::peakingReciprocal:
            // Here the side without the gain keeps K/q: the denominator for a boost, the numerator
            // for a cut.
            peaking (out, k, a, k / (a >= 1.0 ? q : q * a));
            return;
        case FilterShape::highShelf:
            if (a >= 1.0)
            {
                // As the low shelf, but with a on the constant term, so the gain appears at the
                // top and 0 Hz stays at 1.
                const double n = 1.0 / (1.0 + kSqrt2 * k + k * k);
                const double r = std::sqrt (2.0 * a) * k;
                out.b0 = (a + r + k * k) * n;
                out.b1 = (2.0 * k * k - 2.0 * a) * n;
                out.b2 = (a - r + k * k) * n;
                out.na1 = (2.0 - 2.0 * k * k) * n;
                out.na2 = -(1.0 - kSqrt2 * k + k * k) * n;
            }
            else
            {
                const double gn = 1.0 / (v + std::sqrt (2.0 * v) * k + k * k);
                out.b0 = (1.0 + kSqrt2 * k + k * k) * gn;
                out.b1 = (2.0 * k * k - 2.0) * gn;
                out.b2 = (1.0 - kSqrt2 * k + k * k) * gn;
                // The denominator must begin with 1, so v + √(2v)·K + K² is divided through by v;
                // i equals v · gn.
                const double h = std::sqrt (2.0 / v) * k;
                const double i = 1.0 / (1.0 + h + k * k / v);
                out.na1 = (2.0 - 2.0 * k * k / v) * i;
                out.na2 = -(1.0 - h + k * k / v) * i;
            }
            return;
        case FilterShape::lowPass2:
        {
            const double n = 1.0 / (1.0 + kSqrt2 * k + k * k);
            out.b0 = out.b2 = k * k * n;
            out.b1 = 2.0 * k * k * n;
            butterworthDenominator (out, k, n);
            return;
        }
        case FilterShape::highPass1:
            out.b0 = 1.0 / (k + 1.0);
            out.b1 = -1.0 / (k + 1.0);
            out.na1 = (1.0 - k) / (k + 1.0);
            return;
        case FilterShape::highPass2Q:
        {
            const double t = k / q;
            const double n = 1.0 / (1.0 + t + k * k);
            out.b0 = out.b2 = n;
            out.b1 = -2.0 * n;
            resonantDenominator (out, k, t, n);
            return;
        }
        case FilterShape::lowPass1:
            out.b0 = out.b1 = k / (k + 1.0);
            out.na1 = (1.0 - k) / (k + 1.0);
            return;
        case FilterShape::lowPass2Q:
        {
            const double t = k / q;
            const double n = 1.0 / (1.0 + t + k * k);
            out.b0 = out.b2 = k * k * n;
            out.b1 = 2.0 * k * k * n;
            resonantDenominator (out, k, t, n);
            return;
        }
        case FilterShape::bandPass:
        {
            const double t = k / q;
            const double n = 1.0 / (1.0 + t + k * k);
            // With b1 at 0 the numerator is t·(1 − z⁻²): zero at 0 Hz and at 48000 Hz, and exactly
            // 1 at the centre.
            out.b0 = t * n;
            out.b2 = -t * n;
            resonantDenominator (out, k, t, n);
            return;
        }
        case FilterShape::flat:
        default:
            out.b0 = 1.0;
            return;
    }
}

void computeEqCascade (DisplayBiquad* out, int slopeType, bool highCut, double f)
{
    // The first-order shapes and the flat one ignore q, hence the 0.0 passed with them below.
    const int s1 = highCut ? FilterShape::lowPass1 : FilterShape::highPass1;
    const int s2 = highCut ? FilterShape::lowPass2Q : FilterShape::highPass2Q;
    const int flat = FilterShape::flat;

    switch (slopeType)
    {
        case 0: // BU6
            computeBiquad (out[0], s1, f, 0.0, 0.0);
            computeBiquad (out[1], flat, f, 0.0, 0.0);
            return;
        case 1: // BU12
            // A second-order section has magnitude Q at its corner, so this one is at 0.7071, or
            // −3 dB, there.
            computeBiquad (out[0], s2, f, 0.0, 0.70710677);
            computeBiquad (out[1], flat, f, 0.0, 0.0);
            return;
        case 2: // BS12
            computeBiquad (out[0], s2, f, 0.0, 0.57735026);
            computeBiquad (out[1], flat, f, 0.0, 0.0);
            return;
        case 3: // LR12
            // Two first-order sections of 0.7071 each give 0.5 at the corner, −6 dB.
            computeBiquad (out[0], s1, f, 0.0, 0.0);
            computeBiquad (out[1], s1, f, 0.0, 0.0);
            return;
        case 4: // BU18
            computeBiquad (out[0], s1, f, 0.0, 0.0);
            computeBiquad (out[1], s2, f, 0.0, 1.0);
            return;
        case 5: // BU24
            // The two Qs multiply to 0.7071, so the pair as a whole is −3 dB at the corner.
            computeBiquad (out[0], s2, f, 0.0, 0.5411961);
            computeBiquad (out[1], s2, f, 0.0, 1.306563);
            return;
        case 6: // BS24: the two sections sit slightly apart; their frequencies are single precision
        {
            // The two factors are reciprocals, so the sections lie evenly around f on a
            // logarithmic scale: 1000 Hz gives about 1058.8 and 944.4.
            const double upper = static_cast<float> (f * 1.058817516);
            const double lower = static_cast<float> (f * 0.944449808);
            // The Qs change places with the direction, which makes the low-pass the mirror image
            // of the high-pass around f.
            computeBiquad (out[0], s2, upper, 0.0, highCut ? 0.52193457 : 0.8055383);
            computeBiquad (out[1], s2, lower, 0.0, highCut ? 0.8055383 : 0.52193457);
            return;
        }
        case 7: // LR24
            computeBiquad (out[0], s2, f, 0.0, 0.70710677);
            computeBiquad (out[1], s2, f, 0.0, 0.70710677);
            return;
        default:
            computeBiquad (out[0], flat, f, 0.0, 0.0);
            computeBiquad (out[1], flat, f, 0.0, 0.0);
            return;
    }
}

void computePanGains (double& left, double& right, double level, double p, int law)
{
    if (law == 6 || law == 7)
    {
        const double g = level > -90.0 ? std::exp (level * 0.115129255) : 0.0;
        // The extra gain at the extremes, 1.4125 − 1 = 0.4125, that is 3 dB.
        const double b3 = std::exp (0.3453877568) - 1.0;
        if (law == 6)
        {
            // Left falls from 1.4125·g at −100 through g at −50 to 0 at the centre; right mirrors
            // it.
            if (p < -50.0)
                left = g * (1.0 - b3 * (p / 50.0 + 1.0));
            else if (p < 0.0)
                left = g * (-p / 50.0);
            else
                left = 0.0;

            if (p > 50.0)
                right = g * (b3 * (p / 50.0 - 1.0) + 1.0);
            else if (p > 0.0)
                right = g * p / 50.0;
            else
                right = 0.0;
            return;
        }

        double c;
        // The centre gain rises from 0 at −100 through g at −50 to 1.4125·g at 0, then falls the
        // same way.
        if (p < -50.0)
            c = p / 50.0 + 2.0;
        else if (p < 0.0)
            c = b3 * (p / 50.0 + 1.0) + 1.0;
        else if (p > 50.0)
            c = 2.0 - p / 50.0;
        else
            c = b3 * (1.0 - p / 50.0) + 1.0;
        left = g * c;
        return;
    }

    struct Law
    {
        double offset;
        double boostExponent; // ln of the side boost factor; 0 for none
    };
    static constexpr Law kLaws[] = { { 0.0, 0.0 },
                                     { 3.0, 0.3453877568 },
                                     { 0.0, 0.3453877568 },
                                     { 4.5, 0.518081646412611 },
                                     { 6.0, 0.6907755136 },
                                     { 0.0, 0.6907755136 } };
    // A law outside 0-7 is treated as law 0.
    const Law& l = kLaws[law >= 0 && law <= 5 ? law : 0];
    // The mute threshold applies after the offset: law 4 is already silent at a level of −84 dB.
    const double d = level - l.offset;
    const double g = d > -90.0 ? std::exp (d * 0.115129255) : 0.0;
    const double b = std::exp (l.boostExponent) - 1.0;

    // Law 4 at 0 dB and p = −50: g is 0.501 and b 0.995, so left is 0.501 · 1.498 = 0.751 and
    // right 0.251. At −100 left is back at 1.
    left = p <= 0.0 ? g * (1.0 - b * p / 100.0) : g * (1.0 - p / 100.0);
    right = p >= 0.0 ? g * (1.0 + b * p / 100.0) : g * (1.0 + p / 100.0);
}

double displayMagnitudeSquared (const DisplayBiquad& s, double f)
{
    // Radians per sample: 24000 Hz is a quarter turn, about π/2.
    const double w = f * kTwoPi / kDisplayRate;
    const double c1 = std::cos (w), s1 = std::sin (w);
    const double c2 = std::cos (2.0 * w), s2 = std::sin (2.0 * w);

    // Numerator b0 + b1·z⁻¹ + b2·z⁻², denominator 1 + a1·z⁻¹ + a2·z⁻² with a = −na.
    const double a1 = -s.na1, a2 = -s.na2;
    const double nr = s.b0 + s.b1 * c1 + s.b2 * c2;
    const double ni = -(s.b1 * s1 + s.b2 * s2);
    const double dr = 1.0 + a1 * c1 + a2 * c2;
    const double di = -(a1 * s1 + a2 * s2);
    // No square root is taken, so decibels are 10·log10 of this, not 20·log10.
    return (nr * nr + ni * ni) / (dr * dr + di * di);
}
