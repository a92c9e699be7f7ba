#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace cq74
{
// Loads the VST3 bundle at `bundle` through JUCE's VST3 hosting and prepares it.
// On failure returns null and describes why in `error`.
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle,
                                                       double sampleRate,
                                                       int blockSize,
                                                       juce::String& error);

// The wrapper adds emulation parameters for every MIDI controller on every
// channel; they are not the plug-in's own.
bool isMidiControllerEmulation (const juce::AudioProcessorParameter& parameter);

// The parameters a host shows for the plug-in: its own, plus the wrapper's
// bypass and program parameters, without the MIDI controller emulation.
juce::Array<juce::AudioProcessorParameter*> visibleParameters (juce::AudioPluginInstance& plugin);
}
