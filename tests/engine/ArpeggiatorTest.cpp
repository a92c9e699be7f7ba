// The arpeggiator.
#include "EngineAccess.h"

#include <gtest/gtest.h>

namespace
{
// Each value is passed straight to the "arp" parameter as a float and compared with the engine's
// last arpeggiator mode, so the numbers must stay 0, 1 and 2.
enum Arp { off = 0, on = 1, hold = 2 };

// A play head the tests can steer. With hasPosition false it returns an empty position, and with
// bpm unset it returns a position without a tempo. StepLengths expects both of these to fall back
// to 120 BPM.
struct TempoHead final : juce::AudioPlayHead
{
    std::optional<double> bpm;
    bool hasPosition = true;

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};
        PositionInfo info;
        if (bpm)
            info.setBpm (*bpm);
        return info;
    }
};

struct ArpFixture
{
    // The parameters are set before prepareToPlay so that preparation sees them. "arpOct" counts
    // extra octaves, so one octave is 0. The default rate 3 is a step of 6000 samples at 120 BPM
    // and 48 kHz.
    explicit ArpFixture (Arp mode, int order = 0, int octaves = 1, int rate = 3, int voiceMode = 1)
    {
        setParameter (p, "arp", (float) mode);
        setParameter (p, "arpMode", (float) order);
        setParameter (p, "arpOct", (float) (octaves - 1));
        setParameter (p, "arpRate", (float) rate);
        setParameter (p, "legato", (float) voiceMode);
        p.prepareToPlay (48000.0, 512);
        // The engine's remembered modes are made equal to the parameters before applySettings
        // runs. Tests that check a mode switch change the parameter afterwards and call
        // arpModeTransition themselves.
        engine.lastArpMode() = mode;
        engine.lastVoiceMode() = voiceMode;
        p.applySettings (p.readSettings(), true);
    }

    // Renders sample by sample and records every arpeggiator note start and
    // stop as (sample, note); -note for stops.
    struct Event
    {
        // sample is the fixture's running count `now`, not an offset within a block. note is
        // negative for a stop.
        int sample, note;
        bool operator== (const Event&) const = default;
    };

    // Renders one sample at a time and compares arpNote before and after each sample; -1 means no
    // note. A change from one note straight to another records the stop before the start, both at
    // the same sample. `now` keeps counting across calls, so after run(100) a key pressed next
    // starts at sample 100.
    std::vector<Event> run (int samples)
    {
        std::vector<Event> events;
        // A one-sample scratch buffer; the audio written to it is thrown away.
        float out[1] {};
        for (int j = 0; j < samples; ++j, ++now)
        {
            const int before = engine.arpNote();
            p.renderVoice (out, 0, 1);
            const int after = engine.arpNote();
            if (before >= 0 && after != before)
                events.push_back ({ now, -before });
            if (after >= 0 && after != before)
                events.push_back ({ now, after });
        }
        return events;
    }

    // Keeps only note starts. The gate closes half-way through each step, so a note that repeats
    // still shows up as a new start. For example, one held key in Up/Down gives 60, 60, 60, 60.
    std::vector<int> notes (int steps, int stepSamples = 6000)
    {
        std::vector<int> played;
        for (const auto& e : run (steps * stepSamples))
            if (e.note > 0)
                played.push_back (e.note);
        return played;
    }

    void keys (std::initializer_list<int> down)
    {
        for (int k : down)
            p.handleKey (k, k > 0 ? true : false);
    }

    // p must stay declared before engine, because engine is built from p and members are
    // constructed in declaration order.
    CorvaneQuilletProcessor p;
    EngineAccess engine { p };
    int now = 0;
};
}

TEST (Arpeggiator, StepTimingAt120BpmSixteenths)
{
    ArpFixture f (on);
    f.run (100);
    f.p.handleKey (60, true);
    // With the key at sample 100 and 6000-sample steps, starts fall at 100, 6100 and 12100. The
    // stops fall between them at 3100 and 9100, which gives the five events checked below.
    const auto events = f.run (13000);
    ASSERT_GE (events.size(), 5u);
    // The first note starts at the key's own sample; the gate is half a step.
    EXPECT_EQ (events[0].sample, 100);
    EXPECT_EQ (events[0].note, 60);
    EXPECT_NEAR (events[1].sample, 3100, 1);
    EXPECT_EQ (events[1].note, -60);
    EXPECT_NEAR (events[2].sample, 6100, 1);
    EXPECT_NEAR (events[3].sample, 9100, 1);
    EXPECT_NEAR (events[4].sample, 12100, 1);
    EXPECT_DOUBLE_EQ (f.p.arpStepSamples(), 6000.0);
}

