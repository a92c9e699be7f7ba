#include "LookTestSupport.h"
#include "look/Cream.h"
#include "look/ModuleLookAndFeel.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;

// The continuous knobs of the panel sweep from 7:30 to 4:30.
constexpr float startAngle = twoPi - 2.36f;
constexpr float endAngle = twoPi + 2.36f;

struct KnobFixture : ::testing::Test
{
    ModuleLookAndFeel lnf;
    juce::Slider slider;

    juce::Image paintKnob (int width, int height, float position)
    {
        return paintImage (width, height, [&] (juce::Graphics& g)
                           { lnf.drawRotarySlider (g, 0, 0, width, height, position, startAngle, endAngle, slider); });
    }
};

bool isIndexCream (juce::Colour c)
{
    return c.getRed() > 190 && c.getGreen() > 180 && c.getBlue() > 170;
}

bool isDark (juce::Colour c)
{
    return c.getBrightness() < 0.3f;
}
}

TEST_F (KnobFixture, IndexAndPointerShowThePosition)
{
    // 100 x 100: skirt radius R = 37, cap radius C = 27.38.
    const juce::Point<float> centre (50, 50);
    const float R = 37.0f, C = 27.38f;
    const float angles[] { -2.36f, 0.0f, 2.36f };
    const float positions[] { 0.0f, 0.5f, 1.0f };

    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE (positions[p]);
        const auto image = paintKnob (100, 100, positions[p]);
        for (int a = 0; a < 3; ++a)
        {
            const auto index = pixel (image, polar (centre, angles[a], 0.9f * R).x, polar (centre, angles[a], 0.9f * R).y);
            const auto groove = polar (centre, angles[a], 0.62f * C);
            if (a == p)
            {
                EXPECT_TRUE (isIndexCream (index)) << "index at angle " << angles[a] << ": " << index.toDisplayString (true);
                EXPECT_TRUE (isDark (pixel (image, groove.x, groove.y))) << "pointer groove at angle " << angles[a];
            }
            else
            {
                EXPECT_TRUE (isDark (index)) << "no index at angle " << angles[a];
                EXPECT_FALSE (isDark (pixel (image, groove.x, groove.y))) << "no groove at angle " << angles[a];
            }
        }
    }
}

TEST_F (KnobFixture, CapLightingStaysPutWhileTheKnobTurns)
{
    // The pointer sits in the lower half at both ends of the travel, so the upper half of the cap
    // shows only sheen, rings and dimple, which must not turn with the knob.
    const auto atStart = paintKnob (100, 100, 0.0f);
    const auto atEnd = paintKnob (100, 100, 1.0f);
    const juce::Point<float> centre (50, 50);

    int compared = 0;
    for (int y = 20; y < 48; ++y)
        for (int x = 20; x < 80; ++x)
            if (centre.getDistanceFrom ({ (float) x + 0.5f, (float) y + 0.5f }) < 26.0f)
            {
                ASSERT_EQ (atStart.getPixelAt (x, y), atEnd.getPixelAt (x, y)) << x << "," << y;
                ++compared;
            }
    EXPECT_GT (compared, 800);
}

TEST_F (KnobFixture, ANonSquareAreaGetsACircleSizedByTheSmallerSideInItsMiddle)
{
    const auto image = paintKnob (160, 100, 0.5f);
    // Centre (80, 50), R = 37: opaque skirt just inside, nothing but faint shadow beyond.
    for (float dx : { -35.0f, 35.0f })
        EXPECT_EQ (pixel (image, 80 + dx, 50).getAlpha(), 255) << dx;
    for (float x : { 30.0f, 130.0f })
        EXPECT_LT (pixel (image, x, 40).getAlpha(), 40) << x;
    EXPECT_EQ (pixel (image, 80, 50 - 44).getAlpha(), 0);
}

TEST_F (KnobFixture, PaintsAreRepeatableAndTinyKnobsAreHarmless)
{
    EXPECT_TRUE (sameImages (paintKnob (64, 64, 0.3f), paintKnob (64, 64, 0.3f)));
    for (int size : { 0, 1, 3, 6 })
        paintKnob (size, size, 0.5f);
}

TEST_F (KnobFixture, ValueBubbleIsACreamCardWithAnInkOutlineAndNoArrow)
{
    struct EmptyBubble : juce::BubbleComponent
    {
        void getContentSize (int& w, int& h) override { w = h = 0; }
        void paintContent (juce::Graphics&, int, int) override {}
    } bubble;
    const juce::Rectangle<float> body (10, 10, 60, 24);
    // A tip far below would pull an arrow out of the body if one were drawn.
    const auto image = paintImage (80, 80, [&] (juce::Graphics& g) { lnf.drawBubble (g, bubble, { 40, 75 }, body); });

    EXPECT_EQ (pixel (image, 40, 22), juce::Colour (0xFFF6F1E6));
    const auto outline = pixel (image, 40, 10);
    EXPECT_NEAR (outline.getRed(), Cream::ink.getRed(), 40);
    EXPECT_NEAR (outline.getGreen(), Cream::ink.getGreen(), 40);
    for (int y = 36; y < 80; ++y)
        ASSERT_EQ (image.getPixelAt (40, y).getAlpha(), 0) << "arrow at row " << y;
}

TEST_F (KnobFixture, ValueBubbleTextIsInkOnTheCard)
{
    // JUCE draws the value in the tooltip text colour, seen from the slider.
    slider.setLookAndFeel (&lnf);
    EXPECT_EQ (slider.findColour (juce::TooltipWindow::textColourId, true), Cream::ink);
    slider.setLookAndFeel (nullptr);
}
