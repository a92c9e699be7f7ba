#pragma once

#include <juce_graphics/juce_graphics.h>

// The 14-bit pattern of lit segments for a character, looked up in upper case.
// Bits: 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left,
// 6 and 7 the left and right middle bars, 8 to 13 the inner diagonals and centre verticals.
int segmentMask (juce::juce_wchar character);

// Lays the text out in one row of slanted fourteen-segment cells, centred in the area.
void drawSegmentText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                      juce::Colour lit);
