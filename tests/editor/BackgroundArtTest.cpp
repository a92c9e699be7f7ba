// The baked faceplate: deterministic, and the right things at known places.
#include "EditorFixture.h"

namespace
{
// Opens a fresh editor for every test and reads the panel's baked image, with helpers that address
// it in design units rather than in pixels.
class BackgroundArt : public EditorFixture
{
protected:
    void SetUp() override { openEditor(); }

    // The image belongs to the panel, so the reference is only valid while the editor opened in
    // SetUp lives; TwoBakesAreIdentical copies it before resetting the editor.
    const juce::Image& art() { return *panel().image; }

    // The baked image has two pixels per design unit.
    juce::Colour at (float x, float y) { return art().getPixelAt (juce::roundToInt (2 * x), juce::roundToInt (2 * y)); }

    // Float channel sums, so a mean over many 8-bit pixels neither overflows nor truncates.
    struct Rgb
    {
        float red = 0, green = 0, blue = 0;
    };

    // Mean of the pixels over a design-space area.
    Rgb meanOver (juce::Rectangle<float> area)
    {
        Rgb sum;
        int count = 0;
        // Area edges are rounded to rows and columns of the double-size image: for { 322, 560, 10,
        // 40 } this walks x 644 to 663 and y 1120 to 1199, 1600 pixels in all.
        for (int y = juce::roundToInt (2 * area.getY()); y < juce::roundToInt (2 * area.getBottom()); ++y)
            for (int x = juce::roundToInt (2 * area.getX()); x < juce::roundToInt (2 * area.getRight()); ++x, ++count)
            {
                const auto c = art().getPixelAt (x, y);
                sum.red += c.getRed();
                sum.green += c.getGreen();
                sum.blue += c.getBlue();
            }
        return { sum.red / (float) count, sum.green / (float) count, sum.blue / (float) count };
    }

    // Perceived brightness runs 0 to 1; scaling it to 0..255 lets thresholds such as 90, 120 and
    // 150 read in channel units.
    static float luminance (juce::Colour c) { return c.getPerceivedBrightness() * 255.0f; }
};

// Colour channels are compared within the tolerance but alpha exactly, so the art must be fully
// opaque at the point tested.
void expectColourNear (juce::Colour actual, juce::Colour expected, int tolerance)
{
    EXPECT_NEAR (actual.getRed(), expected.getRed(), tolerance) << actual.toDisplayString (true);
    EXPECT_NEAR (actual.getGreen(), expected.getGreen(), tolerance) << actual.toDisplayString (true);
    EXPECT_NEAR (actual.getBlue(), expected.getBlue(), tolerance) << actual.toDisplayString (true);
    EXPECT_EQ (actual.getAlpha(), 255);
}
}

// 1490 by 840 design units at two pixels each give 2980 by 1680.
TEST_F (BackgroundArt, IsTwiceTheDesignSpaceAndDrawnByThePanel)
{
    EXPECT_EQ (art().getWidth(), 2980);
    EXPECT_EQ (art().getHeight(), 1680);
    EXPECT_EQ (art().getFormat(), juce::Image::ARGB);
}

// A second editor must bake byte-identical rows, so nothing random or time-dependent may enter the
// drawing.
TEST_F (BackgroundArt, TwoBakesAreIdentical)
{
    // An independent copy is needed because editor.reset destroys the panel that owns the first
    // bake.
    const auto first = art().createCopy();
    editor.reset();
    openEditor();

    const juce::Image::BitmapData a (first, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (art(), juce::Image::BitmapData::readOnly);
    // Equal strides let each row be compared whole with memcmp, any row padding included.
    ASSERT_EQ (a.lineStride, b.lineStride);
    for (int y = 0; y < a.height; ++y)
        ASSERT_EQ (std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) a.lineStride), 0) << "row " << y;
}

TEST_F (BackgroundArt, BackdropGradientOutsideTheEnclosure)
{
    // The top and bottom of the backdrop, design y 1 and 839, each allowed one step per channel.
    expectColourNear (at (2, 1), juce::Colour (0xff2a2622), 1);
    expectColourNear (at (2, 839), juce::Colour (0xff0d0c0b), 1);
}

TEST_F (BackgroundArt, FaceplateIsCream)
{
    // An empty stretch of faceplate between the groove and the envelope section.
    const auto mean = meanOver ({ 322, 560, 10, 40 });
    const auto panelColour = juce::Colour (0xFFEDE7D8);
    EXPECT_NEAR (mean.red, panelColour.getRed(), 16);
    EXPECT_NEAR (mean.green, panelColour.getGreen(), 16);
    EXPECT_NEAR (mean.blue, panelColour.getBlue(), 16);
    // Red above blue tells the warm cream from a grey of similar brightness.
    EXPECT_GT (mean.red, mean.blue) << "warm, not grey";
}

