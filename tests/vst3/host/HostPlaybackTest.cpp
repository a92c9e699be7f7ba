// The built bundle plays through JUCE's VST3 hosting: audible, stereo, finite
// audio, and no crash whatever the host throws at it.
#include "BuiltPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Maps a choice index onto the normalised range as index / (choices - 1), so index 1 of 3 gives
// 0.5 and index 2 of 3 gives 1.0. It does nothing when no parameter has that name, and choices
// must be at least 2 because the divisor is choices - 1.
void setChoice (juce::AudioPluginInstance& plugin, const juce::String& name, int index, int choices)
{
    if (auto* p = parameterNamed (plugin, name))
        p->setValueNotifyingHost ((float) index / (float) (choices - 1));
}

// Converts each time in seconds to a sample position by truncating seconds * rate, so at 48000 Hz
// the event at 0.2 s lands on sample 9600. The phrase has overlapping notes, a pitch wheel above
// centre and a full mod wheel, and it ends with a note-off at 0.9 s.
std::vector<std::pair<int, juce::MidiMessage>> phrase (double rate)
{
    const auto at = [rate] (double seconds) { return (int) (seconds * rate); };
    return {
        { at (0.0), juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100) },
        { at (0.2), juce::MidiMessage::noteOn (1, 55, (juce::uint8) 100) },
        { at (0.3), juce::MidiMessage::noteOff (1, 48) },
        { at (0.4), juce::MidiMessage::pitchWheel (1, 12000) },
        { at (0.5), juce::MidiMessage::controllerEvent (1, 1, 127) },
        { at (0.6), juce::MidiMessage::noteOn (1, 60, (juce::uint8) 127) },
        { at (0.7), juce::MidiMessage::noteOff (1, 55) },
        { at (0.9), juce::MidiMessage::noteOff (1, 60) },
    };
}

// Measures RMS over every sample of one channel, so silence in the tail pulls the level down.
double rms (const juce::AudioBuffer<float>& b, int channel)
{
    return b.getRMSLevel (channel, 0, b.getNumSamples());
}
}

// Renders one second (48000 samples) at 48 kHz in 512-sample blocks. Each channel must reach an
// RMS above 0.03, and the peak must lie between 0.1 and 1.0.
TEST (HostedPlayback, APhraseIsAudibleStereoAndFinite)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 512);
    const auto r = play (*plugin, phrase (48000.0), 48000, 512);
    EXPECT_TRUE (r.finite);
    EXPECT_LE (r.peak, 1.0f);
    EXPECT_GT (r.peak, 0.1f);
    EXPECT_GT (rms (r.audio, 0), 0.03);
    EXPECT_GT (rms (r.audio, 1), 0.03);
    plugin->releaseResources();
}

// The mixes are set before prepareToPlay. The render is 96000 samples (2 s), so it also covers the
// tail after the last note-off at 0.9 s. The summed absolute difference between left and right
// must exceed 10, which over 96000 samples is an average gap of about 0.0001 per sample.
TEST (HostedPlayback, ReverbAndDelayMakeTheChannelsDiffer)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    if (auto* p = parameterNamed (*plugin, "Delay Mix"))
        p->setValueNotifyingHost (0.6f);
    if (auto* p = parameterNamed (*plugin, "Reverb Mix"))
        p->setValueNotifyingHost (0.5f);
    plugin->prepareToPlay (48000.0, 512);
    const auto r = play (*plugin, phrase (48000.0), 96000, 512);
    EXPECT_TRUE (r.finite);
    EXPECT_LE (r.peak, 1.0f);
    double difference = 0.0;
    for (int i = 0; i < r.audio.getNumSamples(); ++i)
        difference += std::abs (r.audio.getSample (0, i) - r.audio.getSample (1, i));
    EXPECT_GT (difference, 10.0);
}

// Skips prepareToPlay on purpose and renders 4800 samples. Only finiteness and the peak limit are
// checked, not loudness.
TEST (HostedPlayback, ProcessingBeforePrepare)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto r = play (*plugin, phrase (48000.0), 4800, 512);
    EXPECT_TRUE (r.finite);
    EXPECT_LE (r.peak, 1.0f);
}

