/*
 * Builds the processor: a stereo output bus, a parameter tree from createLayout, and per-parameter
 * caches that the engine reads on the audio thread. It declares MIDI in, no MIDI out and a
 * ten-second tail, accepts only mono or stereo output, and hands the host an editor and, through
 * createPluginFilter, new instances.
 */
#include "CorvaneQuilletProcessor.h"

#include "editor/CorvaneQuilletEditor.h"

CorvaneQuilletProcessor::CorvaneQuilletProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "CorvaneQuillet74", createLayout())
{
    // The id list and the Param enum must line up, so that all[i] names the parameter that index i
    // reads.
    static_assert (Param::count == ParameterIds::count);
    for (int i = 0; i < Param::count; ++i)
    {
        rawValues[(size_t) i] = apvts.getRawParameterValue (ParameterIds::all[i]);
        jassert (rawValues[(size_t) i] != nullptr);
        const auto* parameter = apvts.getParameter (ParameterIds::all[i]);
        // The fallback is 0 taken to the normalised range and back, so 0 is clamped into the
        // parameter's range; a range of 1 to 4 gives 1.
        rawFallbacks[(size_t) i] = parameter->convertFrom0to1 (parameter->convertTo0to1 (0.0f));
    }

    // The audio thread only ever adds to these; 128 notes is every MIDI note.
    arpNotes.reserve (128);
    arpKeys.reserve (128);
    heldKeys.reserve (128);
}

const juce::String CorvaneQuilletProcessor::getName() const { return "Corvane Quillet 74"; }
bool CorvaneQuilletProcessor::acceptsMidi() const { return true; }
bool CorvaneQuilletProcessor::producesMidi() const { return false; }
bool CorvaneQuilletProcessor::isMidiEffect() const { return false; }
double CorvaneQuilletProcessor::getTailLengthSeconds() const { return 10.0; }

bool CorvaneQuilletProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // An empty bus list counts as disabled, which matches neither set, so a layout with no output
    // is refused.
    const auto output = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet::disabled()
                                                      : layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::stereo() || output == juce::AudioChannelSet::mono();
}

void CorvaneQuilletProcessor::releaseResources()
{
}

bool CorvaneQuilletProcessor::hasEditor() const { return true; }

juce::AudioProcessorEditor* CorvaneQuilletProcessor::createEditor()
{
    return new CorvaneQuilletEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new CorvaneQuilletProcessor();
}
