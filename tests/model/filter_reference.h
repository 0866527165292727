#pragma once
// Reference responses of the display filters, worked out independently of the coefficient code:
// each shape is its analog prototype H(s), normalised to a corner of 1 rad/s, evaluated where the
// prewarped bilinear transform at 96 kHz maps the frequency: s = j·tan(πf/96000) / tan(πf0/96000).

#include <cmath>
#include <complex>
#include <numbers>

namespace filterref
{
using C = std::complex<double>;

inline C sAt (double f, double f0)
{
    const double pi = std::numbers::pi;
    return C (0.0, std::tan (pi * f / 96000.0) / std::tan (pi * f0 / 96000.0));
}

inline double amplitude (double db) { return std::pow (10.0, db / 20.0); }

// The prototype of a shape (16-23, 26-29) at s, with gain g (dB) and quality q.
inline C prototype (int shape, C s, double g, double q)
{
    const double a = amplitude (g);
    const double r2 = std::sqrt (2.0);
    switch (shape)
    {
        case 16: return s * s / (s * s + r2 * s + 1.0);
        case 17: // low shelf: the boost form, or the reciprocal of the boost form for a cut
            if (a >= 1.0)
                return (s * s + std::sqrt (2.0 * a) * s + a) / (s * s + r2 * s + 1.0);
            return (s * s + r2 * s + 1.0) / (s * s + std::sqrt (2.0 / a) * s + 1.0 / a);
        case 18: return (s * s + std::sqrt (a) / q * s + 1.0) / (s * s + s / (std::sqrt (a) * q) + 1.0);
        case 19:
            if (a >= 1.0)
                return (s * s + a / q * s + 1.0) / (s * s + s / q + 1.0);
            return (s * s + s / q + 1.0) / (s * s + s / (q * a) + 1.0);
        case 20:
            if (a >= 1.0)
                return (a * s * s + std::sqrt (2.0 * a) * s + 1.0) / (s * s + r2 * s + 1.0);
            return (s * s + r2 * s + 1.0) / (s * s / a + std::sqrt (2.0 / a) * s + 1.0);
        case 21: return 1.0 / (s * s + r2 * s + 1.0);
        case 22: return s / (s + 1.0);
        case 23: return s * s / (s * s + s / q + 1.0);
        case 26: return 1.0 / (s + 1.0);
        case 27: return 1.0 / (s * s + s / q + 1.0);
        case 28: return 1.0;
        case 29: return (s / q) / (s * s + s / q + 1.0);
        default: return std::nan ("");
    }
}

// dB response of one shape centred at f0, at frequency f.
inline double shapeDb (int shape, double f, double f0, double g, double q)
{
    return 20.0 * std::log10 (std::abs (prototype (shape, sAt (f, f0), g, q)));
}

// dB response of a crossover slope type 0-7 at f0 (low cut, or high cut with the flag).
inline double cascadeDb (int type, bool highCut, double f, double f0)
{
    const int s1 = highCut ? 26 : 22;
    const int s2 = highCut ? 27 : 23;
    switch (type)
    {
        case 0: return shapeDb (s1, f, f0, 0, 0);
        case 1: return shapeDb (s2, f, f0, 0, std::sqrt (0.5));
        case 2: return shapeDb (s2, f, f0, 0, 1.0 / std::sqrt (3.0));
        case 3: return 2.0 * shapeDb (s1, f, f0, 0, 0);
        case 4: return shapeDb (s1, f, f0, 0, 0) + shapeDb (s2, f, f0, 0, 1.0);
        case 5: return shapeDb (s2, f, f0, 0, 0.5411961) + shapeDb (s2, f, f0, 0, 1.306563);
        case 6:
            return shapeDb (s2, f, f0 * 1.058817516, 0, highCut ? 0.52193457 : 0.8055383)
                   + shapeDb (s2, f, f0 * 0.944449808, 0, highCut ? 0.8055383 : 0.52193457);
        case 7: return 2.0 * shapeDb (s2, f, f0, 0, std::sqrt (0.5));
        default: return std::nan ("");
    }
}
} // namespace filterref
