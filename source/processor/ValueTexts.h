#pragma once

#include <juce_core/juce_core.h>

// Texts the host shows for parameter values. Each takes the plain value.
namespace ValueTexts
{
juce::String percent (float v);
juce::String signedPercent (float v);
juce::String time (float v);
juce::String semitone (float v);
juce::String cutoff (float v);
juce::String filterMode (float v);
juce::String drift (float v);
juce::String rate (float v);
juce::String cent (float v);
}
