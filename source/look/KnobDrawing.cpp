/*
 * Paints a rotary slider as a machined knob in layers, back to front. The layers are a soft
 * shadow, a dark skirt with knurled ridges that turn with the value, a rim highlight, a bevelled
 * metal cap with a fixed brushed sheen and machining rings clipped to its face, and then the
 * pointer line and a cream tick on the skirt. Polar places every angled point with 0 at the top
 * and angles growing clockwise, as JUCE's rotary angles do. Later layers cover earlier ones, so
 * the drawing order matters.
 */
#include "ModuleLookAndFeel.h"

#include "Drawing.h"

namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;

// The light falls from the upper left, at this angle, on every part of the knob.
constexpr float lightAngle = -0.75f;

struct Polar
{
    juce::Point<float> centre;

    // Uses sin for x and minus cos for y because screen y grows downward, so angle 0 points
    // straight up.
    juce::Point<float> at (float angle, float distance) const
    {
        return { centre.x + distance * std::sin (angle), centre.y - distance * std::cos (angle) };
    }
};

void fillCircle (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    g.fillEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}

void strokeCircle (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    g.drawEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius, thickness);
}

void drawKnurling (juce::Graphics& g, const Polar& polar, float angle, float skirt)
{
    // Sixty ridges are offset by the knob angle, so the knurling rotates with the value.
    for (int i = 0; i < 60; ++i)
    {
        const auto theta = angle + (float) i * twoPi / 60.0f;
        // u peaks at 1 when theta = -0.75, the light angle, so the ridges facing the light are
        // brightest; cubing narrows the bright arc.
        const auto u = 0.5f * std::cos (theta + 0.75f) + 0.5f;
        g.setColour (juce::Colours::white.withAlpha (0.05f + 0.3f * u * u * u));
        g.drawLine ({ polar.at (theta, 0.8f * skirt), polar.at (theta, 0.985f * skirt) }, 1.0f);

        const auto shade = theta + 0.035f;
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawLine ({ polar.at (shade, 0.8f * skirt), polar.at (shade, 0.985f * skirt) }, 0.8f);
    }
}

// A fixed sheen: the brushed cap catches the light on the light axis whatever the knob's angle.
void drawBrushedSheen (juce::Graphics& g, const Polar& polar, float cap)
{
    constexpr float wedge = twoPi / 90.0f;
    for (int i = 0; i < 90; ++i)
    {
        const auto a0 = (float) i * wedge;
        // The extra 0.01 rad overlaps neighbouring wedges so no seams show between them.
        const auto a1 = a0 + wedge + 0.01f;
        juce::Path p;
        // Wedges reach 1.1 × cap and rely on the caller's clip to the cap face.
        p.addTriangle (polar.centre, polar.at (a0, 1.1f * cap), polar.at (a1, 1.1f * cap));

        // Doubling the angle gives two bright lobes, toward the light and opposite it, with dark
        // bands between them; pow 6 narrows the bright lobes.
        const auto v = std::cos (2.0f * ((a0 + a1) * 0.5f - lightAngle));
        if (v > 0.0f)
            g.setColour (juce::Colours::white.withAlpha (0.55f * std::pow (v, 6.0f)));
        else
            g.setColour (juce::Colours::black.withAlpha (0.22f * -v * v * v));
        g.fillPath (p);
    }
}

// Seeded afresh on every paint so the rings never change.
void drawMachiningRings (juce::Graphics& g, juce::Point<float> centre, float cap)
{
    juce::Random random (7);
    // Rings are spaced every 0.9 px, from 8% of the cap radius out to its edge.
    for (float r = 0.08f * cap; r < cap; r += 0.9f)
    {
        const auto shade = random.nextFloat() > 0.5f ? juce::Colours::black : juce::Colours::white;
        g.setColour (shade.withAlpha (0.03f + 0.05f * random.nextFloat()));
        strokeCircle (g, centre, r, 0.6f);
    }
}
}

void ModuleLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPosProportional, float rotaryStartAngle,
                                          float rotaryEndAngle, juce::Slider&)
{
    // The skirt radius is 0.37 of the smaller side, so an 80 × 100 slider gets a skirt of 29.6 and
    // a cap of about 21.9.
    const auto skirt = (float) juce::jmin (width, height) * 0.5f * 0.74f;
    const auto cap = 0.74f * skirt;
    const juce::Point<float> c ((float) x + (float) width * 0.5f, (float) y + (float) height * 0.5f);
    const Polar polar { c };
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    juce::Path body;
    body.addEllipse (c.x - skirt, c.y - skirt, 2.0f * skirt, 2.0f * skirt);
    fillSoftShadow (g, body, 0.05f * skirt, 0.13f * skirt, 10, 0.55f);

    g.setColour (juce::Colours::black.withAlpha (0.35f));
    // Drawn 1.2 px low and 0.8 px wider, this dark circle edges the skirt and shows most at its
    // bottom.
    fillCircle (g, { c.x, c.y + 1.2f }, skirt + 0.8f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF3A3836), c.x - 0.7f * skirt, c.y - 0.7f * skirt,
                                             juce::Colour (0xFF060606), c.x + 0.7f * skirt, c.y + 0.7f * skirt,
                                             false));
    fillCircle (g, c, skirt);

    drawKnurling (g, polar, angle, skirt);

    g.setColour (juce::Colours::black);
    strokeCircle (g, c, skirt - 0.5f, 1.0f);

    // Keeps the arc radius, skirt - 1.2, positive on very small knobs; the arc spans 1.3 rad
    // either side of the light angle.
    if (skirt > 1.2f)
    {
        juce::Path rim;
        rim.addCentredArc (c.x, c.y, skirt - 1.2f, skirt - 1.2f, 0.0f, lightAngle - 1.3f, lightAngle + 1.3f, true);
        g.setColour (juce::Colours::white.withAlpha (0.22f));
        g.strokePath (rim, juce::PathStrokeType (1.0f));
    }

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFF4F4F2), c.x - 0.7f * cap, c.y - 0.7f * cap,
                                             juce::Colour (0xFF3C3D40), c.x + 0.7f * cap, c.y + 0.7f * cap,
                                             false));
    // A slightly larger circle with a stronger gradient shows as a bevel ring around the cap.
    fillCircle (g, c, cap + 0.06f * skirt);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFD9DADC), c.x - cap, c.y - cap,
                                             juce::Colour (0xFF8D8F93), c.x + cap, c.y + cap, false));
    fillCircle (g, c, cap);

    {
        // The save state limits the clip to this block, so the pointer and tick below can draw
        // outside the cap.
        juce::Graphics::ScopedSaveState insideCap (g);
        juce::Path face;
        face.addEllipse (c.x - cap, c.y - cap, 2.0f * cap, 2.0f * cap);
        g.reduceClipRegion (face);

        drawBrushedSheen (g, polar, cap);
        drawMachiningRings (g, c, cap);

        g.setColour (juce::Colours::black.withAlpha (0.18f));
        fillCircle (g, c, 0.06f * cap);
    }

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    strokeCircle (g, c, cap, 0.9f);

    const auto p1 = polar.at (angle, 0.3f * cap);
    const auto p2 = polar.at (angle, 0.94f * cap);
    // The white copy, offset down-right of the dark pointer, reads as a groove edge catching the
    // light.
    const juce::Point<float> edge (0.7f, 0.9f);
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.drawLine ({ p1 + edge, p2 + edge }, 1.2f);
    g.setColour (juce::Colour (0xFF141414));
    g.drawLine ({ p1, p2 }, 2.2f);

    g.setColour (juce::Colour (0xFFF0EBE2));
    g.drawLine ({ polar.at (angle, 0.82f * skirt), polar.at (angle, 0.98f * skirt) }, 2.0f);
}
