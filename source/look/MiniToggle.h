#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A slide switch with two or more positions, bound to a parameter.
class MiniToggle : public juce::Component
{
public:
    MiniToggle (juce::RangedAudioParameter& parameter, int positions);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    const int positions;
    int index = 0;
    juce::ParameterAttachment attachment;

private:
    int positionAt (int x) const;
    void select (int position);
};
