#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A row of five red lamps showing, and setting, the octave transpose.
class TransposeLeds : public juce::Component
{
public:
    explicit TransposeLeds (juce::RangedAudioParameter& parameter);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    int index = 2;
    juce::ParameterAttachment attachment;
};
