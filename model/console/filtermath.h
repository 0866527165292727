#pragma once
// Display filter maths: the coefficients of the biquads that the curve displays draw for the
// console's equalisers, crossover slopes and key filters, and the gain pairs of the pan laws.
// Pure functions without state; they allocate nothing and touch no tree.
//
// Every response is computed at a display rate of 96000 Hz with prewarped bilinear filters.

// One display biquad. The feedback coefficients are stored negated: the response is
// (b0 + b1·z⁻¹ + b2·z⁻²) / (1 − na1·z⁻¹ − na2·z⁻²), z = e^{j·2π·f/96000}. A band or slope is a
// run of these in consecutive memory; the field order is part of that layout.
struct DisplayBiquad
{
    double b2 = 0.0;
    double b0 = 1.0;
    double b1 = 0.0;
    double na2 = 0.0;
    double na1 = 0.0;
};

// Filter shapes of computeBiquad. 24 and 25 do not exist.
namespace FilterShape
{
enum : int
{
    highPass2 = 16,       // Butterworth, Q unused
    lowShelf = 17,        // Q unused
    peaking = 18,
    peakingReciprocal = 19,
    highShelf = 20,       // Q unused
    lowPass2 = 21,        // Butterworth, Q unused
    highPass1 = 22,
    highPass2Q = 23,
    lowPass1 = 26,
    lowPass2Q = 27,
    flat = 28,
    bandPass = 29,        // 0 dB at the centre
};
}

// Fills one biquad of the shape at frequency f (Hz), gain g (dB, only shapes 17-20 use it) and
// quality q. An undefined shape leaves a flat biquad.
void computeBiquad (DisplayBiquad& out, int shape, double frequency, double gainDb, double q);

// Fills two consecutive biquads for a crossover slope: type 0-7 ("BU6", "BU12", "BS12", "LR12",
// "BU18", "BU24", "BS24", "LR24"); highCut clear gives the high-pass (low cut), set the low-pass.
void computeEqCascade (DisplayBiquad* out, int slopeType, bool highCut, double frequency);

// Gain factors of a level (dB) at a pan position (−100 to +100) under pan law 0-7. Laws 0-5
// write a left/right pair; law 6 the left/right outer pair of a left-centre-right split; law 7
// the centre gain into left only (right is left untouched).
void computePanGains (double& left, double& right, double levelDb, double pan, int law);

// The squared magnitude of one biquad at frequency f (Hz), evaluated in double precision.
double displayMagnitudeSquared (const DisplayBiquad& biquad, double frequency);
