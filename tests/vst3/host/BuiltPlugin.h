#pragma once

// The built bundle, loaded through JUCE's VST3 hosting for a test.
#include "PluginHost.h"

#include <gtest/gtest.h>

inline std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (double rate = 48000.0, int block = 512)
{
    juce::String error;
    auto plugin = cq74::loadPlugin (juce::File (CQ74_BUNDLE), rate, block, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

inline juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* p : cq74::visibleParameters (plugin))
        if (p->getName (64) == name)
            return p;
    ADD_FAILURE() << "no parameter " << name;
    return nullptr;
}
