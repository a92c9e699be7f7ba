/*
 * Test base that owns one processor and registers itself as its listener for its whole lifetime,
 * counting parameter changes and gesture begins and ends. Tests call resetCounts right before the
 * step they measure. Reads and writes go through rawParameter and setParameter by ID in plain
 * units. values snapshots every parameter in ParameterIds::all order, for whole-state comparisons.
 */
#pragma once

#include "ParameterAccess.h"

#include <array>

// Reads and writes parameters of a processor by ID in plain units, and counts
// what the host would be told.
struct ProcessorFixture : juce::AudioProcessorListener
{
    CorvaneQuilletProcessor processor;
    int parameterChanges = 0, gesturesBegun = 0, gesturesEnded = 0;

    ProcessorFixture() { processor.addListener (this); }
    ~ProcessorFixture() override { processor.removeListener (this); }

    float value (const char* id) { return rawParameter (processor, id); }
    void set (const char* id, float plain) { setParameter (processor, id, plain); }

    std::array<float, ParameterIds::count> values()
    {
        std::array<float, ParameterIds::count> v {};
        for (int i = 0; i < ParameterIds::count; ++i)
            v[(size_t) i] = value (ParameterIds::all[i]);
        return v;
    }

    void resetCounts() { parameterChanges = gesturesBegun = gesturesEnded = 0; }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }
    // Processor changes other than parameter values are not counted.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gesturesBegun; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gesturesEnded; }
};
