#include "CorvaneQuilletProcessor.h"

#include "editor/CorvaneQuilletEditor.h"

CorvaneQuilletProcessor::CorvaneQuilletProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "CorvaneQuillet74", createLayout())
{
}

const juce::String CorvaneQuilletProcessor::getName() const { return "Corvane Quillet 74"; }
bool CorvaneQuilletProcessor::acceptsMidi() const { return true; }
bool CorvaneQuilletProcessor::producesMidi() const { return false; }
bool CorvaneQuilletProcessor::isMidiEffect() const { return false; }
double CorvaneQuilletProcessor::getTailLengthSeconds() const { return 10.0; }

bool CorvaneQuilletProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet::disabled()
                                                      : layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::stereo() || output == juce::AudioChannelSet::mono();
}

void CorvaneQuilletProcessor::prepareToPlay (double, int)
{
}

void CorvaneQuilletProcessor::releaseResources()
{
}

void CorvaneQuilletProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();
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