// The step length is 48000 × 60 / bpm samples per beat, divided by the rate's division. At 120 BPM
// a beat is 24000 samples, so rates 0 to 5 give 24000, 12000, 8000, 6000, 4000 and 3000. At 90 BPM
// a beat is 32000 samples, and a sixteenth is 8000.
TEST (Arpeggiator, StepLengths)
{
    const struct
    {
        int rate;
        std::optional<double> bpm;
        bool hasPosition;
        double samples;
    } cases[] = {
        { 3, 120.0, true, 6000.0 },
        { 0, 120.0, true, 24000.0 },
        { 1, 120.0, true, 12000.0 },
        { 2, 120.0, true, 8000.0 },
        { 4, 120.0, true, 4000.0 },
        { 5, 120.0, true, 3000.0 },
        { 3, 20.0, true, 24000.0 },  // clamped to 30 BPM
        { 3, 400.0, true, 2400.0 },  // clamped to 300 BPM
        { 3, 90.0, true, 8000.0 },
        { 3, std::nullopt, true, 6000.0 }, // no tempo: 120
        { 3, 90.0, false, 6000.0 },        // no position: 120
    };
    for (const auto& c : cases)
    {
        ArpFixture f (on, 0, 1, c.rate);
        TempoHead head;
        head.bpm = c.bpm;
        head.hasPosition = c.hasPosition;
        // head is declared after f, so it is destroyed first. The pointer is cleared at the end of
        // each pass so the processor never keeps it after that.
        f.p.setPlayHead (&head);
        EXPECT_NEAR (f.p.arpStepSamples(), c.samples, 1e-9) << c.rate;
        f.p.setPlayHead (nullptr);
    }
    ArpFixture f (on);
    EXPECT_DOUBLE_EQ (f.p.arpStepSamples(), 6000.0); // no play head at all
}

TEST (Arpeggiator, FractionalStepsKeepTheirAverageLength)
{
    // At 125 BPM a beat is 48000 × 60 / 125 = 23040 samples, and a third of a beat is 7680.
    ArpFixture f (on, 0, 1, 2); // 1/8T at 120 BPM, 48 kHz: 8000 samples
    TempoHead head;
    head.bpm = 125.0; // 7680 samples
    f.p.setPlayHead (&head);
    f.p.handleKey (60, true);
    std::vector<int> starts;
    for (const auto& e : f.run (7680 * 10 + 10))
        if (e.note > 0)
            starts.push_back (e.sample);
    // 76810 samples hold starts at 0, 7680, …, 76800: eleven starts spanning ten steps.
    ASSERT_EQ (starts.size(), 11u);
    EXPECT_NEAR (starts.back() - starts.front(), 76800, 1);
    f.p.setPlayHead (nullptr);
}

