/*
 * Renders text as slanted fourteen-segment display digits. segmentMask case-folds a character and
 * maps it to a bit mask from the table, and segment places each bit's line inside a Cell.
 * drawSegmentText lays equal cells across the area and strokes every segment of every cell: lit
 * ones in three layers, unlit ones as a faint ghost.
 */
#include "SegmentText.h"

#include <array>

namespace
{
// '&' (0x26) to 'Z' (0x5A); zero is a blank cell.
constexpr std::array<int, 0x5A - 0x26 + 1> masks {
    0x2559, // &
    0x0400, // '
    0x2400, // (
    0x0900, // )
    0,      // *
    0,      // +
    0,      // ,
    0x00C0, // -
    0x0008, // .
    0x0C00, // /
    0x0C3F, // 0, slashed
    0x0406, // 1
    0x00DB, // 2
    0x008F, // 3
    0x00E6, // 4
    0x00ED, // 5
    0x00FD, // 6
    0x0007, // 7
    0x00FF, // 8
    0x00EF, // 9
    0,      // :
    0,      // ;
    0,      // <
    0,      // =
    0,      // >
    0,      // ?
    0,      // @
    0x00F7, // A
    0x128F, // B
    0x0039, // C
    0x120F, // D
    0x0079, // E
    0x0071, // F
    0x00BD, // G
    0x00F6, // H
    0x1209, // I
    0x001E, // J
    0x2470, // K
    0x0038, // L
    0x0536, // M
    0x2136, // N
    0x003F, // O
    0x00F3, // P
    0x203F, // Q
    0x20F3, // R
    0x00ED, // S
    0x1201, // T
    0x003E, // U
    0x0C30, // V
    0x2836, // W
    0x2D00, // X
    0x1500, // Y
    0x0C09, // Z
};

// Holds the edges and centre lines of one character cell, plus gap, the clearance that keeps
// segments from meeting.
struct Cell
{
    float left, right, top, bottom, middle, centre, gap;
};

juce::Line<float> segment (const Cell& c, int bit)
{
    const auto L = c.left, R = c.right, T = c.top, B = c.bottom, M = c.middle, X = c.centre, g = c.gap;
    // Bits 0 to 5 are the outer ring clockwise from the top, 6 and 7 the two halves of the middle
    // bar, 9 and 12 the centre verticals, and 8, 10, 11 and 13 the diagonals.
    switch (bit)
    {
        case 0:  return { L + g, T, R - g, T };
        case 1:  return { R, T + g, R, M - g };
        case 2:  return { R, M + g, R, B - g };
        case 3:  return { L + g, B, R - g, B };
        case 4:  return { L, M + g, L, B - g };
        case 5:  return { L, T + g, L, M - g };
        case 6:  return { L + g, M, X - 0.6f * g, M };
        case 7:  return { X + 0.6f * g, M, R - g, M };
        case 8:  return { L + 1.3f * g, T + 1.3f * g, X - 0.8f * g, M - 1.1f * g };
        case 9:  return { X, T + g, X, M - g };
        case 10: return { R - 1.3f * g, T + 1.3f * g, X + 0.8f * g, M - 1.1f * g };
        case 11: return { X - 0.8f * g, M + 1.1f * g, L + 1.3f * g, B - 1.3f * g };
        case 12: return { X, M + g, X, B - g };
        default: return { X + 0.8f * g, M + 1.1f * g, R - 1.3f * g, B - 1.3f * g };
    }
}

void strokeSegment (juce::Graphics& g, juce::Line<float> line, float width, const juce::AffineTransform& slant)
{
    juce::Path p;
    p.startNewSubPath (line.getStart());
    p.lineTo (line.getEnd());
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                  slant);
}
}

int segmentMask (juce::juce_wchar character)
{
    // 'a' folds to 'A' (0x41) and reads masks[0x41 - 0x26], which is masks[27]; characters outside
    // '&'..'Z' after folding are blank.
    const auto upper = juce::CharacterFunctions::toUpperCase (character);
    if (upper < 0x26 || upper > 0x5A)
        return 0;
    return masks[(size_t) (upper - 0x26)];
}

void drawSegmentText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                      juce::Colour lit)
{
    const auto len = text.length();
    // An empty string still gets one cell, drawn with all-ghost segments.
    const auto n = juce::jmax (1, len);
    // Cells are as wide as the area allows but no wider than 0.62 × height. A 100 × 30 area with
    // two characters gives a cell of 18.6, a stroke width s of 2.42, and x0 31.4 px in, which
    // centres the text.
    const auto cell = juce::jmin (area.getWidth() / (float) n, 0.62f * area.getHeight());
    const auto s = juce::jmax (1.4f, 0.13f * cell);
    const auto x0 = area.getX() + (area.getWidth() - (float) n * cell) * 0.5f;

    // The bottom edge stays put; higher points lean to the right.
    const juce::AffineTransform slant (1.0f, -0.11f, 0.11f * area.getBottom(), 0.0f, 1.0f, 0.0f);

    const auto glow = lit.withAlpha (0.16f);
    const auto hotCore = juce::Colour (0xFFFFD2C0).withAlpha (0.55f);
    const auto ghost = lit.withAlpha (0.075f);

    for (int i = 0; i < n; ++i)
    {
        const auto x = x0 + (float) i * cell;
        // Cells past the text exist only when the text is empty, and they use mask 0.
        const auto mask = i < len ? segmentMask (text[i]) : 0;

        Cell c;
        c.left = x + 0.08f * cell + 0.6f * s;
        c.right = x + 0.92f * cell - 0.6f * s;
        c.top = area.getY() + 0.6f * s;
        c.bottom = area.getBottom() - 0.6f * s;
        c.middle = (c.top + c.bottom) * 0.5f;
        c.centre = (c.left + c.right) * 0.5f;
        c.gap = 0.55f * s;

        // Only bits 0 to 13 are tested, so any higher mask bits are ignored.
        for (int k = 0; k < 14; ++k)
        {
            const auto line = segment (c, k);
            if ((mask & (1 << k)) != 0)
            {
                // A lit segment is drawn as a wide faint glow, then the segment body, then a thin
                // pale core, each through the slant.
                g.setColour (glow);
                strokeSegment (g, line, 2.8f * s, slant);
                g.setColour (lit);
                strokeSegment (g, line, s, slant);
                g.setColour (hotCore);
                strokeSegment (g, line, 0.35f * s, slant);
            }
            else
            {
                g.setColour (ghost);
                strokeSegment (g, line, s, slant);
            }
        }
    }
}
