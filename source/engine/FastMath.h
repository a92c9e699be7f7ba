#pragma once

// The voice kernel's exp2, sin, tan and tanh, written once over the lane types
// of Lanes.h: polynomials after an exact range reduction, no table and no
// branch, so that every lane takes the same path. Their error bounds over the
// whole input range are checked in tests/engine/FastMathTest.cpp.
//
// The polynomials are plain Taylor series cut where the remainder is below a
// tenth of a float step over the reduced range, so the error is the rounding
// of the evaluation itself.
#include "Lanes.h"

namespace ovm
{
namespace
{
// 2^x for |x| <= 126.
template <typename F>
CQ74_INLINE F exp2InRange (F x) noexcept
{
    const F shifted = x + F (roundingShifter);
    const F f = x - (shifted - F (roundingShifter)); // exact, in [-0.5, 0.5]
    // e^(f ln 2) to (f ln 2)^7 / 7! (remainder below 6e-9), in pairs of terms
    // and powers of f^2: four multiply-adds deep instead of eight, which
    // shortens the filter's feedback loop.
    const F f2 = f * f;
    const F p01 = mulAdd (F (6.9314718055994531e-01f), f, F (1.0f));
    const F p23 = mulAdd (F (5.5504108664821576e-02f), f, F (2.4022650695910071e-01f));
    const F p45 = mulAdd (F (1.3333558146428441e-03f), f, F (9.6181291076284772e-03f));
    const F p67 = mulAdd (F (1.5252733804059838e-05f), f, F (1.5403530393381606e-04f));
    const F p = mulAdd (mulAdd (mulAdd (p67, f2, p45), f2, p23), f2, p01);
    return p * pow2OfShifted (shifted);
}

// 2^x. Inputs are clamped to [-126, 126] (the voice's exponents stay within
// +-20), so the result is always a normal float.
template <typename F>
CQ74_INLINE F fastExp2 (F x) noexcept
{
    return exp2InRange (lanesMin (lanesMax (x, F (-126.0f)), F (126.0f)));
}

// sin theta for |theta| <= pi/2: the Taylor series to theta^13 (remainder 7e-10).
template <typename F>
CQ74_INLINE F sinSeries (F theta) noexcept
{
    const F z = theta * theta;
    F p = F (1.0f / 6227020800.0f);
    p = mulAdd (p, z, F (-1.0f / 39916800.0f));
    p = mulAdd (p, z, F (1.0f / 362880.0f));
    p = mulAdd (p, z, F (-1.0f / 5040.0f));
    p = mulAdd (p, z, F (1.0f / 120.0f));
    p = mulAdd (p, z, F (-1.0f / 6.0f));
    return mulAdd (p * z, theta, theta);
}

// cos theta for |theta| <= pi/4: the Taylor series to theta^12 (remainder 1e-10).
template <typename F>
CQ74_INLINE F cosQuarter (F theta) noexcept
{
    const F z = theta * theta;
    F p = F (1.0f / 479001600.0f);
    p = mulAdd (p, z, F (-1.0f / 3628800.0f));
    p = mulAdd (p, z, F (1.0f / 40320.0f));
    p = mulAdd (p, z, F (-1.0f / 720.0f));
    p = mulAdd (p, z, F (1.0f / 24.0f));
    p = mulAdd (p, z, F (-0.5f));
    return mulAdd (p, z, F (1.0f));
}

// sin(2 pi x) for any |x| < 2^22: one period is removed exactly, then
// sin(pi - t) = sin t folds the rest into the first quarter period.
template <typename F>
CQ74_INLINE F fastSinTwoPi (F x) noexcept
{
    F q = x - roundNearest (x); // [-0.5, 0.5]
    q = select (q > F (0.25f), F (0.5f) - q, select (q < F (-0.25f), F (-0.5f) - q, q));
    return sinSeries (q * F (6.283185307179586f)); // |q| <= 0.25
}

// tan(pi x) for x in [0, 0.5): below 0.25 as sin / cos; above, through
// tan(pi x) = cos(pi y) / sin(pi y) with y = 0.5 - x (exact there), so both
// polynomials stay within the first octant where neither loses precision.
template <typename F>
CQ74_INLINE F fastTanPi (F x) noexcept
{
    const F y = F (0.5f) - x;
    const auto low = x <= F (0.25f);
    const F theta = select (low, x, y) * F (3.141592653589793f);
    const F s = sinSeries (theta);
    const F c = cosQuarter (theta);
    return select (low, s, c) / select (low, c, s);
}

// tanh for every float: x P(x^2) / Q(x^2), a rational minimax fit of degree
// 4 over 4 in x^2 on [0, 9.2] (relative error 3e-8 before rounding), with x
// clamped to +-9.2, beyond which tanh is 1 in float. NaN gives 1. Short and
// branch-free: it sits in the filter's feedback loop.
template <typename F>
CQ74_INLINE F fastTanh (F x) noexcept
{
    x = lanesMax (lanesMin (x, F (9.2f)), F (-9.2f));
    const F z = x * x;
    const F z2 = z * z;
    const F p = mulAdd (mulAdd (F (1.3025931737606233e-08f), z2, mulAdd (F (2.0371101278195182e-05f), z, F (3.4811008457474628e-03f))),
                        z2, mulAdd (F (1.3368820849263162e-01f), z, F (9.9999997571706462e-01f)));
    const F q = mulAdd (mulAdd (F (7.6417830338751083e-07f), z2, mulAdd (F (3.2619590678508284e-04f), z, F (2.5821845571081484e-02f))),
                        z2, mulAdd (F (4.6702133259912866e-01f), z, F (1.0f)));
    return x * p / q;
}
}
}
