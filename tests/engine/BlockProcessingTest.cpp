// The block callback, sample accuracy and the effects.
#include "EngineAccess.h"
#include "engine/SoftClip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// sample is an absolute position within the whole render, not within a block.
struct TimedMessage
{
    int sample;
    juce::MidiMessage message;
};

// Renders `total` samples in blocks of `blockSize`, placing each message at its
// absolute sample position.
juce::AudioBuffer<float> renderWithBlocks (CorvaneQuilletProcessor& p, const std::vector<TimedMessage>& messages,
                                           int total, int blockSize, int channels = 2)
{
    // Prepares the processor itself, so each render starts from preparation, with any parameters
    // set beforehand already in place.
    p.prepareToPlay (48000.0, blockSize);
    juce::AudioBuffer<float> result (channels, total);
    juce::AudioBuffer<float> buffer (channels, blockSize);
    for (int start = 0; start < total; start += blockSize)
    {
        const int n = std::min (blockSize, total - start);
        // With avoidReallocating set, the buffer shrinks to the last partial block without
        // reallocating. For example, 20000 samples in blocks of 512 end with a block of 32.
        buffer.setSize (channels, n, false, false, true);
        juce::MidiBuffer midi;
        // Each message falls into exactly one block, at its offset from that block's start. With
        // 512-sample blocks, sample 3001 lands in the block starting at 2560, at offset 441.
        for (const auto& m : messages)
            if (m.sample >= start && m.sample < start + n)
                midi.addEvent (m.message, m.sample - start);
        p.processBlock (buffer, midi);
        for (int c = 0; c < channels; ++c)
            result.copyFrom (c, start, buffer, c, 0, n);
    }
    return result;
}

// Overlapping notes, a pitch bend, the mod wheel, releases and all notes off, placed at uneven
// samples so they fall at different offsets for each block size.
const std::vector<TimedMessage> phrase {
    { 100, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
    { 3001, juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100) },
    { 5003, juce::MidiMessage::pitchWheel (1, 10000) },
    { 7005, juce::MidiMessage::controllerEvent (1, 1, 90) },
    { 9007, juce::MidiMessage::noteOff (1, 60) },
    { 11111, juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100) },
    { 12345, juce::MidiMessage::noteOff (1, 64) },
    { 15000, juce::MidiMessage::noteOff (1, 67) },
    { 17000, juce::MidiMessage::allNotesOff (1) },
};
}

TEST (BlockProcessing, NoteOnAtSample100StartsThere)
{
    CorvaneQuilletProcessor p;
    p.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 100);
    p.processBlock (buffer, midi);
    // Before the event the idle output must be exactly zero, not just quiet.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (buffer.getSample (0, i), 0.0f) << i;
    EXPECT_NE (buffer.getSample (0, 100), 0.0f);
    EXPECT_GT (buffer.getMagnitude (0, 100, 412), 0.01f);
}

// Every block size must give bit-identical output to a single 4096-sample block, with the effects
// and the arpeggiator both on and off. The magnitude check on the reference rules out two silent
// renders matching trivially.
TEST (BlockProcessing, BlockSizeDoesNotChangeTheAudio)
{
    for (bool effects : { false, true })
    {
        for (int arp : { 0, 1 })
        {
            SCOPED_TRACE (juce::String ("effects ") + (effects ? "on" : "off") + ", arp " + juce::String (arp));
            const auto render = [&] (int blockSize)
            {
                CorvaneQuilletProcessor p;
                setParameter (p, "arp", (float) arp);
                setParameter (p, "dlyMix", effects ? 0.5f : 0.0f);
                setParameter (p, "dlyTime", 0.05f);
                setParameter (p, "revMix", effects ? 0.4f : 0.0f);
                setParameter (p, "vibAmt", 0.5f);
                return renderWithBlocks (p, phrase, 20000, blockSize);
            };

            const auto reference = render (4096);
            EXPECT_GT (reference.getMagnitude (0, 0, 20000), 0.05f);
            for (int blockSize : { 1, 17, 64, 512 })
            {
                SCOPED_TRACE (blockSize);
                const auto other = render (blockSize);
                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < 20000; ++i)
                        ASSERT_EQ (other.getSample (c, i), reference.getSample (c, i)) << "channel " << c << ", sample " << i;
            }
        }
    }
}

