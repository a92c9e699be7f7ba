#pragma once

#include <juce_graphics/juce_graphics.h>

// One line of panel lettering in the label font; too long a text is cut, never ellipsised.
void text (juce::Graphics& g, const juce::String& string, juce::Rectangle<float> area,
           float height, juce::Justification justification, juce::Colour colour);

// A drop shadow built from translucent copies of the shape, shifted further down-right
// each pass; paint it before the shape so the shape covers the part beneath it.
void fillSoftShadow (juce::Graphics& g, const juce::Path& shape, float dx, float dy,
                     int passes, float strength);
