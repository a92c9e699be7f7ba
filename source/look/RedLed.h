#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A single red lamp whose brightness the editor sets; it lets clicks through to the panel.
class RedLed : public juce::Component
{
public:
    RedLed();

    void paint (juce::Graphics&) override;

    float level = 0.0f;
};
