/*
 * Paints the program combo box by hand: a light rim offset downward, a dark bezel, and a gradient
 * display inset 6 px from each edge. On the display go the uppercased item text in segment digits,
 * horizontal scan lines, and a glare across the top half.
 */
#include "ModuleLookAndFeel.h"

#include "Cream.h"
#include "SegmentText.h"

namespace
{
// Keeps widths and heights non-negative when the box is smaller than its insets.
float clamped (float size)
{
    return juce::jmax (0.0f, size);
}
}

// The program selector as a red segment display behind a dark bezel; no arrow, no pressed look.
void ModuleLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                      juce::ComboBox& box)
{
    const auto W = (float) width;
    const auto H = (float) height;

    g.setColour (juce::Colours::white.withAlpha (0.6f));
    g.drawRoundedRectangle (0.8f, 1.8f, clamped (W - 1.6f), clamped (H - 1.6f), 4.0f, 1.2f);

    g.setColour (juce::Colour (0xFF141210));
    g.fillRoundedRectangle (1.0f, 1.0f, clamped (W - 2.0f), clamped (H - 2.0f), 4.0f);

    const auto dw = clamped (W - 12.0f);
    const auto dh = clamped (H - 12.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF230504), 6.0f, 6.0f,
                                             juce::Colour (0xFF0B0101), 6.0f, 6.0f + dh, false));
    g.fillRoundedRectangle (6.0f, 6.0f, dw, dh, 2.0f);

    auto shown = box.getText().toUpperCase();
    if (shown.isEmpty())
        shown = "--";
    // The text sits 7 px inside the display at left and right and 6 px at top and bottom. For W =
    // 120 the display spans x 6..114 and the text spans 13..107.
    drawSegmentText (g, shown, { 13.0f, 12.0f, clamped (dw - 14.0f), clamped (dh - 12.0f) }, Cream::ledRed);

    if (dw > 0.0f)
    {
        g.setColour (juce::Colours::black.withAlpha (0.18f));
        // Scan lines fall on every other pixel row, starting one row below the display top.
        for (int y = 7; (float) y < 6.0f + dh; y += 2)
            g.drawHorizontalLine (y, 6.0f, 6.0f + dw);
    }

    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.1f), 6.0f, 6.0f,
                                             juce::Colours::transparentWhite, 6.0f + 0.4f * dw, 6.0f + dh,
                                             false));
    g.fillRect (6.0f, 6.0f, dw, dh * 0.5f);
}
