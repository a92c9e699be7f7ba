#pragma once

#include <cmath>

namespace ovm
{
// Hyperbolic tangent in single precision, within about one unit in the last
// place of the C library's tanhf (tests/engine/TanhTest.cpp checks the whole
// float range) but some three times faster: glibc's tanhf goes through expm1f
// and was 40 % of a voice's time. Any maths library will do as
// long as its precision is equal.
//
// |x| < 0.5: the Taylor series up to x^15 in double precision (the first term
// left out, 6404582/10854718875 x^17, is below 1e-8 of the result there).
// Otherwise 1 - 2 / (e^(2|x|) + 1) with the sign of x, the exponential in float
// and the rest in double; no cancellation since the result is at least 0.46.
inline float tanh (float x) noexcept
{
    const float a = std::abs (x);
    if (a < 0.5f)
    {
        const double d = x;
        const double z = d * d;
        const double p = 1.0 + z * (-1.0 / 3.0 + z * (2.0 / 15.0 + z * (-17.0 / 315.0 + z * (62.0 / 2835.0
                         + z * (-1382.0 / 155925.0 + z * (21844.0 / 6081075.0 + z * (-929569.0 / 638512875.0)))))));
        return (float) (d * p);
    }

    const double e = (double) std::exp (2.0f * a);
    const float t = (float) (1.0 - 2.0 / (e + 1.0));
    return std::copysign (t, x);
}
}
