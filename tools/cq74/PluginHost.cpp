/*
 * Loads a plug-in bundle through JUCE's VST3 or LV2 hosting, filters its parameter list and
 * supplies a play head with a fixed tempo. loadPlugin picks the format from the extension,
 * instantiates the first description that format finds in the bundle, and reports each failure
 * through the error string. visibleParameters drops every parameter whose name marks it as MIDI
 * controller emulation. FixedTempoPlayHead derives seconds and quarter notes from the sample count
 * the host advances.
 */
#include "PluginHost.h"

namespace cq74
{
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle,
                                                       double sampleRate,
                                                       int blockSize,
                                                       juce::String& error)
{
    if (! bundle.exists())
    {
        error = "no such file: " + bundle.getFullPathName();
        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginFormat> format;
    // Anything without the .lv2 extension is tried as VST3, so a wrong file fails at the scan
    // below with the VST3 format's name in the message.
    if (bundle.hasFileExtension ("lv2"))
        format = std::make_unique<juce::LV2PluginFormat>();
    else
        format = std::make_unique<juce::VST3PluginFormat>();

    juce::OwnedArray<juce::PluginDescription> found;
    format->findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
    {
        error = "not a " + format->getName() + " plug-in: " + bundle.getFullPathName();
        return nullptr;
    }

    // Only the first type found is created. An error the format writes itself is kept, and the
    // generic message fills in only when it left none.
    auto instance = format->createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);
    if (instance == nullptr && error.isEmpty())
        error = "the plug-in could not be created: " + bundle.getFullPathName();
    return instance;
}

bool isMidiControllerEmulation (const juce::AudioProcessorParameter& parameter)
{
    // The match is by name prefix alone, on the name cut to 64 characters.
    return parameter.getName (64).startsWith ("MIDI CC ");
}

juce::Array<juce::AudioProcessorParameter*> visibleParameters (juce::AudioPluginInstance& plugin)
{
    juce::Array<juce::AudioProcessorParameter*> result;
    for (auto* parameter : plugin.getParameters())
        if (! isMidiControllerEmulation (*parameter))
            result.add (parameter);
    return result;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> FixedTempoPlayHead::getPosition() const
{
    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { 4, 4 });
    info.setTimeInSamples (position);
    info.setTimeInSeconds ((double) position / sampleRate);
    // Quarter notes are seconds times beats per second: 96000 samples at 48000 Hz and 120 BPM give
    // 2 s × 2 = 4.0.
    info.setPpqPosition ((double) position / sampleRate * bpm / 60.0);
    info.setIsPlaying (true);
    return info;
}
}