// Order 0 is Up, 1 is Down and 2 is Up/Down. Keys are sorted whatever order they were pressed in,
// and each extra octave adds 12. Up/Down does not repeat its end notes. Notes above 127 are held
// at 127: from 100 and 110 over four octaves, 134, 136 and 146 all become 127.
TEST (Arpeggiator, Orders)
{
    const struct
    {
        const char* name;
        int order, octaves;
        std::vector<int> keys;
        std::vector<int> expected;
    } cases[] = {
        { "Up, 2 octaves", 0, 2, { 60, 64, 67 }, { 60, 64, 67, 72, 76, 79, 60, 64 } },
        { "Up, keys pressed out of order", 0, 1, { 67, 60, 64 }, { 60, 64, 67, 60, 64 } },
        { "Down, 2 octaves", 1, 2, { 60, 64, 67 }, { 79, 76, 72, 67, 64, 60, 79, 76 } },
        { "Up/Down, 1 octave", 2, 1, { 60, 64, 67 }, { 60, 64, 67, 64, 60, 64, 67, 64, 60 } },
        { "Up/Down, 2 octaves", 2, 2, { 60, 67 }, { 60, 67, 72, 79, 72, 67, 60, 67 } },
        { "Up/Down, one note", 2, 1, { 60 }, { 60, 60, 60, 60 } },
        { "Up, 4 octaves", 0, 4, { 60 }, { 60, 72, 84, 96, 60 } },
        { "Down, 3 octaves", 1, 3, { 50, 55 }, { 79, 74, 67, 62, 55, 50, 79 } },
        { "Up, clamped at 127", 0, 2, { 120 }, { 120, 127, 120, 127 } },
        { "Up, 4 octaves from 100", 0, 4, { 100, 110 }, { 100, 110, 112, 122, 124, 127, 127, 127, 100 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ArpFixture f (on, c.order, c.octaves);
        for (int k : c.keys)
            f.p.handleKey (k, true);
        // Renders exactly one step per expected note. The keys go down before any rendering, so
        // the first note starts at sample 0.
        EXPECT_EQ (f.notes ((int) c.expected.size()), c.expected);
    }
}

TEST (Arpeggiator, RandomOrder)
{
    ArpFixture f (on, 3, 2);
    for (int k : { 60, 64, 67 })
        f.p.handleKey (k, true);
    const int pattern[] = { 60, 64, 67, 72, 76, 79 };

    // The expected sequence is a linear congruential generator seeded with 7. Bits 8 and up of the
    // state, taken modulo 6, pick from the six pattern notes (three keys over two octaves).
    std::uint32_t state = 7; // never reset after construction
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i)
    {
        state = state * 1664525u + 1013904223u;
        expected.push_back (pattern[(state >> 8) % 6u]);
    }
    EXPECT_EQ (f.notes (12), expected);
    EXPECT_EQ (f.engine.arpRandomState(), state);

    // Preparing again must not reseed the generator.
    f.p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (f.engine.arpRandomState(), state);
}

TEST (Arpeggiator, KeyAddedMidPatternUsesTheStoredIndex)
{
    ArpFixture f (on);
    for (int k : { 60, 64, 67 })
        f.p.handleKey (k, true);
    EXPECT_EQ (f.notes (2), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (f.engine.arpIndex(), 1);
    // The stored index still points at position 1. The next step goes to position 2, which is now
    // 64, so 62 first plays only after the list wraps round.
    f.p.handleKey (62, true); // C D E G: index 2 is now E
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 60, 62, 64, 67 }));
    EXPECT_EQ (f.notes (3), (std::vector<int> { 64, 67, 60 }));
}

TEST (Arpeggiator, OnReleasingKeysRemovesThemButTheSoundingNoteEndsOnTime)
{
    ArpFixture f (on);
    f.p.handleKey (60, true);
    f.run (1000);
    EXPECT_EQ (f.engine.arpNote(), 60);
    // The key leaves the note list at once, but the sounding note keeps its gate until half-way
    // through the step, at 3000. After that the arpeggiator has nothing to play, so its phase
    // stays at 1.0 and no new note starts.
    f.p.handleKey (60, false);
    EXPECT_TRUE (f.engine.arpNotes().empty());
    EXPECT_EQ (f.engine.arpNote(), 60); // not cut
    const auto events = f.run (6000);
    ASSERT_EQ (events.size(), 1u);
    EXPECT_NEAR (events[0].sample, 3000, 1);
    EXPECT_EQ (f.engine.arpPhase(), 1.0); // waits at the edge
}

TEST (Arpeggiator, HoldLatchesAndANewChordReplacesIt)
{
    ArpFixture f (hold);
    for (int k : { 60, 64, 67 })
        f.p.handleKey (k, true);
    for (int k : { 60, 64, 67 })
        f.p.handleKey (k, false);
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 60, 64, 67 }));
    EXPECT_TRUE (f.engine.arpKeys().empty());
    // When no key is held, a new key replaces the latched notes; a key pressed while another is
    // down joins them.
    f.p.handleKey (62, true);
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 62 }));
    f.p.handleKey (65, true); // joins while D is held
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 62, 65 }));
}

TEST (Arpeggiator, HoldToOnDropsLatchedNotes)
{
    ArpFixture f (hold);
    for (int k : { 60, 64, 67 })
        f.p.handleKey (k, true);
    for (int k : { 60, 64 })
        f.p.handleKey (k, false);
    // Switching from Hold to On keeps only the notes whose keys are still down. Here 67 stays, and
    // when every key is up the list empties. The transition also records the new mode.
    setParameter (f.p, "arp", on);
    f.engine.arpModeTransition();
    EXPECT_EQ (f.engine.arpNotes(), std::vector<int> { 67 });

    ArpFixture g (hold);
    for (int k : { 60, 64, 67 })
        g.p.handleKey (k, true);
    for (int k : { 60, 64, 67 })
        g.p.handleKey (k, false);
    setParameter (g.p, "arp", on);
    g.engine.arpModeTransition();
    EXPECT_TRUE (g.engine.arpNotes().empty());
    EXPECT_EQ (g.engine.lastArpMode(), on);
}

