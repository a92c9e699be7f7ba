/*
 * Binds a slide switch to a parameter. The attachment's callback is the only writer of index: it
 * rounds and clamps the parameter value, then repaints. The mouse handlers only request new
 * values, as complete gestures. sendInitialUpdate pulls the current value in at construction, and
 * positions is declared before attachment, so it is already set when the callback first clamps.
 */
#include "MiniToggle.h"

#include "Drawing.h"

MiniToggle::MiniToggle (juce::RangedAudioParameter& parameter, int numPositions)
    : positions (numPositions),
      attachment (parameter, [this] (float value)
                  {
                      index = juce::jlimit (0, positions - 1, juce::roundToInt (value));
                      repaint();
                  })
{
    attachment.sendInitialUpdate();
}

int MiniToggle::positionAt (int x) const
{
    // The track leaves 2 px at each end. For width 64 and three positions, x = 40 maps to (38 /
    // 60) × 3 = 1.9, which truncates to position 1.
    const auto track = getWidth() - 4;
    if (track <= 0)
        return 0;
    const auto p = (int) ((float) (x - 2) / (float) track * (float) positions);
    return juce::jlimit (0, positions - 1, p);
}

// The switch only asks; the attachment's callback moves the thumb.
void MiniToggle::select (int position)
{
    // Skips the gesture when the position would not change.
    if (position != index)
        attachment.setValueAsCompleteGesture ((float) position);
}

void MiniToggle::mouseDown (const juce::MouseEvent& e)
{
    // A two-position switch flips wherever it is clicked; with more positions, the click jumps to
    // the slot under the mouse.
    if (positions == 2)
        attachment.setValueAsCompleteGesture (index == 0 ? 1.0f : 0.0f);
    else
        select (positionAt (e.getPosition().x));
}

void MiniToggle::mouseDrag (const juce::MouseEvent& e)
{
    if (positions > 2)
        select (positionAt (e.getPosition().x));
}

void MiniToggle::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const juce::Rectangle<float> slot (2.0f, 3.0f, juce::jmax (0.0f, w - 4.0f), juce::jmax (0.0f, h - 6.0f));

    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.drawRoundedRectangle (slot.translated (0.0f, 1.2f), 3.0f, 1.0f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF050505), 2.0f, 3.0f,
                                             juce::Colour (0xFF222120), 2.0f, 3.0f + slot.getHeight(), false));
    g.fillRoundedRectangle (slot, 3.0f);

    const auto tw = juce::jmax (0.0f, slot.getWidth() - 5.0f);
    const auto th = juce::jmax (0.0f, slot.getHeight() - 5.0f);
    // Each position takes an equal share of the track: width 64 gives tw 55, so two positions give
    // q = 27.5 and a 26.5 px thumb.
    const auto q = tw / (float) positions;

    const juce::Rectangle<float> thumb (4.5f + (float) index * q + 0.5f, 5.5f, juce::jmax (0.0f, q - 1.0f), th);
    juce::Path thumbPath;
    thumbPath.addRoundedRectangle (thumb, 2.0f);
    fillSoftShadow (g, thumbPath, 2.0f, 3.0f, 3, 0.6f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF5D5A57), thumb.getTopLeft(),
                                             juce::Colour (0xFF1D1C1B), thumb.getBottomRight(), false));
    g.fillRoundedRectangle (thumb, 2.0f);

    for (auto gx = thumb.getX() + 4.0f; gx < thumb.getRight() - 3.0f; gx += 3.0f)
    {
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.drawLine (gx + 0.8f, 8.5f, gx + 0.8f, thumb.getBottom() - 3.0f, 0.9f);
        g.setColour (juce::Colours::white.withAlpha (0.16f));
        g.drawLine (gx, 8.5f, gx, thumb.getBottom() - 3.0f, 0.7f);
    }

    g.setColour (juce::Colours::white.withAlpha (0.3f));
    g.drawLine (thumb.getX() + 2.0f, 6.5f, thumb.getRight() - 2.0f, 6.5f, 0.9f);

    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (thumb, 2.0f, 1.0f);
}
