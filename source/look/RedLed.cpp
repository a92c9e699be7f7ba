/*
 * Paints a lamp from level: a red halo above 0.05, a dark socket, a bulb whose colour runs from
 * dark red at 0 to full red at 1, and a fixed specular highlight.
 */
#include "RedLed.h"

#include "Cream.h"

RedLed::RedLed()
{
    // Neither the LED nor any child takes clicks, so the panel beneath receives them.
    setInterceptsMouseClicks (false, false);
}

void RedLed::paint (juce::Graphics& g)
{
    const auto cx = (float) getWidth() * 0.5f;
    const auto cy = (float) getHeight() * 0.5f;

    // Below this the lamp is dark enough that a halo would only smear the panel.
    if (level > 0.05f)
    {
        // A radial gradient over an 18 px radius, with its alpha scaled by level.
        g.setGradientFill (juce::ColourGradient (Cream::ledRed.withAlpha (0.5f * level), cx, cy,
                                                 Cream::ledRed.withAlpha (0.0f), cx + 18.0f, cy, true));
        g.fillEllipse (cx - 18.0f, cy - 18.0f, 36.0f, 36.0f);
    }

    g.setColour (juce::Colour (0xFF222020));
    g.fillEllipse (cx - 6.3f, cy - 6.3f, 12.6f, 12.6f);

    const auto base = juce::Colour (0xFF4A0C08).interpolatedWith (Cream::ledRed, level);
    g.setGradientFill (juce::ColourGradient (base.brighter (0.3f + 0.7f * level), cx - 1.35f, cy - 1.8f,
                                             base.darker (0.5f), cx + 4.5f, cy + 4.5f, true));
    g.fillEllipse (cx - 4.5f, cy - 4.5f, 9.0f, 9.0f);

    g.setColour (juce::Colours::white.withAlpha (0.45f));
    g.fillEllipse (cx - 2.475f, cy - 2.925f, 2.7f, 2.025f);
}
