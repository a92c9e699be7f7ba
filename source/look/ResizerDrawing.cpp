/*
 * Draws the window's corner resizer as a rounded metal wedge along the right and bottom edges. It
 * adds a shadow, a brightness that rises on hover and drag, five clipped grip grooves, and a dark
 * outline.
 */
#include "ModuleLookAndFeel.h"

#include "Drawing.h"

// A bevelled metal wedge with grip grooves in the window's lower right corner.
void ModuleLookAndFeel::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging)
{
    const auto W = (float) w;
    const auto H = (float) h;

    juce::Path wedge;
    // The wedge runs from 18% down the right edge to 18% along the bottom, 2 px in from both
    // edges.
    wedge.startNewSubPath (W - 2.0f, 0.18f * H);
    wedge.lineTo (W - 2.0f, H - 6.0f);
    wedge.quadraticTo (W - 2.0f, H - 2.0f, W - 6.0f, H - 2.0f);
    wedge.lineTo (0.18f * W, H - 2.0f);
    wedge.closeSubPath();
    wedge = wedge.createPathWithRoundedCorners (3.0f);

    fillSoftShadow (g, wedge, 1.0f, 2.0f, 4, 0.6f);

    const auto brightening = isMouseDragging ? 0.25f : (isMouseOver ? 0.12f : 0.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFE6E7E8).brighter (brightening), 0.4f * W, 0.4f * H,
                                             juce::Colour (0xFF7D7F83).brighter (brightening), W, H, false));
    g.fillPath (wedge);

    {
        juce::Graphics::ScopedSaveState grooves (g);
        g.reduceClipRegion (wedge);
        for (int i = 0; i < 5; ++i)
        {
            const auto d = (0.30f + 0.16f * (float) i) * W;
            g.setColour (juce::Colours::black.withAlpha (0.45f));
            g.drawLine (W - 1.0f, H - d + 1.0f, W - d + 1.0f, H - 1.0f, 1.2f);
            g.setColour (juce::Colours::white.withAlpha (0.7f));
            g.drawLine (W - 1.0f, H - d - 0.4f, W - d - 0.4f, H - 1.0f, 0.8f);
        }
    }

    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.strokePath (wedge, juce::PathStrokeType (1.0f));
}
