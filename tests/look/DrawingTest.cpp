/*
 * Tests the shadow and text drawing helpers by painting into transparent images and reading pixels
 * back. The shadow tests check that zero or negative pass counts leave the image blank, and that
 * stacked translucent copies add up near the shape and thin out away from it. The text test paints
 * a word too long for its area and checks that the result matches one of the word's shorter
 * prefixes, with no ink past the area's right edge.
 */
#include "LookTestSupport.h"
#include "look/Drawing.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
// Builds a square path with its top left corner at (x, y) and the given side length.
juce::Path square (float x, float y, float size)
{
    juce::Path p;
    p.addRectangle (x, y, size, size);
    return p;
}

// Alpha of one pixel, from 0 (clear) to 255 (opaque), read at integer pixel coordinates.
int alphaAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha();
}
}

TEST (SoftShadow, NoPassesDrawNothing)
{
    // A negative pass count must behave like zero, so both are checked against the whole image.
    for (int passes : { 0, -3 })
    {
        // paintImage starts fully transparent, so any nonzero alpha here means the shadow drew
        // something.
        const auto image = paintImage (40, 40, [&] (juce::Graphics& g) { fillSoftShadow (g, square (10, 10, 10), 4, 4, passes, 0.6f); });
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ (alphaAt (image, x, y), 0) << passes << " passes at " << x << "," << y;
    }
}

TEST (SoftShadow, CopiesAddUpNearTheShapeAndFadeOutwards)
{
    // Four copies of strength 0.6 (alpha 0.24 each) of a 10-unit square, shifted by
    // (0.5 + 8t, 0.8 + 8t) for t = 1/4 .. 1: the farthest covers x 18.5..28.5, y 18.8..28.8.
    const auto image = paintImage (40, 40, [] (juce::Graphics& g) { fillSoftShadow (g, square (10, 10, 10), 8, 8, 4, 0.6f); });

    // One copy at alpha 0.24 gives 255 * 0.24 = 61.2, which rounds to 61.
    const auto one = juce::roundToInt (255 * 0.24);
    // Each copy lets 0.76 of what lies under it show through, so four copies give 1 - 0.76^4 =
    // 0.666, and 255 * 0.666 rounds to 170.
    const auto four = juce::roundToInt (255 * (1.0 - std::pow (0.76, 4)));

    // The third copy is shifted by 6.5 and ends at x 26.5, so column 27 lies only in the farthest
    // copy. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR (alphaAt (image, 27, 27), one, 2) << "only the farthest copy";
    // The nearest copy covers x 12.5..22.5 and y 12.8..22.8 and the farthest starts at 18.5, 18.8,
    // so pixel (19, 20) lies inside all four.
    EXPECT_NEAR (alphaAt (image, 19, 20), four, 3) << "all four copies overlap";
    // The nearest copy starts at x 12.5 and y 12.8, so pixel (11, 11) is outside every copy.
    EXPECT_EQ (alphaAt (image, 11, 11), 0) << "no copy lies up or left of the nearest shift";
    // The farthest copy ends at 28.5 and 28.8, so pixel 29 lies past it.
    EXPECT_EQ (alphaAt (image, 29, 29), 0) << "nothing beyond the farthest copy";

    // The colour channels of the stacked pixel must be zero, so the shadow is drawn in black.
    const auto pixel = image.getPixelAt (19, 20);
    EXPECT_EQ (pixel.getRed(), 0);
    EXPECT_EQ (pixel.getGreen(), 0);
    EXPECT_EQ (pixel.getBlue(), 0);
}

TEST (Text, TooLongATextIsCutAfterTheLastGlyphThatFitsWithoutEllipsis)
{
    const juce::String longText ("MODULATION");
    const juce::Rectangle<float> area (2, 2, 44, 20);
    // Each draw uses the same area, height, justification and colour, so two images can differ
    // only by their text.
    const auto draw = [&] (const juce::String& s)
    {
        return paintImage (100, 24, [&] (juce::Graphics& g) { text (g, s, area, 14.0f, juce::Justification::centredLeft, juce::Colours::black); });
    };

    const auto cut = draw (longText);
    // Stays -1 if no prefix matches the cut drawing.
    int matchingPrefix = -1;
    // Tries each proper prefix from one glyph up and keeps the longest that paints the same image
    // as the cut text.
    for (int n = 1; n < longText.length(); ++n)
        if (sameImages (cut, draw (longText.substring (0, n))))
            matchingPrefix = n;

    // A match of two glyphs or more shows the text was cut back to a prefix. An appended ellipsis
    // would match no prefix.
    EXPECT_GT (matchingPrefix, 1) << "the drawing is one of the text's prefixes, with nothing appended";
    // The area ends at x 2 + 44 = 46, so columns 47 and beyond must stay clear.
    for (int y = 0; y < 24; ++y)
        for (int x = 47; x < 100; ++x)
            ASSERT_EQ (alphaAt (cut, x, y), 0) << "ink beyond the area at " << x << "," << y;
}