// Covers 6 rates × 4 block sizes, 24 fresh instances in all. With single-sample blocks the render
// is cut to a quarter second to limit the number of calls. At 48 kHz that is 12000 blocks, and
// only the phrase's first two events fall inside it.
TEST (HostedPlayback, SampleRatesAndBlockSizes)
{
    for (double rate : { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        for (int block : { 1, 13, 256, 8192 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, blocks of " + juce::String (block));
            auto plugin = loadBuiltPlugin (rate, block);
            ASSERT_NE (plugin, nullptr);
            plugin->prepareToPlay (rate, block);
            const auto r = play (*plugin, phrase (rate), (int) (rate * (block == 1 ? 0.25 : 1.0)), block);
            EXPECT_TRUE (r.finite);
            EXPECT_LE (r.peak, 1.0f);
            EXPECT_GT (r.peak, 0.05f);
            plugin->releaseResources();
        }
    }
}

// Requires exactly one output bus and replaces its layout with mono. play then gets a trailing 1,
// matching the single output channel.
TEST (HostedPlayback, MonoBus)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    auto layout = plugin->getBusesLayout();
    ASSERT_EQ (layout.outputBuses.size(), 1);
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::mono();
    ASSERT_TRUE (plugin->setBusesLayout (layout));
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 1);
    plugin->prepareToPlay (48000.0, 512);
    const auto r = play (*plugin, phrase (48000.0), 48000, 512, 1);
    EXPECT_TRUE (r.finite);
    EXPECT_GT (r.peak, 0.05f);
}

// The fixed seed makes the random MIDI the same on every run. Over 400 blocks of 300 samples
// (about 2.7 s at 44100 Hz), the voice mode changes at block 150 and the arpeggiator setting at
// block 300, so parameter changes land in the middle of the junk stream.
TEST (HostedPlayback, RandomMidiBytesWithWildTimestamps)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    setChoice (*plugin, "Arp", 1, 3);
    plugin->prepareToPlay (44100.0, 300);
    juce::Random random (1974);
    juce::AudioBuffer<float> buffer (2, 300);
    bool finite = true;
    float peak = 0.0f;

    for (int block = 0; block < 400; ++block)
    {
        if (block == 150)
            setChoice (*plugin, "Voice Mode", 2, 3);
        if (block == 300)
            setChoice (*plugin, "Arp", 2, 3);

        juce::MidiBuffer midi;
        for (int e = 0; e < 16; ++e)
        {
            juce::uint8 bytes[3];
            for (auto& b : bytes)
                b = (juce::uint8) random.nextInt (256);
            if (e % 2 == 0)
                bytes[0] = (juce::uint8) (0x80 | bytes[0]); // mostly status bytes
            // Positions range from -100000 up to 99999, so nearly every event falls outside the
            // 300-sample block.
            const int position = random.nextInt (juce::Range<int> (-100000, 100000));
            midi.addEvent (bytes, 1 + random.nextInt (3), position);
        }
        // Clearing before each call means the peak and finiteness checks see only what the plug-in
        // writes.
        buffer.clear();
        plugin->processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 300; ++i)
            {
                finite = finite && std::isfinite (buffer.getSample (c, i));
                peak = std::max (peak, std::abs (buffer.getSample (c, i)));
            }
    }
    EXPECT_TRUE (finite);
    EXPECT_LE (peak, 1.0f);
}

TEST (HostedPlayback, ThePlayHeadTempoReachesTheArpeggiator)
{
    // Arpeggiator on, 1/16, the shortest envelope decay: count the notes of a
    // held key over two seconds at two tempi.
    const auto notesAt = [] (double bpm)
    {
        // Returning -1 when loading fails makes every count comparison below fail instead of
        // crashing.
        auto plugin = loadBuiltPlugin();
        if (plugin == nullptr)
            return -1;
        setChoice (*plugin, "Arp", 1, 3);
        if (auto* p = parameterNamed (*plugin, "ENV 1 Decay"))
            p->setValueNotifyingHost (0.0f);
        cq74::FixedTempoPlayHead head (bpm, 48000.0);
        plugin->setPlayHead (&head);
        plugin->prepareToPlay (48000.0, 480);
        const auto r = play (*plugin, { { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) } }, 96000, 480);
        // The play head lives only inside this lambda, so it is detached before it goes out of
        // scope.
        plugin->setPlayHead (nullptr);

        // Onsets: 5 ms windows whose RMS level rises through a third of the loudest.
        constexpr int window = 240;
        float loudest = 0.0f;
        for (int w = 0; w + window <= 96000; w += window)
            loudest = std::max (loudest, r.audio.getRMSLevel (0, w, window));
        int onsets = 0;
        bool loud = false;
        for (int w = 0; w + window <= 96000; w += window)
        {
            const bool now = r.audio.getRMSLevel (0, w, window) > loudest / 3.0f;
            onsets += now && ! loud ? 1 : 0;
            loud = now;
        }
        return onsets;
    };

    // At 60 BPM a quarter lasts 1 s and a sixteenth 250 ms, so 2 s hold 8 notes. At 240 BPM a
    // sixteenth is 62.5 ms, giving 32 notes. At the 120 BPM fallback it is 125 ms, giving 16
    // notes.
    EXPECT_EQ (notesAt (60.0), 8);   // a sixteenth every 250 ms
    EXPECT_EQ (notesAt (240.0), 32); // every 62.5 ms

    // A tempo that is not a number counts as none: 120 BPM.
    for (const double wild : { std::nan (""), HUGE_VAL, -HUGE_VAL })
        EXPECT_EQ (notesAt (wild), 16) << wild;
}
