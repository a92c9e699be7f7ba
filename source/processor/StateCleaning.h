#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Checks and repairs of a state block from a host project, before JUCE reads it.
namespace StateCleaning
{
// The instrument's own state nests two levels deep; JUCE's XML parser recurses
// once per level, so a block nested thousands deep would overflow the stack.
constexpr int maxDepth = 32;

// True when the XML text of a block in copyXmlToBinary's format nests elements
// deeper than maxDepth. A linear scan; anything that is not such a block is false.
bool nestsTooDeeply (const void* data, int sizeInBytes);

// JUCE's number parser reads "nan" and "inf" as such, and its ranges do not
// clamp them: a parameter value that is not finite reads as 0 (then clamped by
// the range like any value), a "uiScale" that is not finite counts as absent.
void replaceNonFiniteNumbers (juce::ValueTree& state);
}