TEST_F (BackgroundArt, ScrewHeadsAreDarkMetal)
{
    // One 6 by 6 unit area around each of the four corner screw centres; the mean channel must
    // stay below 90 of 255.
    for (const auto centre : { juce::Point<float> (82, 56), { 1408, 56 }, { 82, 782 }, { 1408, 782 } })
    {
        const auto head = meanOver (juce::Rectangle<float> (6, 6).withCentre (centre));
        EXPECT_LT ((head.red + head.green + head.blue) / 3.0f, 90.0f) << centre.toString();
    }
}

TEST_F (BackgroundArt, SectionFramesAreDashed)
{
    // Down the straight left edge of the PERFORMANCE frame (x 92): ink dashes and cream gaps.
    int ink = 0, gaps = 0;
    // Half-unit steps land on every pixel row once, 460 samples between y 100 and 330; a sample
    // darker than 120 counts as ink.
    for (float y = 100; y < 330; y += 0.5f)
        luminance (at (92, y)) < 120.0f ? ++ink : ++gaps;

    // 7 on, 5 off.
    EXPECT_NEAR ((double) ink / (ink + gaps), 7.0 / 12.0, 0.08);
}

TEST_F (BackgroundArt, TitlesAndLegendsAreInked)
{
    // Each printed item only needs one pixel darker than 90 somewhere in its area, so thin strokes
    // inside a generous box still pass.
    const struct
    {
        const char* what;
        juce::Rectangle<float> area;
    } printed[] {
        { "VCO 1 title", { 336, 140, 252, 36 } },
        { "PERFORMANCE title", { 92, 78, 214, 28 } },
        { "PROGRAM legend", { 744, 69, 112, 40 } },
        { "TRANSPOSE legend", { 1196, 112, 190, 14 } },
        { "pw1 caption", { 322, 436.56f, 160, 16 } },
    };

    for (const auto& p : printed)
    {
        float darkest = 255.0f;
        // Half-unit steps in both directions visit every pixel of the area.
        for (float y = p.area.getY(); y < p.area.getBottom(); y += 0.5f)
            for (float x = p.area.getX(); x < p.area.getRight(); x += 0.5f)
                darkest = std::min (darkest, luminance (at (x, y)));
        EXPECT_LT (darkest, 90.0f) << p.what;
    }

    // Nothing printed in an empty stretch of faceplate.
    float darkest = 255.0f;
    // A single column at design x 326 inside the stretch FaceplateIsCream averages; every pixel
    // must be brighter than 150.
    for (float y = 560; y < 600; y += 0.5f)
        darkest = std::min (darkest, luminance (at (326, y)));
    EXPECT_GT (darkest, 150.0f);
}

TEST_F (BackgroundArt, PanelShowsTheArtAtTwoPixelsPerUnitAndItsBlockMeanAtOne)
{
    auto& p = panel();
    const auto paintPanel = [&p] (float pixelsPerUnit)
    {
        // A transparent canvas sized to the design space at the given scale; with the scale
        // transform added, paint draws in design units.
        juce::Image picture (juce::Image::ARGB, juce::roundToInt (1490 * pixelsPerUnit), juce::roundToInt (840 * pixelsPerUnit), true);
        juce::Graphics g (picture);
        g.addTransform (juce::AffineTransform::scale (pixelsPerUnit));
        p.paint (g);
        return picture;
    };

    // At two pixels per unit, the art itself.
    const auto large = paintPanel (2.0f);
    // Points from corner to corner must match the art exactly, so at two pixels per unit the art
    // is drawn without resampling.
    for (const auto& [x, y] : { std::pair { 4, 4 }, { 680, 180 }, { 1400, 900 }, { 2975, 1675 } })
        EXPECT_EQ (large.getPixelAt (x, y).getARGB(), art().getPixelAt (x, y).getARGB()) << x << ", " << y;

    // At one pixel per unit, each pixel the mean of its 2 x 2 block: thin
    // legend strokes are averaged in, not skipped.
    const auto small = paintPanel (1.0f);
    for (const auto& [x, y] : { std::pair { 2, 2 }, { 340, 90 }, { 700, 450 }, { 1487, 837 } })
    {
        // Sums the red of the four art pixels under one screen pixel: screen (340, 90) covers art
        // pixels 680..681 by 180..181, and the painted red must lie within 1 of their mean.
        int red = 0;
        for (const auto& [dx, dy] : { std::pair { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } })
            red += art().getPixelAt (2 * x + dx, 2 * y + dy).getRed();
        EXPECT_NEAR (small.getPixelAt (x, y).getRed(), red / 4.0, 1.0) << x << ", " << y;
    }
}
