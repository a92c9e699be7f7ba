// The printed faceplate, baked once at twice the design resolution.
#include "CorvaneQuilletEditor.h"

#include "look/Cream.h"
#include "look/Drawing.h"
#include "look/ModuleFonts.h"

namespace
{
using Rect = juce::Rectangle<float>;

// The tint of the speckle dots that scatterGrain lays over both the enclosure and the faceplate.
const juce::Colour grainColour { 0xff8a7a62 };
const juce::Colour white = juce::Colours::white;
const juce::Colour black = juce::Colours::black;

// Returned as a path so one shape can serve both as a clip region and as a stroked outline.
juce::Path roundedRect (float x, float y, float w, float h, float corner)
{
    juce::Path path;
    path.addRoundedRectangle (x, y, w, h, corner);
    return path;
}

// The gradient varies only in y, from topY to bottomY, and holds its end colours beyond those
// rows. `area` only decides which pixels are filled.
void fillVertical (juce::Graphics& g, Rect area, juce::Colour top, float topY, juce::Colour bottom, float bottomY)
{
    g.setGradientFill (juce::ColourGradient (top, 0.0f, topY, bottom, 0.0f, bottomY, false));
    g.fillRect (area);
}

// Angles run clockwise from straight up in y-down coordinates. Angle 0 gives (cx, cy - radius) and
// angle π/2 gives (cx + radius, cy).
juce::Point<float> onArc (float cx, float cy, float radius, float angle)
{
    return { cx + radius * std::sin (angle), cy - radius * std::cos (angle) };
}

// Draws a tick along the ray at `angle`, from radius `from` out to radius `to`.
void drawRadialLine (juce::Graphics& g, float cx, float cy, float angle, float from, float to, float thickness)
{
    g.drawLine ({ onArc (cx, cy, from, angle), onArc (cx, cy, to, angle) }, thickness);
}

// The dots are drawn band by band, clipped to `clip`. JUCE sizes every fill's
// coverage table by the height of the clip, so small bands make thousands of
// tiny dots cheap; each pixel still receives its dots in the same order.
void scatterGrain (juce::Graphics& g, juce::Random& random, const juce::Path& clip, Rect area, int dots,
                   juce::Colour colour, float sizeScale, float maxAlpha)
{
    struct Dot
    {
        float x, y, size, alpha;
    };

    // Every dot takes four draws from `random` (size, alpha, y, x). The dot count therefore shifts
    // every later draw from the same generator, such as the screw slots.
    std::vector<Dot> grain ((size_t) dots);
    for (auto& dot : grain)
    {
        const auto draw = random.nextFloat();
        // Cubing skews sizes small: a draw of 0.5 gives 0.125 × sizeScale + 0.5. Most dots stay
        // near half a unit, and only a few approach sizeScale + 0.5.
        dot.size = draw * draw * draw * sizeScale + 0.5f;
        dot.alpha = maxAlpha * random.nextFloat();
        dot.y = area.getY() + area.getHeight() * random.nextFloat();
        dot.x = area.getX() + area.getWidth() * random.nextFloat();
    }

    constexpr int bandHeight = 16;
    // Bands start at the floor of the area's top and continue while top < bottom + 2, so dots
    // spilling below the area are still reached. For the enclosure (y 6 to 828) the tops are 6,
    // 22, … 822, which makes 52 bands.
    for (auto top = (int) std::floor (area.getY()); (float) top < area.getBottom() + 2.0f; top += bandHeight)
    {
        g.saveState();
        // A band spans the whole 1490-unit design width; the second clip then narrows it to the
        // shape.
        g.reduceClipRegion (juce::Rectangle<int> (0, top, 1490, bandHeight));
        g.reduceClipRegion (clip);
        for (const auto& dot : grain)
        {
            // The one-unit margins keep any dot that may touch this band. A dot crossing a band
            // edge is filled in both bands, and each band's clip keeps only its own part.
            if (dot.y - 1.0f < (float) (top + bandHeight) && dot.y + dot.size + 1.0f > (float) top)
            {
                g.setColour (colour.withAlpha (dot.alpha));
                g.fillEllipse (dot.x, dot.y, dot.size, dot.size);
            }
        }
        g.restoreState();
    }
}

// Draws a drop shadow, a diagonally shaded head, a slot and a small highlight, in that order, each
// over the last.
void drawScrew (juce::Graphics& g, juce::Random& random, float cx, float cy, float radius)
{
    g.setColour (black.withAlpha (0.35f));
    // The shadow runs from cx - r - 1 to cx + r + 2, so it reaches 2 units right and 2.5 units
    // below the head, but only 1 unit left and 0.5 units above.
    g.fillEllipse (cx - radius - 1.0f, cy - radius - 0.5f, 2.0f * radius + 3.0f, 2.0f * radius + 3.0f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a6762), cx - radius, cy - radius,
                                             juce::Colour (0xff1c1b1a), cx + radius, cy + radius, false));
    g.fillEllipse (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);

    // The slot is a line through the centre, so angles in [0, π) already cover every orientation.
    const auto slot = juce::MathConstants<float>::pi * random.nextFloat();
    const auto dx = 0.7f * radius * std::cos (slot);
    const auto dy = 0.7f * radius * std::sin (slot);
    g.setColour (black);
    g.drawLine (cx - dx, cy - dy, cx + dx, cy + dy, 1.6f);

    g.setColour (white.withAlpha (0.3f));
    g.fillEllipse (cx - 0.6f * radius, cy - 0.7f * radius, 0.5f * radius, 0.35f * radius);
}

