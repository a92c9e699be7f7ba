#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace cq74
{
// Loads the VST3 or LV2 bundle at `bundle` (told apart by its extension)
// through JUCE's hosting of that format and prepares it.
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

// A play head that reports a fixed tempo in 4/4, playing, at a position the
// host advances block by block. JUCE's VST3 hosting passes its tempo to the
// plug-in in the process context.
class FixedTempoPlayHead final : public juce::AudioPlayHead
{
public:
    explicit FixedTempoPlayHead (double bpmToReport, double rate) : bpm (bpmToReport), sampleRate (rate) {}

    void advance (int samples) noexcept { position += samples; }

    juce::Optional<PositionInfo> getPosition() const override;

private:
    double bpm, sampleRate;
    juce::int64 position = 0;
};
}
