/*
 * Loads three embedded TrueType fonts once, on the first call to get, and hands out fonts built
 * from them at a requested height.
 */
#include "ModuleFonts.h"

#include <BinaryData.h>

ModuleFonts& ModuleFonts::get()
{
    // A function-local static is built on the first call, initialised thread-safely under C++11,
    // and kept until program exit.
    static ModuleFonts instance;
    return instance;
}

ModuleFonts::ModuleFonts()
{
    questrial = juce::Typeface::createSystemTypefaceFor (BinaryData::QuestrialRegular_ttf,
                                                         (size_t) BinaryData::QuestrialRegular_ttfSize);
    michroma = juce::Typeface::createSystemTypefaceFor (BinaryData::MichromaRegular_ttf,
                                                        (size_t) BinaryData::MichromaRegular_ttfSize);
    fjallaOne = juce::Typeface::createSystemTypefaceFor (BinaryData::FjallaOneRegular_ttf,
                                                         (size_t) BinaryData::FjallaOneRegular_ttfSize);
}

juce::Font ModuleFonts::label (float height) const
{
    juce::Font font (juce::FontOptions (questrial).withHeight (height));
    // Label text is tracked slightly wider, while wordmark adds no extra kerning.
    font.setExtraKerningFactor (0.04f);
    return font;
}

juce::Font ModuleFonts::wordmark (float height) const
{
    return juce::Font (juce::FontOptions (michroma).withHeight (height));
}