TEST (BlockProcessing, EventPositionsAreClamped)
{
    // An event past the end plays at the block's end: the note starts in the next block.
    CorvaneQuilletProcessor p;
    p.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    // Sample 1000 lies past the 256-sample block, so the note-on is placed at the block's end.
    // This block stays silent and the next one starts with sound.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 1000);
    p.processBlock (buffer, midi);
    EXPECT_EQ (buffer.getMagnitude (0, 256), 0.0f);
    juce::MidiBuffer none;
    p.processBlock (buffer, none);
    EXPECT_NE (buffer.getSample (0, 0), 0.0f);
}

TEST (BlockProcessing, IdleVoicesAreExactlySilent)
{
    CorvaneQuilletProcessor p;
    p.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    // The note lasts 100 samples; the 1000 blocks that follow cover 512000 samples, about 10.7 s
    // at 48 kHz.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 100);
    p.processBlock (buffer, midi);
    juce::MidiBuffer none;
    // The output's DC blocker rings on for a few seconds, down to where
    // flush-to-zero ends it.
    for (int i = 0; i < 1000; ++i)
        p.processBlock (buffer, none);
    EXPECT_EQ (buffer.getMagnitude (0, 0, 512), 0.0f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 512), 0.0f);
}

TEST (BlockProcessing, MonoBusGetsTheDryVoices)
{
    CorvaneQuilletProcessor mono, stereo;
    for (auto* p : { &mono, &stereo })
    {
        // softClip passes anything up to 0.7 unchanged. The stereo check below confirms the output
        // stays under that, so the clipper cannot account for any difference between the buses.
        setParameter (*p, "volume", 0.3f); // stays below the clipper's knee
        setParameter (*p, "dlyMix", 0.0f);
        setParameter (*p, "revMix", 0.0f);
    }
    const auto m = renderWithBlocks (mono, phrase, 8000, 512, 1);
    const auto s = renderWithBlocks (stereo, phrase, 8000, 512, 2);
    EXPECT_GT (m.getMagnitude (0, 0, 8000), 0.05f);
    EXPECT_LT (s.getMagnitude (0, 0, 8000), 0.7f);
    // The single channel must match the stereo render's left channel sample for sample.
    for (int i = 0; i < 8000; ++i)
        ASSERT_EQ (m.getSample (0, i), s.getSample (0, i)) << i;

    // With effects on, the mono bus still gets the dry voices only.
    CorvaneQuilletProcessor wet;
    setParameter (wet, "volume", 0.3f);
    setParameter (wet, "dlyMix", 1.0f);
    setParameter (wet, "revMix", 1.0f);
    const auto w = renderWithBlocks (wet, phrase, 8000, 512, 1);
    for (int i = 0; i < 8000; ++i)
        ASSERT_EQ (w.getSample (0, i), m.getSample (0, i)) << i;
}

TEST (BlockProcessing, LfoLevelIsPublished)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer none;
    p.processBlock (buffer, none);
    EXPECT_EQ (p.getLfoLevel(), engine.voice (0).lfoValue);
    // After a block, the published level is voice 0's LFO value.
    EXPECT_NE (p.getLfoLevel(), 0.0f);

    // Poly: voice 0 free is not rendered, so the level stops changing.
    setParameter (p, "legato", 2);
    p.processBlock (buffer, none);
    const float level = p.getLfoLevel();
    p.processBlock (buffer, none);
    EXPECT_EQ (p.getLfoLevel(), level);
}

