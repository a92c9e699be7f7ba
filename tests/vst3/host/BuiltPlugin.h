/*
 * Helpers shared by the built-bundle tests. loadBuiltPlugin and parameterNamed record failures
 * through gtest but still return, so callers must check for null. componentState and
 * restoreComponentState unwrap and rewrap the component's XML state, which sits base64-encoded
 * under an IComponent element inside the host's state block. play renders a list of timed MIDI
 * events in fixed-size blocks and records the output together with its peak and finiteness.
 */
#pragma once

// The built bundle, loaded through JUCE's VST3 hosting for a test.
#include "PluginHost.h"

#include <gtest/gtest.h>

#include <cmath>

inline std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (double rate = 48000.0, int block = 512)
{
    juce::String error;
    auto plugin = cq74::loadPlugin (juce::File (CQ74_BUNDLE), rate, block, error);
    // EXPECT rather than ASSERT: the failure is recorded, but a null plugin is still returned for
    // the caller to check.
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

inline juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    // Searches only visible parameters, by names of up to 64 characters; the first match wins.
    for (auto* p : cq74::visibleParameters (plugin))
        if (p->getName (64) == name)
            return p;
    ADD_FAILURE() << "no parameter " << name;
    return nullptr;
}

// The component's own state block, as the wrapper stores it inside the host's state.
inline std::unique_ptr<juce::XmlElement> componentState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    const auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    // Null when the host state is not a readable XML block.
    if (wrapper == nullptr)
        return nullptr;

    juce::MemoryBlock component;
    component.fromBase64Encoding (wrapper->getChildElementAllSubText ("IComponent", {}));
    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

// Hands `component` to the plug-in as a host restoring a project does: inside
// the host's own state, in place of the component's block.
inline void restoreComponentState (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& component)
{
    juce::MemoryBlock hostState;
    // The host's current state serves as the template, so everything except the component block is
    // restored as it was.
    plugin.getStateInformation (hostState);
    auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    ASSERT_NE (wrapper, nullptr);
    auto* slot = wrapper->getChildByName ("IComponent");
    ASSERT_NE (slot, nullptr);
    // Removes the old base64 text rather than appending to it, so the slot holds only the new
    // block.
    slot->deleteAllTextElements();
    slot->addTextElement (component.toBase64Encoding());

    juce::MemoryBlock restored;
    juce::AudioProcessor::copyXmlToBinary (*wrapper, restored);
    plugin.setStateInformation (restored.getData(), (int) restored.getSize());
}

struct Rendered
{
    juce::AudioBuffer<float> audio;
    bool finite = true;
    float peak = 0.0f;
};

// Plays `events` (sample position, message) for `total` samples in blocks.
inline Rendered play (juce::AudioPluginInstance& plugin, const std::vector<std::pair<int, juce::MidiMessage>>& events,
               int total, int block, int channels = 2)
{
    Rendered r;
    r.audio.setSize (channels, total);
    juce::AudioBuffer<float> buffer (channels, block);
    for (int start = 0; start < total; start += block)
    {
        // The last block may be shorter: e.g. total 1000 with block 512 plays 512 samples, then
        // 488.
        const int n = std::min (block, total - start);
        // avoidReallocating is true, so shrinking for the last block keeps the existing
        // allocation.
        buffer.setSize (channels, n, false, false, true);
        buffer.clear();
        juce::MidiBuffer midi;
        for (const auto& [at, message] : events)
            if (at >= start && at < start + n)
                midi.addEvent (message, at - start);
        plugin.processBlock (buffer, midi);
        for (int c = 0; c < channels; ++c)
        {
            r.audio.copyFrom (c, start, buffer, c, 0, n);
            for (int i = 0; i < n; ++i)
            {
                const float x = buffer.getSample (c, i);
                // Once a non-finite sample appears, finite stays false for the rest of the render.
                r.finite = r.finite && std::isfinite (x);
                r.peak = std::max (r.peak, std::abs (x));
            }
        }
    }
    return r;
}
