#pragma once

#include <cmath>

// The output soft clipper: unchanged up to 0.7, then a tanh knee
// that is continuous with slope 1 at 0.7 and approaches +-1.0.
inline float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);
    if (magnitude > 0.7f)
        return std::copysign (0.7f + 0.3f * std::tanh ((magnitude - 0.7f) / 0.3f), x);
    return x;
}