// The dark backdrop and the enclosure's shadow on it, except where the enclosure will cover them.
void drawBackdrop (juce::Graphics& g, juce::Rectangle<int> covered)
{
    g.saveState();
    // The exclusion is undone by restoreState, so it affects only the backdrop and its shadow.
    g.excludeClipRegion (covered);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2a2622), 0, 0, juce::Colour (0xff0d0c0b), 0, 840, false));
    g.fillAll();
    fillSoftShadow (g, roundedRect (8, 6, 1474, 822, 16), 0.0f, 10.0f, 16, 0.9f);
    g.restoreState();
}

void drawEnclosure (juce::Graphics& g, juce::Random& random)
{
    const auto body = Cream::body;
    // The enclosure leaves an 8-unit margin left and right of the 1490-unit width, 6 units at the
    // top and 12 at the bottom of 840.
    const auto face = roundedRect (8, 6, 1474, 822, 12);
    g.saveState();
    // Clipping to the rounded face keeps the rectangular gradient out of the corners.
    g.reduceClipRegion (face);
    fillVertical (g, { 8, 6, 1474, 822 }, body.brighter (0.05f), 6, body.darker (0.12f), 828);
    g.restoreState();

    // Drawn after restoreState because scatterGrain applies the face clip itself, band by band.
    scatterGrain (g, random, face, { 8, 6, 1474, 822 }, 5000, grainColour, 1.0f, 0.06f);

    g.saveState();
    g.reduceClipRegion (face);

    // A brighter 16-unit strip along the top, a white highlight fading out over the 9 units below
    // it, and a dark hairline where the two meet.
    fillVertical (g, { 8, 6, 1474, 16 }, body.brighter (0.12f), 6, body.darker (0.02f), 22);
    fillVertical (g, { 8, 22, 1474, 9 }, white.withAlpha (0.75f), 22, juce::Colours::transparentWhite, 31);
    g.setColour (black.withAlpha (0.1f));
    g.drawLine (8, 22, 1482, 22);

    // The bottom 26 units darken toward the lower edge.
    fillVertical (g, { 8, 802, 1474, 26 }, juce::Colours::transparentBlack, 802, black.withAlpha (0.38f), 828);
    g.restoreState();

    g.setColour (black.withAlpha (0.55f));
    // Stroked after the clip is restored, so the outer half of the outline is not cut away.
    g.strokePath (face, juce::PathStrokeType (1.2f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void drawFaceplate (juce::Graphics& g, juce::Random& random)
{
    const Rect plate { 70, 44, 1350, 750 };
    const auto face = roundedRect (70, 44, 1350, 750, 8);

    g.saveState();
    g.reduceClipRegion (face);
    g.setGradientFill (juce::ColourGradient (Cream::panel.brighter (0.03f), 70, 44,
                                             Cream::panel.darker (0.05f), 1420, 794, false));
    g.fillRect (plate);
    g.restoreState();

    scatterGrain (g, random, face, plate, 9000, grainColour, 1.1f, 0.08f);

    g.saveState();
    g.reduceClipRegion (face);

    g.setGradientFill (juce::ColourGradient (white.withAlpha (0.16f), 70, 44, black.withAlpha (0.07f), 1420, 794, false));
    g.fillRect (plate);

    // Four nested rings, each 1 unit further in and 25% fainter. The highlights on the top and
    // left go from alpha 0.55 down to 0.1375; the shadows on the bottom and right go from 0.3 down
    // to 0.075. The 0.5 offsets centre the one-unit lines inside the edge.
    for (int j = 0; j < 4; ++j)
    {
        const auto x = 70.0f + (float) j, y = 44.0f + (float) j;
        const auto w = std::max (1350.0f - 2.0f * (float) j, 0.0f), h = std::max (750.0f - 2.0f * (float) j, 0.0f);
        const auto fade = 1.0f - 0.25f * (float) j;
        g.setColour (white.withAlpha (0.55f * fade));
        g.drawLine (x, y + 0.5f, x + w, y + 0.5f);
        g.drawLine (x + 0.5f, y, x + 0.5f, y + h);
        g.setColour (black.withAlpha (0.3f * fade));
        g.drawLine (x, y + h - 0.5f, x + w, y + h - 0.5f);
        g.drawLine (x + w - 0.5f, y, x + w - 0.5f, y + h);
    }
    g.restoreState();

    g.setColour (black.withAlpha (0.25f));
    g.drawRoundedRectangle (71.5f, 45.5f, 1347.0f, 747.0f, 7.0f, 1.0f);
    g.setColour (black.withAlpha (0.5f));
    g.drawRoundedRectangle (plate, 8.0f, 1.0f);
}

// Between the left column and VCO 1, and between the VCF and the right column.
void drawGrooves (juce::Graphics& g)
{
    for (const auto x : { 318.0f, 1170.0f })
    {
        g.setColour (black.withAlpha (0.28f));
        g.drawLine (x, 62, x, 776, 1.2f);
        g.setColour (white.withAlpha (0.7f));
        g.drawLine (x + 1.2f, 62, x + 1.2f, 776);
    }
}

void drawScrews (juce::Graphics& g, juce::Random& random)
{
    const juce::Point<float> centres[] { { 82, 56 }, { 1408, 56 }, { 82, 782 }, { 1408, 782 } };
    for (const auto centre : centres)
        drawScrew (g, random, centre.x, centre.y, 6.0f);
}

void drawNameplate (juce::Graphics& g)
{
    const auto logoFont = ModuleFonts::get().wordmark (24.0f);
    const auto modelFont = ModuleFonts::get().label (29.0f);
    const juce::String logo ("corvane"), model ("QUILLET 74");
    const auto logoWidth = juce::GlyphArrangement::getStringBounds (logoFont, logo).getWidth();
    const auto modelWidth = juce::GlyphArrangement::getStringBounds (modelFont, model).getWidth();
    // The width is made of 22 units of padding, the logo, a 16-unit gap, the model name and
    // another 22 units of padding; the logo starts at 358 = 336 + 22.
    const auto width = logoWidth + 22.0f + 16.0f + modelWidth + 22.0f;

    g.setColour (white.withAlpha (0.7f));
    // The white frame sits 1 unit right and down beneath the ink frame, which gives an engraved
    // look.
    g.drawRect (Rect (337, 61, width, 58), 2.0f);
    g.setColour (Cream::ink);
    g.drawRect (Rect (336, 60, width, 58), 2.0f);

    g.setFont (logoFont);
    g.drawText (logo, Rect (358, 64, logoWidth, 34), juce::Justification::centredLeft, true);
    g.setFont (modelFont);
    g.drawText (model, Rect (358 + logoWidth + 16, 64, modelWidth + 4, 34), juce::Justification::centredLeft, true);

    text (g, "MONO/POLY SYNTHESIZER MODULE", { 336, 96, width, 16 }, 11.0f, juce::Justification::centred, Cream::inkSoft);
}

void drawProgramWindow (juce::Graphics& g, juce::Rectangle<int> box, juce::Rectangle<int> prevButton)
{
    const auto b = box.toFloat();
    // The window is the box grown by 5 units on every side.
    const Rect window (b.getX() - 5, b.getY() - 5, std::max (b.getWidth() + 10, 0.0f), std::max (b.getHeight() + 10, 0.0f));

    g.setColour (white.withAlpha (0.8f));
    g.drawRoundedRectangle (window.translated (1.0f, 1.5f), 6.0f, 1.5f);
    g.setColour (black.withAlpha (0.45f));
    g.fillRoundedRectangle (window, 6.0f);
    g.setColour (black.withAlpha (0.35f));
    g.drawRoundedRectangle (window.reduced (1.0f).translated (0.0f, 1.0f), 6.0f, 2.0f);

    // The 112-unit field ends 12 units left of the previous-program button, and the label is
    // right-aligned against that end.
    text (g, "PROGRAM", { (float) prevButton.getX() - 124, b.getY(), 112, b.getHeight() }, 12.5f,
          juce::Justification::centredRight, Cream::ink);
}

void drawSectionFrame (juce::Graphics& g, const CorvaneQuilletEditor::Box& box)
{
    const auto b = box.bounds.toFloat();
    const float dashes[] { 7.0f, 5.0f };
    juce::Path dashed;
    // createDashedStroke turns 7-unit dashes with 5-unit gaps into an outline path, which is why
    // the result is filled rather than stroked.
    juce::PathStrokeType (1.6f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createDashedStroke (dashed, roundedRect (b.getX(), b.getY(), b.getWidth(), b.getHeight(), 14),
                             dashes, 2, {}, 1.0f);
    g.setColour (Cream::ink.withAlpha (0.75f));
    g.fillPath (dashed);

    // Titles of up to 9 characters get 30-point text in a 36-unit row; longer titles get 22-point
    // text in a 28-unit row.
    const auto shortTitle = box.title.length() <= 9;
    text (g, box.title, { b.getX(), b.getY() + 8, b.getWidth(), shortTitle ? 36.0f : 28.0f },
          shortTitle ? 30.0f : 22.0f, juce::Justification::centred, Cream::ink);
}

void drawEffectsHeadings (juce::Graphics& g, juce::Rectangle<int> effectsBox)
{
    const auto b = effectsBox.toFloat();
    // Each heading's offset is measured down from the top of the effects box.
    const std::pair<const char*, float> headings[] { { "DELAY", 40.0f }, { "REVERB", 154.0f } };
    for (const auto& [heading, offset] : headings)
    {
        const auto y = b.getY() + offset;
        text (g, heading, { b.getX(), y, b.getWidth(), 16 }, 14.0f, juce::Justification::centred, Cream::ink);
        g.setColour (Cream::ink.withAlpha (0.35f));
        // The two rules stop 34 units either side of the centre, leaving room for the word, and
        // start 16 units in from the box edges.
        g.drawLine (b.getX() + 16, y + 8, b.getCentreX() - 34, y + 8);
        g.drawLine (b.getCentreX() + 34, y + 8, b.getRight() - 16, y + 8);
    }
}

void drawTransposeLegends (juce::Graphics& g, juce::Rectangle<int> lamps)
{
    const auto b = lamps.toFloat();
    text (g, "TRANSPOSE", { b.getX(), b.getY() - 10, b.getWidth(), 14 }, 12.5f, juce::Justification::centred, Cream::ink);

    const char* octaves[] { "-2", "-1", "0", "+1", "+2" };
    for (int i = 0; i < 5; ++i)
    {
        // The lamps are split into five equal slots, and each label is centred on its slot. For a
        // width of 100 the slot centres are x + 10, x + 30, … x + 90, and the labels sit 24 units
        // below the lamps' centre line.
        const auto cx = b.getX() + b.getWidth() / 5.0f * ((float) i + 0.5f);
        const auto cy = b.getCentreY() + 24.0f;
        text (g, octaves[i], { cx - 15, cy - 7, 30, 14 }, 13.0f, juce::Justification::centred, Cream::ink);
    }
}

void drawKnobLegends (juce::Graphics& g, const CorvaneQuilletEditor::Knob& knob)
{
    const auto b = knob.slider.getBounds().toFloat();
    const auto cx = b.getCentreX(), cy = b.getCentreY();
    // For a 100-unit knob, r = 50 × 0.74 × 1.1 + 5 ≈ 45.7.
    const auto r = std::min (b.getWidth(), b.getHeight()) * 0.5f * 0.74f * 1.1f + 5.0f;
    const auto rotary = knob.slider.getRotaryParameters();
    // setupKnob sets the angles around 2π, so subtracting a full turn gives ±halfArc about 0,
    // which onArc measures from straight up.
    const auto a0 = rotary.startAngleRadians - juce::MathConstants<float>::twoPi;
    const auto a1 = rotary.endAngleRadians - juce::MathConstants<float>::twoPi;
    const auto tickColour = Cream::ink.withAlpha (0.8f);

    if (const auto n = knob.choices.size(); n > 0)
    {
        const auto size = n <= 4 ? 12.5f : 11.0f;
        for (int i = 0; i < n; ++i)
        {
            // The n positions are spread evenly from a0 to a1, inclusive of both ends. With 4
            // choices and a half-arc of 1.6 radians, they sit 3.2 / 3 ≈ 1.07 radians apart.
            const auto a = a0 + (float) i * (a1 - a0) / (float) (n - 1);
            g.setColour (tickColour);
            drawRadialLine (g, cx, cy, a, r, r + 5, 1.6f);
            const auto at = onArc (cx, cy, r + 12, a);
            text (g, knob.choices[i], { at.x - 20, at.y - 7, 40, 14 }, size, juce::Justification::centred, Cream::ink);
        }
    }
    else
    {
        g.setColour (tickColour);
        // Eleven ticks mark ten equal steps. The ends and the centre are longer, and the centre is
        // thick only on bipolar knobs.
        for (int i = 0; i <= 10; ++i)
        {
            const auto a = a0 + (float) i * (a1 - a0) / 10.0f;
            const auto isEnd = i == 0 || i == 10;
            const auto isCentre = i == 5;
            const auto length = isEnd || isCentre ? 7.0f : 4.5f;
            const auto thickness = isEnd || (isCentre && knob.bipolar) ? 1.8f : 1.2f;
            drawRadialLine (g, cx, cy, a, r - 1, r + length, thickness);
        }

        const auto endText = [&] (const juce::String& string, float angle, bool isMax)
        {
            if (string.isEmpty())
                return;

            if (knob.compactEnds)
            {
                // Compact end texts hang just below the arc's end point, at radius r + 6.
                const auto p = onArc (cx, cy, r + 6, angle);
                text (g, string, { p.x - 24, p.y + 1, 48, 14 }, 11.0f, juce::Justification::centred, Cream::ink);
            }
            else
            {
                // Each end text is pushed 4 units outward, away from the scale.
                const auto p = onArc (cx, cy, r + 15, angle);
                // The min text's box spans p.x - 26 to p.x + 18, centring it at p.x - 4. The max
                // text's box spans p.x - 18 to p.x + 26, centring it at p.x + 4.
                text (g, string, { p.x - (isMax ? 18.0f : 26.0f), p.y - 3, 44, 14 }, 12.0f,
                      juce::Justification::centred, Cream::ink);
            }
        };
        endText (knob.minText, a0, false);
        endText (knob.maxText, a1, true);
    }

    // Knobs wider than 99 units get a larger caption placed further below the arc.
    const auto large = b.getWidth() > 99.0f;
    const auto offset = large ? 22.0f : 17.0f;
    text (g, knob.caption, { cx - 80, cy + r + offset - 8, 160, 16 }, large ? 14.0f : 13.0f,
          juce::Justification::centred, Cream::ink);
}

void drawToggleLegends (juce::Graphics& g, const CorvaneQuilletEditor::Toggle& toggle)
{
    const auto b = toggle.control->getBounds().toFloat();
    // The caption sits 29 units above the switch, above the position labels.
    text (g, toggle.caption, { b.getCentreX() - 65, b.getY() - 29, 130, 14 }, 12.5f, juce::Justification::centred, Cream::ink);

    // Same slots as the switch's own track: from x 4.5, equal widths.
    const auto step = std::max (b.getWidth() - 9.0f, 0.0f) / (float) toggle.control->positions;
    // Label i is centred at x + 4.5 + (i + 0.5) × step. For example, a 69-unit switch with 2
    // positions has step 30, so the labels are centred at x + 19.5 and x + 49.5.
    for (int i = 0; i < toggle.labels.size(); ++i)
        text (g, toggle.labels[i], { b.getX() + 4.5f + ((float) i + 0.5f) * step - 25, b.getY() - 13, 50, 12 }, 10.5f,
              juce::Justification::centred, Cream::inkSoft);
}
}

void CorvaneQuilletEditor::bakeBackground()
{
    // 2980 × 1680 is twice the 1490 × 840 design size, and the scale transform below lets every
    // drawing call use design units.
    background = juce::Image (juce::Image::ARGB, 2980, 1680, true, juce::NativeImageType());
    juce::Graphics g (background);
    g.addTransform (juce::AffineTransform::scale (2.0f));

    // The enclosure and the faceplate faces are opaque: whatever lies beneath
    // their inner parts is painted over completely. Leaving those parts out
    // of the layers below changes no pixel and saves most of the bake's time.
    const juce::Rectangle<int> enclosureInterior { 20, 18, 1450, 798 };
    const juce::Rectangle<int> faceplateInterior { 78, 52, 1334, 734 };

    // One fixed seed for the whole bake, so every editor shows the same grain.
    juce::Random random (1974);

    g.saveState();
    // The backdrop, the enclosure and the plate's shadow all lie beneath the opaque faceplate, so
    // its interior is excluded for these three layers only.
    g.excludeClipRegion (faceplateInterior);
    drawBackdrop (g, enclosureInterior);
    drawEnclosure (g, random);
    // The plate's shadow falls on the enclosure and must be drawn before the plate itself.
    fillSoftShadow (g, roundedRect (70, 44, 1350, 750, 8), 8.0f, 12.0f, 14, 0.5f);
    g.restoreState();

    // Each layer paints over the ones before it. The shared `random` also makes the grain and the
    // screw slots depend on this call order.
    drawFaceplate (g, random);
    drawGrooves (g);
    drawScrews (g, random);

    drawNameplate (g);
    // This reads the control bounds, so layOutPanel must already have run.
    drawProgramWindow (g, programBox.getBounds(), prevProgram.getBounds());

    for (const auto& box : boxes)
        drawSectionFrame (g, box);
    // The last entry of `boxes` is taken as the effects section.
    drawEffectsHeadings (g, boxes.back().bounds);
    drawTransposeLegends (g, transposeLeds->getBounds());

    // The legends read each knob's bounds and rotary arc, so setupKnob and the layout must come
    // first.
    for (const auto* knob : knobs)
        drawKnobLegends (g, *knob);
    for (const auto* toggle : toggles)
        drawToggleLegends (g, *toggle);
}
