/*
 * Draws a cream rounded key with a dark inset well and a pale triangle pointing left or right, and
 * reports a click through onClick. mouseDown and mouseUp set and clear the pressed flag that paint
 * reads to sink and darken the well. mouseEnter and mouseExit only repaint, so the arrow's
 * brightness follows isMouseOver.
 */
#include "StepButton.h"

#include "Drawing.h"

StepButton::StepButton (bool pointsRightwards) : pointsRight (pointsRightwards)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void StepButton::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

// The flag is cleared and the key redrawn before the check, so the well springs back even when no
// click is reported; an unset onClick is skipped.
void StepButton::mouseUp (const juce::MouseEvent& e)
{
    pressed = false;
    repaint();
    // A press dragged off the key and released elsewhere is a change of mind.
    if (getLocalBounds().contains (e.getPosition()) && onClick)
        onClick();
}

void StepButton::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void StepButton::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void StepButton::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The face is inset 2 px on every side and clamped at zero, so a key smaller than 4 px still
    // gives a valid, empty rectangle.
    const juce::Rectangle<float> face (2.0f, 2.0f, juce::jmax (0.0f, w - 4.0f), juce::jmax (0.0f, h - 4.0f));

    juce::Path facePath;
    facePath.addRoundedRectangle (face, 4.0f);
    fillSoftShadow (g, facePath, 1.0f, 2.0f, 4, 0.45f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFF7F2E6), 2.0f, 2.0f,
                                             juce::Colour (0xFFA8A090), 2.0f, 2.0f + face.getHeight(), false));
    g.fillPath (facePath);

    // The well sinks by a pixel and darkens while pressed.
    const auto iw = juce::jmax (0.0f, face.getWidth() - 6.0f);
    const auto ih = juce::jmax (0.0f, face.getHeight() - 6.0f);
    // Only the top edge moves; the height ih stays the same, so the whole well shifts down one
    // pixel.
    const auto y0 = pressed ? 6.0f : 5.0f;
    g.setGradientFill (juce::ColourGradient (juce::Colour (pressed ? 0xFF151515 : 0xFF3C3A38), 5.0f, y0,
                                             juce::Colour (0xFF060606), 5.0f, y0 + ih, false));
    g.fillRoundedRectangle (5.0f, y0, iw, ih, 3.0f);

    const auto ax = 5.0f + iw * 0.5f;
    const auto ay = y0 + ih * 0.5f;
    const auto s = 0.24f * ih;
    // The tip sits d from the centre and the base 0.8·d the other way, with half-height s. On a 30
    // px well, s is 7.2, so the tip is 7.2 px right and the base 5.76 px left when pointsRight.
    const auto d = pointsRight ? s : -s;
    juce::Path arrow;
    arrow.addTriangle (ax + d, ay, ax - 0.8f * d, ay - s, ax - 0.8f * d, ay + s);
    g.setColour (juce::Colour (0xFFF4EFE2).withAlpha (isMouseOver() ? 1.0f : 0.85f));
    g.fillPath (arrow);
}