TEST (Arpeggiator, OnToHoldKeepsEverything)
{
    ArpFixture f (on);
    for (int k : { 60, 64 })
        f.p.handleKey (k, true);
    f.run (100);
    setParameter (f.p, "arp", hold);
    f.engine.arpModeTransition();
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (f.engine.arpNote(), 60);
}

TEST (Arpeggiator, SwitchingOnTakesTheHeldKeys)
{
    ArpFixture f (off);
    f.p.handleKey (64, true);
    f.p.handleKey (60, true);
    EXPECT_TRUE (f.engine.voice (0).gate);
    // The held voice is released and the held keys move into the arpeggiator, sorted. The phase is
    // set to 1.0, the same edge a finished step waits at, so the first step starts on the next
    // rendered sample.
    setParameter (f.p, "arp", on);
    f.engine.arpModeTransition();
    EXPECT_FALSE (f.engine.voice (0).gate); // released
    EXPECT_EQ (f.engine.arpNotes(), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (f.engine.arpKeys(), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (f.engine.arpPhase(), 1.0);
    EXPECT_EQ (f.notes (2), (std::vector<int> { 60, 64 }));
}

TEST (Arpeggiator, SwitchingOffWhileKeysAreHeld)
{
    ArpFixture f (on);
    f.p.handleKey (64, true);
    f.p.handleKey (60, true);
    f.run (1000);
    EXPECT_EQ (f.engine.arpNote(), 60);
    setParameter (f.p, "arp", off);
    f.engine.arpModeTransition();
    EXPECT_EQ (f.engine.arpNote(), -1);
    EXPECT_TRUE (f.engine.arpNotes().empty());
    // The held keys sound as ordinary notes, newest on top (Legato).
    auto& v = f.engine.voice (0);
    EXPECT_TRUE (v.gate);
    EXPECT_EQ (v.targetPitch, 60.0f);
    ASSERT_EQ (v.noteStack.size, 2);
    EXPECT_EQ (v.noteStack.notes[0], 64);
    EXPECT_EQ (v.noteStack.notes[1], 60);
    f.p.handleKey (60, false);
    EXPECT_EQ (v.targetPitch, 64.0f);
}

TEST (Arpeggiator, PolyModeArpeggiatesThroughTheVoices)
{
    // Voice mode 2 is poly. Successive steps go to successive voices, so the first two notes land
    // on voices 0 and 1.
    ArpFixture f (on, 0, 1, 3, 2);
    for (int k : { 60, 64 })
        f.p.handleKey (k, true);
    EXPECT_EQ (f.notes (3), (std::vector<int> { 60, 64, 60 }));
    EXPECT_EQ (f.engine.voiceNote()[0], 60);
    EXPECT_EQ (f.engine.voiceNote()[1], 64);
}

TEST (Arpeggiator, AKeyAtTheVeryEndOfABlockStartsAtTheNextBlock)
{
    ArpFixture f (on);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    // The note-on lands at the end of the block, so the key is taken but nothing sounds yet. A
    // one-sample block is then enough to start the note.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 700); // clamped to 512
    f.p.processBlock (buffer, midi);
    EXPECT_EQ (f.engine.arpNote(), -1);
    EXPECT_EQ (f.engine.arpNotes(), std::vector<int> { 60 });
    juce::AudioBuffer<float> one (2, 1);
    juce::MidiBuffer none;
    f.p.processBlock (one, none);
    EXPECT_EQ (f.engine.arpNote(), 60);
}

TEST (Arpeggiator, ResetByVoiceModeChangeAndAllNotesOff)
{
    ArpFixture f (on);
    f.p.handleKey (60, true);
    f.run (100);
    // Changing the voice mode clears every arpeggiator list and the held keys, and sets the phase
    // to 0.
    setParameter (f.p, "legato", 2);
    f.engine.voiceModeTransition();
    EXPECT_TRUE (f.engine.arpNotes().empty());
    EXPECT_EQ (f.engine.arpNote(), -1);
    EXPECT_EQ (f.engine.arpPhase(), 0.0);
    EXPECT_TRUE (f.engine.heldKeys().empty());

    f.p.handleKey (62, true);
    f.run (100);
    // All notes off also resets the step index to -1 and the direction to 1.
    f.engine.handleMidi (juce::MidiMessage::allNotesOff (1));
    EXPECT_TRUE (f.engine.arpNotes().empty());
    EXPECT_TRUE (f.engine.arpKeys().empty());
    EXPECT_EQ (f.engine.arpIndex(), -1);
    EXPECT_EQ (f.engine.arpDirection(), 1);
}
