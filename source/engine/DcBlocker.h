#pragma once

#include <cmath>

namespace ovm
{
// A one-pole high-pass at 2 Hz: hard-synced oscillators and some drones are
// not zero-mean, and their offset would cost headroom, push the soft clipper off
// centre and thump at note starts. At 20 Hz it takes away 0.043 dB.
struct DcBlocker
{
    static constexpr double corner = 2.0;

    // Before prepare, the host rate the voices also assume.
    DcBlocker() noexcept { prepare (48000.0); }

    float pole = 0.0f;
    float previousInput = 0.0f;
    float previousOutput = 0.0f;

    void prepare (double sampleRate) noexcept
    {
        pole = (float) std::exp (-2.0 * 3.141592653589793 * corner / sampleRate);
        reset();
    }

    void reset() noexcept { previousInput = previousOutput = 0.0f; }

    void process (float* x, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
        {
            const float y = x[i] - previousInput + pole * previousOutput;
            previousInput = x[i];
            previousOutput = y;
            x[i] = y;
        }
    }
};
}
