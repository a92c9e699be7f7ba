// The voice's tanh (source/engine/Tanh.h) against the C library's.
#include "engine/Tanh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
std::int64_t ulpDistance (float a, float b)
{
    std::int32_t ia, ib;
    std::memcpy (&ia, &a, 4);
    std::memcpy (&ib, &b, 4);
    if (ia < 0) ia = std::numeric_limits<std::int32_t>::min() - ia;
    if (ib < 0) ib = std::numeric_limits<std::int32_t>::min() - ib;
    return std::abs ((std::int64_t) ia - (std::int64_t) ib);
}
}

TEST (Tanh, WithinTwoUlpOfTheLibraryEverywhere)
{
    // Every 64th float from 0 up to 20 (and its negative), then some large values.
    std::int64_t worst = 0;
    float worstAt = 0.0f;
    for (std::uint32_t bits = 0; bits < 0x41a00000u; bits += 64)
    {
        float x;
        std::memcpy (&x, &bits, 4);
        for (float v : { x, -x })
        {
            // Against the double-precision value, rounded: the true tanh.
            const float exact = (float) std::tanh ((double) v);
            const auto d = ulpDistance (ovm::tanh (v), exact);
            if (d > worst)
            {
                worst = d;
                worstAt = v;
            }
        }
    }
    EXPECT_LE (worst, 2) << "at " << worstAt;

    EXPECT_EQ (ovm::tanh (0.0f), 0.0f);
    EXPECT_EQ (ovm::tanh (100.0f), 1.0f);
    EXPECT_EQ (ovm::tanh (-1e30f), -1.0f);
    EXPECT_EQ (ovm::tanh (std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_TRUE (std::isnan (ovm::tanh (std::numeric_limits<float>::quiet_NaN())));
}
