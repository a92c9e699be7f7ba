/*
 * Shows a row of five lamps, lights the one matching a parameter's value, and sets that value from
 * a click. The attachment's callback rounds and clamps the value into index and repaints.
 * mouseDown maps the click's x to a lamp and sends it through the same attachment as one complete
 * gesture, so the lamp moves when the attachment reports the new value.
 */
#include "TransposeLeds.h"

#include "Cream.h"

namespace
{
constexpr int lamps = 5;
}

TransposeLeds::TransposeLeds (juce::RangedAudioParameter& parameter)
    : attachment (parameter, [this] (float value)
                  {
                      // A value of 2.6 rounds to lamp 3, and anything past the ends is held at
                      // lamp 0 or lamp 4.
                      index = juce::jlimit (0, lamps - 1, juce::roundToInt (value));
                      repaint();
                  })
{
    // Without this, index would keep its default of 2 until the parameter next changed.
    attachment.sendInitialUpdate();
}

void TransposeLeds::mouseDown (const juce::MouseEvent& e)
{
    const auto cell = (float) getWidth() / (float) lamps;
    // With a width of 250, each cell is 50 px, so a click at x 120 picks lamp 2. A zero width
    // falls back to lamp 0, and jlimit keeps clicks beyond either edge on lamp 0 or 4.
    const auto lamp = cell > 0.0f ? (int) ((float) e.getPosition().x / cell) : 0;
    attachment.setValueAsCompleteGesture ((float) juce::jlimit (0, lamps - 1, lamp));
}

void TransposeLeds::paint (juce::Graphics& g)
{
    const auto cell = (float) getWidth() / (float) lamps;
    const auto cy = (float) getHeight() * 0.5f;

    // Lamp sizes are fixed in pixels; only the spacing follows the width.
    for (int i = 0; i < lamps; ++i)
    {
        const auto cx = ((float) i + 0.5f) * cell;
        const auto lit = i == index ? 1.0f : 0.0f;

        if (i == index)
        {
            // Only the lit lamp gets this radial halo, which fades from 0.55 alpha at the centre
            // to nothing at radius 19.8.
            g.setGradientFill (juce::ColourGradient (Cream::ledRed.withAlpha (0.55f), cx, cy,
                                                     Cream::ledRed.withAlpha (0.0f), cx + 19.8f, cy, true));
            g.fillEllipse (cx - 19.8f, cy - 19.8f, 39.6f, 39.6f);
        }

        g.setColour (juce::Colours::white.withAlpha (0.7f));
        // This white disc sits 1 px lower than the dark ring drawn over it, so only a pale rim
        // shows along the bottom.
        g.fillEllipse (cx - 11.5f, cy + 1.0f - 11.5f, 23.0f, 23.0f);

        g.setColour (juce::Colour (0xFF1C1A19));
        g.fillEllipse (cx - 11.5f, cy - 11.5f, 23.0f, 23.0f);

        const auto base = juce::Colour (0xFF3E0A07).interpolatedWith (Cream::ledRed, lit);
        g.setGradientFill (juce::ColourGradient (base.brighter (0.25f + 0.8f * lit), cx - 3.15f, cy - 4.05f,
                                                 base.darker (0.6f), cx + 9.0f, cy + 9.0f, true));
        g.fillEllipse (cx - 9.0f, cy - 9.0f, 18.0f, 18.0f);

        g.setColour (juce::Colours::white.withAlpha (0.4f + 0.2f * lit));
        g.fillEllipse (cx - 4.95f, cy - 6.12f, 5.58f, 3.78f);
    }
}
