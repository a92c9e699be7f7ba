/*
 * Formats plain parameter values as host display text. Whole-number texts go through rounded;
 * fractional ones use juce::String's decimal-places constructor.
 */
#include "ValueTexts.h"

#include <cmath>

namespace
{
// Nearest integer, ties to even, of a product already rounded to float.
juce::String rounded (float product)
{
    // Under the default rounding mode, percent(0.125) gives 12.5, which rounds to "12".
    return juce::String ((int) std::nearbyint (product));
}

juce::String plusSign (float v)
{
    // Zero gets no sign, and negatives already carry their own '-'.
    return v > 0.0f ? "+" : "";
}
}

namespace ValueTexts
{
juce::String percent (float v)
{
    return rounded (100.0f * v) + "%";
}

juce::String signedPercent (float v)
{
    return plusSign (v) + percent (v);
}

juce::String time (float v)
{
    // Values under a second show as milliseconds: 0.375 gives "375 ms", while 1.5 gives "1.50 s".
    if (v < 1.0f)
        return rounded (1000.0f * v) + " ms";
    return juce::String (v, 2) + " s";
}

juce::String semitone (float v)
{
    return plusSign (v) + juce::String (v, 2) + " st";
}

juce::String cutoff (float v)
{
    // Spans 20 Hz at 0 to 20 kHz at 1. For example, 0.6 gives 20 × 1000^0.6 ≈ 1262 Hz, shown as
    // "1.3 kHz".
    const float hz = 20.0f * std::pow (1000.0f, v);
    if (hz < 1000.0f)
        return rounded (hz) + " Hz";
    return juce::String (hz / 1000.0f, 1) + " kHz";
}

juce::String filterMode (float v)
{
    if (v < 0.1f)
        return "LP";
    if (v > 0.9f)
        return "HP";
    // Values within 0.08 of 0.5 read "NOTCH"; the others between LP and HP show as a percentage.
    if (std::abs (v - 0.5f) < 0.08f)
        return "NOTCH";
    return percent (v);
}

juce::String drift (float v)
{
    return v <= 0.0f ? juce::String ("Clean") : percent (v);
}

juce::String rate (float v)
{
    return juce::String (v, 1) + " Hz";
}

juce::String cent (float v)
{
    // Full depth, 1, reads "50 ct".
    return rounded (50.0f * v) + " ct";
}
}
