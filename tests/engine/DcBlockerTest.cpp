// The output's DC blocker measured against the one-pole high-pass it stands for.
#include "engine/DcBlocker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace
{
constexpr double pi = 3.141592653589793;

double decibels (double gain) { return 20.0 * std::log10 (gain); }

// |H| of (1 - 1/z) / (1 - pole/z) at `frequency`.
double analyticGain (double frequency, double rate)
{
    const double pole = std::exp (-2.0 * pi * ovm::DcBlocker::corner / rate);
    const auto z1 = std::polar (1.0, -2.0 * pi * frequency / rate);
    return std::abs ((1.0 - z1) / (1.0 - pole * z1));
}

// Gain for a unit sine after it has settled, from whole cycles.
double measuredGain (double frequency, double rate)
{
    ovm::DcBlocker blocker;
    blocker.prepare (rate);
    const int settle = (int) (2.0 * rate);
    const int cycles = (int) std::ceil (frequency); // at least a second's worth
    const int measured = (int) std::lround (cycles * rate / frequency);
    std::vector<float> x ((size_t) (settle + measured));
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = (float) std::sin (2.0 * pi * frequency * (double) i / rate);
    blocker.process (x.data(), (int) x.size());

    double s = 0, c = 0;
    for (int i = 0; i < measured; ++i)
    {
        const double phase = 2.0 * pi * frequency * (double) (settle + i) / rate;
        s += x[(size_t) (settle + i)] * std::sin (phase);
        c += x[(size_t) (settle + i)] * std::cos (phase);
    }
    return 2.0 * std::hypot (s, c) / measured;
}
}

TEST (DcBlocker, FollowsTheOnePoleResponseAtEveryRate)
{
    for (const double rate : { 44100.0, 48000.0, 192000.0 })
    {
        for (const double frequency : { 1.0, 2.0, 20.0, 100.0 })
        {
            SCOPED_TRACE (std::to_string (frequency) + " Hz at " + std::to_string (rate));
            EXPECT_NEAR (decibels (measuredGain (frequency, rate)), decibels (analyticGain (frequency, rate)), 0.01);
        }

        EXPECT_NEAR (decibels (analyticGain (2.0, rate)), -3.01, 0.01);    // the corner
        EXPECT_GT (decibels (analyticGain (20.0, rate)), -0.05);           // nothing audible changes

        // DC: a constant dies away with the pole's time constant of 80 ms.
        ovm::DcBlocker blocker;
        blocker.prepare (rate);
        std::vector<float> x ((size_t) rate, 0.5f);
        blocker.process (x.data(), (int) x.size());
        EXPECT_FLOAT_EQ (x.front(), 0.5f);
        EXPECT_LT (std::abs (x.back()), 0.5f * 1e-5f);
    }
}