TEST (Effects, SoftClip)
{
    EXPECT_EQ (softClip (0.7f), 0.7f);
    EXPECT_EQ (softClip (-0.7f), -0.7f);
    EXPECT_EQ (softClip (0.3f), 0.3f);
    EXPECT_EQ (softClip (0.0f), 0.0f);
    // 0.7 + 0.3 × tanh(1) ≈ 0.9285. This fits 0.7 + 0.3 × tanh((x − 0.7) / 0.3) above the knee,
    // which has slope 1 at 0.7 and reaches exactly ±1 for very large inputs.
    EXPECT_NEAR (softClip (1.0f), 0.9285, 0.0001);
    EXPECT_NEAR (softClip (-1.0f), -0.9285, 0.0001);
    EXPECT_FLOAT_EQ (softClip (1.0f), 0.7f + 0.3f * std::tanh (1.0f));
    EXPECT_EQ (softClip (1e6f), 1.0f);
    EXPECT_EQ (softClip (-1e6f), -1.0f);
    EXPECT_NEAR (softClip (0.7001f), 0.7001f, 1e-6f); // slope 1 at the knee
}

TEST (Effects, DelayTimeIsClamped)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    float l[1] {}, r[1] {};

    // The delay's own rate is set apart from the lines' length so that both
    // ends of the clamp are reachable with the parameter's range.
    p.prepareToPlay (48000.0, 64);
    engine.delaySampleRate() = 100.0f; // 0.02 s x 100 Hz = 2 samples: held at 4
    setParameter (p, "dlyTime", 0.02f);
    engine.processDelay (l, r, 1);
    EXPECT_EQ (engine.delaySmoothedTime(), 4.0f);

    // 1.5 s at 100000 Hz is 150000 samples, past the lines' length, so the time is held at the
    // line size minus 4.
    p.prepareToPlay (48000.0, 64); // a rate the lines were not sized for: held at L - 4
    engine.delaySampleRate() = 100000.0f;
    setParameter (p, "dlyTime", 1.5f);
    engine.processDelay (l, r, 1);
    EXPECT_EQ (engine.delaySmoothedTime(), (float) (engine.delayLeft().size() - 4));

    // A new time glides with a time constant of 2000 samples.
    p.prepareToPlay (48000.0, 64);
    setParameter (p, "dlyTime", 0.1f);
    engine.processDelay (l, r, 1);
    // The first call after preparation takes 0.1 s × 48000 = 4800 samples at once, with no glide.
    EXPECT_FLOAT_EQ (engine.delaySmoothedTime(), 4800.0f);
    setParameter (p, "dlyTime", 0.2f);
    std::vector<float> zl (2000, 0.0f), zr (2000, 0.0f);
    engine.processDelay (zl.data(), zr.data(), 2000);
    // One time constant of glide from 4800 towards 9600 gives 9600 − 4800 × e⁻¹ ≈ 7834.
    EXPECT_NEAR (engine.delaySmoothedTime(), 9600.0f - 4800.0f * std::exp (-1.0f), 5.0f);
}

TEST (Effects, FeedbackZeroGivesOneEchoOnTheLeftOnly)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);
    setParameter (p, "dlyTime", 0.1f); // 4800 samples
    setParameter (p, "dlyFb", 0.0f);
    setParameter (p, "dlyMix", 1.0f);

    std::vector<float> left (20000, 0.0f), right (20000, 0.0f);
    // An impulse on both channels. With no feedback only one echo returns, on the left, 4800
    // samples later, and nothing comes back on the right.
    left[0] = right[0] = 1.0f;
    engine.processDelay (left.data(), right.data(), 20000);

    EXPECT_FLOAT_EQ (left[0], 0.65f); // the dry signal stays at 0.65 at full mix
    EXPECT_FLOAT_EQ (right[0], 0.65f);
    // The parameter's normalised round trip leaves the time a hair off 4800
    // samples, so the echo may be shared with the next sample by interpolation.
    EXPECT_NEAR (left[4800] + left[4801], 1.0f, 1e-3f); // float read positions near the wrap
    EXPECT_GT (left[4800], 0.99f);
    for (int i = 1; i < 20000; ++i)
    {
        if (i != 4800 && i != 4801)
        {
            ASSERT_EQ (left[(size_t) i], 0.0f) << i;
        }
        ASSERT_EQ (right[(size_t) i], 0.0f) << i;
    }
}

