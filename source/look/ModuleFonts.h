#pragma once

#include <juce_graphics/juce_graphics.h>

// The three typefaces embedded in the module, made once and shared by every editor.
class ModuleFonts
{
public:
    static ModuleFonts& get();

    juce::Font label (float height) const;
    juce::Font wordmark (float height) const;

    juce::Typeface::Ptr questrial;
    juce::Typeface::Ptr michroma;
    juce::Typeface::Ptr fjallaOne;

private:
    ModuleFonts();

    JUCE_DECLARE_NON_COPYABLE (ModuleFonts)
};
