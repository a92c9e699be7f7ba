/*
 * Computes the 64 decimation taps once and shares them through a function-local static. The taps
 * form a three-term cosine-windowed sinc, normalised so they sum to one.
 */
#include "Decimation.h"

#include <cmath>

namespace ovm
{
std::array<float, decimationTaps> computeDecimationCoefficients()
{
    constexpr double pi = 3.14159265358979323846;
    std::array<float, decimationTaps> h {};

    for (int n = 0; n < decimationTaps; ++n)
    {
        // The centre, 31.5, lies between two taps, so x is never zero and the sinc never divides
        // by zero.
        const double x = n - 31.5;
        const double window = 0.42 - 0.5 * std::cos (2.0 * pi * n / 63.0) + 0.08 * std::cos (4.0 * pi * n / 63.0);
        const double sinc = std::sin (2.0 * pi * 0.105 * x) / (pi * x);
        h[(size_t) n] = (float) (sinc * window);
    }

    double sum = 0.0;
    for (float c : h)
        sum += (double) c;

    for (auto& c : h)
        c = (float) ((double) c / sum);

    return h;
}

const std::array<float, decimationTaps>& decimationCoefficients()
{
    static const auto coefficients = computeDecimationCoefficients();
    return coefficients;
}
}
