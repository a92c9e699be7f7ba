// Error bounds of the voice kernels' exp2, sin, tan and tanh (source/engine/
// FastMath.h) against the C library in double precision, over the whole range
// each is used on, in plain floats and in SSE2 lanes.
//
//   function       range swept            bound              (float step 6e-8)
//   2^x            [-126, 126]            1.5e-7 relative
//   sin(2 pi x)    [-4, 4]                2e-7 absolute
//   tan(pi x)      (0, 0.5)               4e-7 relative
//   tanh(x)        [-30, 30]              3e-7 relative
#include "engine/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
struct Approximation
{
    const char* name;
    float lo, hi;
    float (*scalar) (float);
    ovm::F4 (*lanes) (ovm::F4);
    double (*exact) (double);
    bool relative;
    double bound;
};

const double pi = 3.14159265358979323846;

const Approximation approximations[] {
    { "exp2", -126.0f, 126.0f, [] (float x) { return ovm::fastExp2 (x); }, [] (ovm::F4 x) { return ovm::fastExp2 (x); },
      [] (double x) { return std::exp2 (x); }, true, 1.5e-7 },
    { "sin 2 pi x", -4.0f, 4.0f, [] (float x) { return ovm::fastSinTwoPi (x); }, [] (ovm::F4 x) { return ovm::fastSinTwoPi (x); },
      [] (double x) { return std::sin (2.0 * pi * x); }, false, 2e-7 },
    { "tan pi x", 1e-7f, 0.5f, [] (float x) { return ovm::fastTanPi (x); }, [] (ovm::F4 x) { return ovm::fastTanPi (x); },
      [] (double x) { return std::tan (pi * x); }, true, 4e-7 },
    { "tanh", -30.0f, 30.0f, [] (float x) { return ovm::fastTanh (x); }, [] (ovm::F4 x) { return ovm::fastTanh (x); },
      [] (double x) { return std::tanh (x); }, true, 3e-7 },
};

// Every 2039th float in [lo, hi) (about a million), plus the last one below hi;
// a stride that is no power of two spreads the points over all mantissa patterns.
std::vector<float> inputs (float lo, float hi)
{
    std::vector<float> xs;
    const auto step = [] (float x, int k) {
        std::int32_t b;
        std::memcpy (&b, &x, 4);
        if (! std::signbit (x))
            b += k;
        else if ((b & 0x7fffffff) > k)
            b -= k;
        else
            return 0.0f;
        float y;
        std::memcpy (&y, &b, 4);
        return y;
    };
    for (float x = lo; x < hi; x = step (x, 2039))
        xs.push_back (x);
    xs.push_back (std::nextafter (hi, lo));
    return xs;
}

double errorOf (const Approximation& a, float x, float y)
{
    const double exact = a.exact ((double) x);
    const double e = std::abs ((double) y - exact);
    return a.relative && std::abs (exact) > 0.0 ? e / std::abs (exact) : e;
}
}

TEST (FastMath, ErrorWithinItsBoundOverTheWholeRange)
{
    for (const auto& a : approximations)
    {
        SCOPED_TRACE (a.name);
        const auto xs = inputs (a.lo, a.hi);
        ASSERT_GT (xs.size(), 10000u);

        double worst = 0.0, worstLanes = 0.0;
        float worstAt = 0.0f;
        for (size_t i = 0; i + 4 <= xs.size(); i += 4)
        {
            float y[4];
            ovm::Sse2Lanes::store (y, a.lanes (ovm::Sse2Lanes::loadF (&xs[i])));
            for (size_t j = 0; j < 4; ++j)
            {
                const float x = xs[i + j];
                const double e = errorOf (a, x, a.scalar (x));
                if (e > worst)
                {
                    worst = e;
                    worstAt = x;
                }
                worstLanes = std::max (worstLanes, errorOf (a, x, y[j]));
            }
        }
        EXPECT_LE (worst, a.bound) << "at " << worstAt;
        EXPECT_LE (worstLanes, a.bound);
    }
}

TEST (FastMath, OutOfRangeAndSpecialInputsStayFinite)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    EXPECT_EQ (ovm::fastExp2 (0.0f), 1.0f);
    EXPECT_EQ (ovm::fastExp2 (10.0f), 1024.0f);
    EXPECT_EQ (ovm::fastExp2 (1000.0f), std::ldexp (1.0f, 126));   // clamped, not infinite
    EXPECT_EQ (ovm::fastExp2 (-1000.0f), std::ldexp (1.0f, -126)); // clamped, still normal
    EXPECT_TRUE (std::isfinite (ovm::fastExp2 (nan)));

    EXPECT_EQ (ovm::fastTanh (0.0f), 0.0f);
    EXPECT_EQ (ovm::fastTanh (20.0f), 1.0f);
    EXPECT_EQ (ovm::fastTanh (inf), 1.0f);
    EXPECT_EQ (ovm::fastTanh (-1e30f), -1.0f);
    EXPECT_TRUE (std::isfinite (ovm::fastTanh (nan))); // a NaN never reaches the filter state

    EXPECT_EQ (ovm::fastSinTwoPi (0.0f), 0.0f);
    EXPECT_NEAR (ovm::fastSinTwoPi (0.25f), 1.0f, 1e-7f);
    EXPECT_NEAR (ovm::fastTanPi (0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR (ovm::fastTanPi (0.45f), 6.3137515f, 3e-6f);
}
