/*
 * Checks the processor's fixed answers to the host, its single output bus, which bus layouts it
 * accepts, that parameters survive release and re-prepare, and that processBlock before
 * prepareToPlay gives finite output. Every test builds its own processor. layoutWith assembles a
 * BusesLayout from lists of output and input channel sets.
 */
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Set = juce::AudioChannelSet;

// Inputs default to none because most cases vary only the output.
juce::AudioProcessor::BusesLayout layoutWith (std::vector<Set> outputs, std::vector<Set> inputs = {})
{
    juce::AudioProcessor::BusesLayout layout;
    for (auto& s : outputs)
        layout.outputBuses.add (s);
    for (auto& s : inputs)
        layout.inputBuses.add (s);
    return layout;
}
}

TEST (ProcessorShell, FixedAnswers)
{
    CorvaneQuilletProcessor p;
    EXPECT_EQ (p.getName(), "Corvane Quillet 74");
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_DOUBLE_EQ (p.getTailLengthSeconds(), 10.0);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // This type matches the root tag that the saved-state tests expect in saved blocks.
    EXPECT_EQ (p.apvts.state.getType().toString(), "CorvaneQuillet74");
}

TEST (ProcessorShell, OneStereoOutputNamedOutputAndNoInput)
{
    CorvaneQuilletProcessor p;
    EXPECT_EQ (p.getBusCount (true), 0);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getBus (false, 0)->getCurrentLayout(), Set::stereo());
    EXPECT_TRUE (p.getBus (false, 0)->isEnabledByDefault());
}

TEST (ProcessorShell, BusLayouts)
{
    const struct
    {
        const char* what;
        juce::AudioProcessor::BusesLayout layout;
        bool accepted;
    } cases[] {
        { "stereo", layoutWith ({ Set::stereo() }), true },
        { "mono", layoutWith ({ Set::mono() }), true },
        { "stereo with a stereo input", layoutWith ({ Set::stereo() }, { Set::stereo() }), true },
        { "mono with a 5.1 input", layoutWith ({ Set::mono() }, { Set::create5point1() }), true },
        { "disabled output", layoutWith ({ Set::disabled() }), false },
        { "no output bus", layoutWith ({}), false },
        { "no output bus but an input", layoutWith ({}, { Set::stereo() }), false },
        { "5.1", layoutWith ({ Set::create5point1() }), false },
        { "quadraphonic", layoutWith ({ Set::quadraphonic() }), false },
    };

    CorvaneQuilletProcessor p;
    for (const auto& c : cases)
        EXPECT_EQ (p.isBusesLayoutSupported (c.layout), c.accepted) << c.what;
}

TEST (ProcessorShell, FreshInstanceHoldsDefaultsNotProgramZero)
{
    CorvaneQuilletProcessor p;
    // Fresh values are parameter defaults, not program 0's stored record. Program 0 stores cutoff
    // 0.45, volume 0.34 and voice mode 2, against the defaults 0.6, 0.7 and 1 (Legato).
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("cutoff")->load(), 0.6f);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("volume")->load(), 0.7f);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("legato")->load(), 1.0f);
}

TEST (ProcessorShell, ReleaseResourcesKeepsParametersAndProgram)
{
    CorvaneQuilletProcessor p;
    // Cutoff runs 0..1 with skew 1, so normalised 0.25 reads back as plain 0.25.
    p.apvts.getParameter ("cutoff")->setValueNotifyingHost (0.25f);
    p.prepareToPlay (44100.0, 256);
    p.releaseResources();
    // A different sample rate and block size on the second prepare shows that re-preparing does
    // not reset parameters or the program.
    p.prepareToPlay (96000.0, 64);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("cutoff")->load(), 0.25f);
    EXPECT_EQ (p.getCurrentProgram(), 0);
}

TEST (ProcessorShell, ProcessingBeforePrepareUsesTheConstructorState)
{
    // Before prepareToPlay the constructor's values apply (48 kHz, voices at
    // 192 kHz, empty delay lines): without MIDI the output is silent, a note
    // sounds, and nothing is ever non-finite.
    for (int channels : { 1, 2 })
    {
        for (int blockSize : { 0, 1, 7, 512, 8192 })
        {
            for (bool withNote : { false, true })
            {
                // A new processor for each combination keeps every run at the constructor state.
                CorvaneQuilletProcessor p;
                juce::AudioBuffer<float> buffer (channels, blockSize);
                // Filling the buffer with 0.5 makes the silence check prove that the processor
                // overwrites the buffer rather than leaving input in it.
                for (int c = 0; c < channels; ++c)
                    juce::FloatVectorOperations::fill (buffer.getWritePointer (c), 0.5f, blockSize);

                juce::MidiBuffer midi;
                if (withNote)
                    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
                p.processBlock (buffer, midi);

                for (int c = 0; c < channels; ++c)
                    for (int i = 0; i < blockSize; ++i)
                    {
                        const float x = buffer.getSample (c, i);
                        ASSERT_TRUE (std::isfinite (x));
                        if (! withNote)
                            ASSERT_EQ (x, 0.0f) << channels << " channels, block " << blockSize;
                    }

                // The level check runs only on blocks of 512 samples or more; shorter blocks are
                // checked for finite output alone.
                if (withNote && blockSize >= 512)
                    EXPECT_GT (buffer.getMagnitude (0, 0, blockSize), 0.01f);
            }
        }
    }
}
