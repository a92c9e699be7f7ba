/*
 * Checks that ModuleFonts::get returns the same object on each call, holding three typefaces with
 * their family names that measure real text widths. Fonts built by the label and wordmark roles,
 * and the fonts the look-and-feel gives the slider popup and popup menu, must carry their stated
 * typeface, height and extra kerning.
 */
#include "look/ModuleFonts.h"
#include "look/ModuleLookAndFeel.h"

#include <gtest/gtest.h>

TEST (ModuleFonts, IsOneObjectHoldingTheThreeEmbeddedTypefaces)
{
    auto& fonts = ModuleFonts::get();
    // Equal addresses from two calls show get hands out one shared instance.
    EXPECT_EQ (&fonts, &ModuleFonts::get());

    const struct
    {
        juce::Typeface::Ptr typeface;
        const char* family;
    } expected[] { { fonts.questrial, "Questrial" }, { fonts.michroma, "Michroma" }, { fonts.fjallaOne, "Fjalla One" } };

    for (const auto& e : expected)
    {
        ASSERT_NE (e.typeface, nullptr) << e.family;
        EXPECT_EQ (e.typeface->getName(), e.family);
        const juce::Font font (juce::FontOptions (e.typeface).withHeight (20.0f));
        // Six letters at height 20 must measure wider than 20, so the typeface has real glyph
        // advances.
        EXPECT_GT (juce::GlyphArrangement::getStringWidth (font, "MODULE"), 20.0f) << e.family;
    }
}

TEST (ModuleFonts, FontRolesHaveTheirTypefaceHeightAndKerning)
{
    ModuleLookAndFeel lnf;
    juce::Slider slider;
    const auto& fonts = ModuleFonts::get();

    const struct
    {
        const char* role;
        juce::Font font;
        juce::Typeface::Ptr typeface;
        float height;
        float kerning;
    } roles[] {
        { "label 13", fonts.label (13.0f), fonts.questrial, 13.0f, 0.04f },
        { "label 29", fonts.label (29.0f), fonts.questrial, 29.0f, 0.04f },
        { "wordmark", fonts.wordmark (24.0f), fonts.michroma, 24.0f, 0.0f },
        { "value bubble", lnf.getSliderPopupFont (slider), fonts.questrial, 14.0f, 0.04f },
        { "popup menu", lnf.getPopupMenuFont(), fonts.fjallaOne, 16.0f, 0.1f },
    };

    for (const auto& r : roles)
    {
        SCOPED_TRACE (r.role);
        // Compares typeface pointers, so the font must use the same loaded object, not just a
        // typeface with the same name.
        EXPECT_EQ (r.font.getTypefacePtr(), r.typeface);
        EXPECT_FLOAT_EQ (r.font.getHeight(), r.height);
        EXPECT_FLOAT_EQ (r.font.getExtraKerningFactor(), r.kerning);
    }
}
