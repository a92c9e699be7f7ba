/*
 * Named ARGB colours shared by the panel drawing code; as inline variables, each is one object
 * across all files.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The front panel's palette.
namespace Cream
{
inline const juce::Colour body { 0xFFE9E2D0 };
inline const juce::Colour panel { 0xFFEDE7D8 };
inline const juce::Colour ink { 0xFF2E2925 };
inline const juce::Colour inkSoft { 0xFF5A524A };
inline const juce::Colour ledRed { 0xFFFF2D1C };
}
