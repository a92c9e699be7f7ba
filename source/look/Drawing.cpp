/*
 * Two helpers used across the look code: panel text in the label font, and a stacked translucent
 * drop shadow.
 */
#include "Drawing.h"

#include "ModuleFonts.h"

void text (juce::Graphics& g, const juce::String& string, juce::Rectangle<float> area,
           float height, juce::Justification justification, juce::Colour colour)
{
    g.setFont (ModuleFonts::get().label (height));
    g.setColour (colour);
    g.drawText (string, area, justification, false);
}

void fillSoftShadow (juce::Graphics& g, const juce::Path& shape, float dx, float dy,
                     int passes, float strength)
{
    // Guards the division below against zero passes.
    if (passes < 1)
        return;

    // All passes share one alpha, and the loop paints the farthest copy first, with t running from
    // 1 down to 1 / passes.
    g.setColour (juce::Colours::black.withAlpha (strength / (float) passes * 1.6f));
    for (int i = passes; i >= 1; --i)
    {
        const auto t = (float) i / (float) passes;
        g.fillPath (shape, juce::AffineTransform::translation (0.5f + dx * t, 0.8f + dy * t));
    }
}