TEST (Effects, FeedbackPingPongs)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);
    setParameter (p, "dlyTime", 0.1f);
    setParameter (p, "dlyFb", 0.9f);
    setParameter (p, "dlyMix", 1.0f);

    std::vector<float> left (15000, 0.0f), right (15000, 0.0f);
    for (int i = 0; i < 200; ++i)
        left[(size_t) i] = right[(size_t) i] = 0.5f; // a short burst: the 3.5 kHz filter keeps most of it
    engine.processDelay (left.data(), right.data(), 15000);

    const auto energy = [] (const std::vector<float>& x, int from, int to)
    { return measure::rms (x.data() + from, (size_t) (to - from)); };
    EXPECT_GT (energy (left, 4800, 5000), 0.3);   // first echo on the left
    EXPECT_LT (energy (right, 4800, 5000), 1e-6);
    // The echoes alternate sides every 4800 samples: left at 4800, right at 9600, left again at
    // 14400. Each is weaker than the one before.
    EXPECT_GT (energy (right, 9600, 9800), 0.1);  // then on the right
    EXPECT_LT (energy (left, 9700, 9800), 1e-3);
    EXPECT_GT (energy (left, 14400, 14600), 0.05); // then on the left again
}

TEST (Effects, DelayMixZeroPassesDryButRecords)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);
    setParameter (p, "dlyMix", 0.0f);
    std::vector<float> left (1000), right (1000);
    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = std::sin (0.01f * (float) i);
        right[i] = 0.5f * left[i];
    }
    const auto inLeft = left, inRight = right;
    engine.processDelay (left.data(), right.data(), 1000);
    EXPECT_EQ (left, inLeft);
    EXPECT_EQ (right, inRight);
    // With right = 0.5 × left, the 0.75 × left stored in the left line is (left + right) / 2.
    EXPECT_FLOAT_EQ (engine.delayLeft()[500], 0.75f * inLeft[500]);
    // The write index starts at 0 after preparation and moves one step for each processed sample.
    EXPECT_EQ (engine.delayWriteIndex(), 1000);
}

TEST (Effects, ReverbBypassAtExactlyOneThousandth)
{
    const auto render = [] (float revMix)
    {
        CorvaneQuilletProcessor p;
        setParameter (p, "revMix", revMix);
        return renderWithBlocks (p, phrase, 6000, 512);
    };
    // A mix of exactly 0.001 must be bit-identical to a mix of 0, while 0.0011 must change the
    // output, so the reverb is bypassed at 0.001 and below.
    const auto dry = render (0.0f);
    const auto atThreshold = render (0.001f);
    const auto above = render (0.0011f);

    bool differs = false;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6000; ++i)
        {
            ASSERT_EQ (atThreshold.getSample (c, i), dry.getSample (c, i));
            differs = differs || ! juce::exactlyEqual (above.getSample (c, i), dry.getSample (c, i));
        }
    EXPECT_TRUE (differs);
}

TEST (Effects, ReverbMakesStereo)
{
    CorvaneQuilletProcessor p;
    setParameter (p, "revMix", 1.0f);
    const auto out = renderWithBlocks (p, phrase, 20000, 512);
    double difference = 0.0;
    // Summed over 20000 samples, the left–right difference must exceed 1 at full reverb mix, so
    // the two channels really do differ.
    for (int i = 0; i < 20000; ++i)
        difference += std::abs (out.getSample (0, i) - out.getSample (1, i));
    EXPECT_GT (difference, 1.0);
}
