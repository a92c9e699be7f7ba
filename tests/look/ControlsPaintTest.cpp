/*
 * Paints the lamp row, single red lamp, switch and step button to images with paintComponent and
 * checks them at pixels worked out from each control's layout. Two small colour tests sort a pixel
 * into lit red lens or dark lens by channel thresholds, and glow is judged by the alpha of pixels
 * above the lamps. Each test paints twice and requires identical images, so painting depends only
 * on the control's state.
 */
#include "ParameterAccess.h"
#include "LookTestSupport.h"
#include "look/MiniToggle.h"
#include "look/RedLed.h"
#include "look/StepButton.h"
#include "look/TransposeLeds.h"
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
// Strong red with green and blue both under 140 counts as a lit lens.
bool isLitRed (juce::Colour c)
{
    return c.getRed() > 200 && c.getGreen() < 140 && c.getBlue() < 140;
}

// Blue is not checked, so any pixel low in red and green passes as an unlit lens.
bool isDarkLens (juce::Colour c)
{
    return c.getRed() < 130 && c.getGreen() < 40;
}

juce::RangedAudioParameter& parameterOf (CorvaneQuilletProcessor& processor, const char* id)
{
    return *processor.apvts.getParameter (id);
}

}

TEST (TransposeLedsPaint, OnlyTheSelectedLampIsLitAndGlows)
{
    CorvaneQuilletProcessor processor;
    auto& transpose = parameterOf (processor, "transpose");
    TransposeLeds leds (transpose);
    leds.setSize (150, 50);

    for (int selected = 0; selected < 5; ++selected)
    {
        // Lamp centres sit at x 15 + 30 x lamp, so lamp 2 is sampled at (78, 28) on its lens and
        // at (75, 10) for its glow, 15 px above the centre row.
        setPlainValue (transpose, (float) selected);
        const auto image = paintComponent (leds);
        for (int lamp = 0; lamp < 5; ++lamp)
        {
            // Lamps sit 30 px apart from x 15; look below right of the centre, clear of the specular spot.
            const auto cx = 15.0f + 30.0f * (float) lamp;
            const auto lens = pixel (image, cx + 3, 28);
            const auto halo = pixel (image, cx, 25 - 15);
            if (lamp == selected)
            {
                EXPECT_TRUE (isLitRed (lens)) << "lamp " << lamp << " " << lens.toDisplayString (true);
                EXPECT_GT (halo.getAlpha(), 20) << "glow above lamp " << lamp;
                EXPECT_GT (halo.getRed(), halo.getGreen());
            }
            else
            {
                EXPECT_TRUE (isDarkLens (lens)) << "lamp " << lamp << " with " << selected << " lit: " << lens.toDisplayString (true);
                // Unlit lamps need fully transparent pixels above them, so the selected lamp's
                // glow must not spread to where its neighbours are sampled.
                EXPECT_EQ (halo.getAlpha(), 0) << "no glow above lamp " << lamp;
            }
        }
        EXPECT_TRUE (sameImages (image, paintComponent (leds)));
    }
}

TEST (RedLedPaint, GlowsOnlyAboveLevelFiveHundredths)
{
    RedLed led;
    led.setSize (40, 40);
    bool clicks = true, childClicks = true;
    // The lamp must not take mouse clicks, neither for itself nor for its children.
    led.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);

    const struct
    {
        float level;
        bool glow;
    } cases[] { { 0.0f, false }, { 0.05f, false }, { 0.06f, true }, { 1.0f, true } };

    for (const auto& c : cases)
    {
        led.level = c.level;
        const auto image = paintComponent (led);
        // 8 px from the centre lies beyond the 12.6 px bezel and inside the 18 px glow.
        const auto halo = pixel (image, 20 + 8, 20);
        EXPECT_TRUE (sameImages (image, paintComponent (led)));
        EXPECT_EQ (halo.getAlpha() > 0, c.glow) << "level " << c.level;
        if (c.glow)
        {
            EXPECT_GT (halo.getRed(), halo.getGreen());
        }
    }

    led.level = 1.0f;
    // (21, 21) is just off the centre of the 40 px lamp, on the lens itself.
    EXPECT_TRUE (isLitRed (pixel (paintComponent (led), 21, 21)));
    led.level = 0.0f;
    EXPECT_TRUE (isDarkLens (pixel (paintComponent (led), 21, 21)));
}

TEST (MiniTogglePaint, ThumbSitsOverTheCurrentPosition)
{
    CorvaneQuilletProcessor processor;
    auto& arpMode = parameterOf (processor, "arpMode");
    MiniToggle toggle (arpMode, 4);
    toggle.setSize (60, 24);

    // Track from x 4.5, 51 px wide: slot q = 12.75; sample each slot's middle just below the thumb's top edge.
    for (int position = 0; position < 4; ++position)
    {
        setPlainValue (arpMode, (float) position);
        const auto image = paintComponent (toggle);
        int brightest = -1;
        float best = -1.0f;
        for (int slot = 0; slot < 4; ++slot)
        {
            // Slot centres sit at 4.5 + 12.75 x (slot + 0.5): 10.875, 23.625, 36.375 and 49.125.
            // The brightest of the four samples on row 8 must be the selected position.
            const auto b = pixel (image, 4.5f + 12.75f * ((float) slot + 0.5f), 8).getBrightness();
            if (b > best)
            {
                best = b;
                brightest = slot;
            }
        }
        EXPECT_EQ (brightest, position);
        EXPECT_TRUE (sameImages (image, paintComponent (toggle)));
    }
}

TEST (StepButtonPaint, ArrowPointsItsWayAndThePressedWellSinks)
{
    // 40 x 34: face (2, 2, 36, 30), well (5, 5, 30, 24), arrow centre (20, 17), s = 5.76.
    for (bool right : { true, false })
    {
        StepButton button (right);
        button.setSize (40, 34);
        const auto image = paintComponent (button);
        const auto ahead = right ? 1.0f : -1.0f;
        // With s = 5.76 the samples lie 2.3 px either side of centre and 2.48 px above it, at
        // (17.7, 14.5) and (22.3, 14.5) for the right arrow. The side behind the tip must be
        // bright, inside the arrow; the side toward the tip must be dark, outside its sloped edge.
        const auto arrowSide = pixel (image, 20 - ahead * 0.4f * 5.76f, 17 - 0.43f * 5.76f);
        const auto tipSide = pixel (image, 20 + ahead * 0.4f * 5.76f, 17 - 0.43f * 5.76f);
        EXPECT_GT (arrowSide.getBrightness(), 0.7f) << (right ? "right" : "left");
        EXPECT_LT (tipSide.getBrightness(), 0.3f) << (right ? "right" : "left");
    }

    StepButton button (true);
    button.setSize (40, 34);
    const auto released = paintComponent (button);
    button.pressed = true;
    const auto pressed = paintComponent (button);

    // Row 5 is the well's top edge at rest; pressing must show the face there and darken row 7, so
    // the press is checked by both position and shade.
    EXPECT_LT (released.getPixelAt (20, 5).getBrightness(), 0.3f) << "well top on row 5";
    EXPECT_GT (pressed.getPixelAt (20, 5).getBrightness(), 0.5f) << "face shows on row 5 while pressed";
    EXPECT_LT (pressed.getPixelAt (20, 7).getBrightness(), released.getPixelAt (20, 7).getBrightness()) << "darker well";
    EXPECT_TRUE (sameImages (pressed, paintComponent (button)));
}
