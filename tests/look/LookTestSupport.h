/*
 * Helpers shared by the look tests. They paint a callback or a component into a fresh transparent
 * ARGB image and read a pixel at a fractional point. They also compare two images pixel by pixel,
 * find a point at an angle and distance from a centre, and build left-button mouse events aimed at
 * a component. Images from paintImage start fully clear, so any pixel a test finds covered was
 * drawn by the paint code.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>

namespace looktest
{
// Paints into a transparent image of the given size, scaled for the gallery.
inline juce::Image paintImage (int width, int height, const std::function<void (juce::Graphics&)>& paint,
                               float scale = 1.0f)
{
    // The image size is the scaled size, rounded: 130 at scale 3 gives 390. The final true clears
    // it to transparent.
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) width * scale),
                       juce::roundToInt ((float) height * scale), true);
    juce::Graphics g (image);
    // The scale transform lets the paint code keep working in unscaled coordinates.
    g.addTransform (juce::AffineTransform::scale (scale));
    paint (g);
    return image;
}

inline juce::Image paintComponent (juce::Component& component, float scale = 1.0f)
{
    return paintImage (component.getWidth(), component.getHeight(),
                       [&] (juce::Graphics& g) { component.paintEntireComponent (g, false); }, scale);
}

inline juce::Colour pixel (const juce::Image& image, float x, float y)
{
    // Uses floor so a point maps to the pixel that contains it. For -0.5 that is pixel -1, where a
    // plain cast would give 0.
    return image.getPixelAt ((int) std::floor (x), (int) std::floor (y));
}

inline bool sameImages (const juce::Image& a, const juce::Image& b)
{
    // Images of different size never match, so the pixel loop only compares images of the same
    // bounds.
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// Angles clockwise from 12 o'clock, as the knobs use them.
inline juce::Point<float> polar (juce::Point<float> centre, float angle, float distance)
{
    // Angle 0 points straight up (y decreases) and pi/2 points right, matching the knob's
    // clockwise angles.
    return { centre.x + distance * std::sin (angle), centre.y - distance * std::cos (angle) };
}

inline juce::MouseEvent mouseAt (juce::Component& component, float x, float y, juce::Point<float> downAt)
{
    const auto now = juce::Time::getCurrentTime();
    // A left-button event with one click, using the same time for the event and the press, with
    // the component as both event and originating component.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { x, y },
                             juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
                             &component, &component, now, downAt, now, 1, false);
}

// Puts the press at the current point, so the event carries no drag distance.
inline juce::MouseEvent mouseAt (juce::Component& component, float x, float y)
{
    return mouseAt (component, x, y, { x, y });
}
}
