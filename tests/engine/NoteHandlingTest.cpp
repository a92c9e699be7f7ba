// Voice allocation and note handling, as tables of key events
// against expected voice states.
#include "EngineAccess.h"

#include <gtest/gtest.h>

namespace
{
// The values are the choices of the "legato" parameter. Fixture writes them both as the parameter
// and as lastVoiceMode, and the transition tests expect 2 after switching to poly.
enum Mode { mono = 0, legato = 1, poly = 2 };

struct Fixture
{
    // Parameters are set before prepareToPlay at 48 kHz. lastVoiceMode is then seeded with the
    // chosen mode before the settings are applied, so the voices start in that mode without an
    // explicit voiceModeTransition call.
    explicit Fixture (Mode mode, bool vcaOn = false)
    {
        setParameter (p, "legato", (float) mode);
        setParameter (p, "vca", vcaOn ? 1.0f : 0.0f);
        // Zero glide makes pitch match targetPitch at once, which lets the tables compare exact
        // note numbers.
        setParameter (p, "glide", 0.0f);
        p.prepareToPlay (48000.0, 512);
        engine.lastVoiceMode() = mode;
        p.applySettings (p.readSettings(), true);
    }

    // Renders into a throwaway buffer only to let envelopes, LFOs and releases advance. For
    // example, 4800 samples is 100 ms at 48 kHz.
    void render (int samples)
    {
        std::vector<float> out ((size_t) samples, 0.0f);
        p.renderVoices (out.data(), 0, samples);
    }

    // "+60" presses 60, "-60" releases it, "r480" renders 480 samples.
    void play (std::initializer_list<const char*> events)
    {
        // Events run in order. An event whose first character is not '+', '-' or 'r' is skipped.
        for (juce::String e : events)
        {
            if (e.startsWithChar ('+'))
                p.handleKey (e.substring (1).getIntValue(), true);
            else if (e.startsWithChar ('-'))
                p.handleKey (e.substring (1).getIntValue(), false);
            else if (e.startsWithChar ('r'))
                render (e.substring (1).getIntValue());
        }
    }

    // Copies the eight voiceNote entries. The tables expect -1 for a voice that has not yet had a
    // note.
    std::vector<int> notes() { return { engine.voiceNote(), engine.voiceNote() + 8 }; }

    std::vector<bool> gates()
    {
        std::vector<bool> g;
        for (auto& v : engine.voices())
            g.push_back (v.gate);
        return g;
    }

    // engine is declared after p, so it binds to a processor that is already constructed; members
    // are initialised in declaration order.
    CorvaneQuilletProcessor p;
    EngineAccess engine { p };
};

struct PolyCase
{
    const char* name;
    bool vcaOn;
    std::initializer_list<const char*> events;
    std::vector<int> expectedNotes;
    std::vector<bool> expectedGates;
};

// Single letters keep the eight-entry gate columns of the tables aligned.
const bool T = true, F = false;
}

TEST (PolyAllocation, Table)
{
    // The r events let envelopes move apart so that released voices differ in level. In the
    // quietest-released row, 65 is released 4200 samples before 62, so it has decayed further and
    // is taken for 70, while 62 keeps gate F.
    const PolyCase cases[] = {
        { "one key takes voice 0", false, { "+60" },
          { 60, -1, -1, -1, -1, -1, -1, -1 }, { T, F, F, F, F, F, F, F } },
        { "eight keys fill the voices in order", false, { "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67" },
          { 60, 61, 62, 63, 64, 65, 66, 67 }, { T, T, T, T, T, T, T, T } },
        { "a ninth key takes the oldest note's voice", false,
          { "+60", "r10", "+61", "+62", "+63", "+64", "+65", "+66", "+67", "r10", "+68" },
          { 68, 61, 62, 63, 64, 65, 66, 67 }, { T, T, T, T, T, T, T, T } },
        { "a tenth key takes the next oldest", false,
          { "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67", "+68", "+69" },
          { 68, 69, 62, 63, 64, 65, 66, 67 }, { T, T, T, T, T, T, T, T } },
        { "release then steal: the released voice, not the oldest", false,
          { "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67", "r2000", "-63", "r200", "+70" },
          { 60, 61, 62, 70, 64, 65, 66, 67 }, { T, T, T, T, T, T, T, T } },
        { "the quietest released voice is taken", false,
          { "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67", "r2000", "-65", "r4000", "-62", "r200", "+70" },
          { 60, 61, 62, 63, 64, 70, 66, 67 }, { T, T, F, T, T, T, T, T } },
        { "a free voice comes before a releasing one", false,
          { "+60", "+61", "r2000", "-60", "r100", "+62" },
          { 60, 61, 62, -1, -1, -1, -1, -1 }, { F, T, T, F, F, F, F, F } },
        { "a repeated note reuses its voice", false, { "+60", "+60" },
          { 60, -1, -1, -1, -1, -1, -1, -1 }, { T, F, F, F, F, F, F, F } },
        { "one release ends a twice-pressed note", false, { "+60", "+60", "-60" },
          { 60, -1, -1, -1, -1, -1, -1, -1 }, { F, F, F, F, F, F, F, F } },
        { "pressing a releasing key again reuses its voice", false, { "+60", "+61", "r1000", "-60", "r100", "+60" },
          { 60, 61, -1, -1, -1, -1, -1, -1 }, { T, T, F, F, F, F, F, F } },
        { "a release of a key nobody holds does nothing", false, { "+60", "-61" },
          { 60, -1, -1, -1, -1, -1, -1, -1 }, { T, F, F, F, F, F, F, F } },
        { "VCA ON: voices that played keep droning, so new notes steal the quietest (all 0: voice 0)", true,
          { "+60", "-60", "+61", "-61", "+62", "-62", "+63", "-63", "+64", "-64", "+65", "-65", "+66", "-66", "+67", "-67",
            "r48000", "+80" },
          { 80, 61, 62, 63, 64, 65, 66, 67 }, { T, F, F, F, F, F, F, F } },
        { "VCA ON: the next new note takes voice 1", true,
          { "+60", "-60", "+61", "-61", "+62", "-62", "+63", "-63", "+64", "-64", "+65", "-65", "+66", "-66", "+67", "-67",
            "r48000", "+80", "+81" },
          { 80, 81, 62, 63, 64, 65, 66, 67 }, { T, T, F, F, F, F, F, F } },
        { "VCA ON: all eight held, the oldest is stolen", true,
          { "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67", "r100", "+68" },
          { 68, 61, 62, 63, 64, 65, 66, 67 }, { T, T, T, T, T, T, T, T } },
    };

    // Each row gets a fresh processor, so no voice, age or held-key state carries over between
    // cases.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Fixture f (poly, c.vcaOn);
        f.play (c.events);
        EXPECT_EQ (f.notes(), c.expectedNotes);
        EXPECT_EQ (f.gates(), c.expectedGates);
    }
}

// After 4800 samples the first note has passed its attack and is in Decay. Pressing the same key
// again must send both envelopes back to Attack, count a second start, and leave a single 60 in
// the note stack.
TEST (PolyAllocation, EveryStartRestartsTheEnvelopesAndCountsAge)
{
    Fixture f (poly);
    f.play ({ "+60", "r4800" });
    auto& v = f.engine.voice (0);
    EXPECT_EQ (v.env1.stage, ovm::Envelope::Decay);
    f.play ({ "+60" });
    EXPECT_EQ (v.env1.stage, ovm::Envelope::Attack);
    EXPECT_EQ (v.env2.stage, ovm::Envelope::Attack);
    EXPECT_EQ (f.engine.noteCounter(), 2);
    EXPECT_EQ (f.engine.voiceAge()[0], 2);
    ASSERT_EQ (v.noteStack.size, 1);
    EXPECT_EQ (v.noteStack.notes[0], 60);
}

TEST (PolyAllocation, AgesCompareAsUnsigned)
{
    Fixture f (poly);
    f.play ({ "+60", "+61", "+62", "+63", "+64", "+65", "+66", "+67" });
    // Voice 3's age wrapped around to a large unsigned value: voice 0 stays the oldest.
    f.engine.voiceAge()[0] = 5;
    // Read as a 32-bit unsigned value, -5 is 4294967291, above 5 and above every other age, so
    // voice 0 still has the smallest age. A signed comparison would pick voice 3 instead.
    f.engine.voiceAge()[3] = -5;
    // The remaining voices get ages 101 to 107, all newer than voice 0.
    for (int v = 1; v < 8; ++v)
        if (v != 3)
            f.engine.voiceAge()[v] = 100 + v;
    f.play ({ "+70" });
    EXPECT_EQ (f.engine.voiceNote()[0], 70);
}

namespace
{
struct MonoStep
{
    const char* event;
    int targetPitch;
    // Compared as an int with the Envelope stage values.
    int envelopeStage; // of both envelopes after the event
    bool gate;
};

struct MonoCase
{
    const char* name;
    Mode mode;
    std::vector<MonoStep> steps;
};

// Stored as ints so the MonoStep rows can hold them.
constexpr int attack = ovm::Envelope::Attack, decay = ovm::Envelope::Decay, release = ovm::Envelope::Release;
}

// Each row gives one key event and the target pitch, the stage of both envelopes and the gate that
// voice 0 must show after it.
TEST (MonoAndLegato, Sequences)
{
    const MonoCase cases[] = {
        { "Legato: hold C, press E, release E, release C", legato,
          { { "+60", 60, attack, T }, { "+64", 64, decay, T }, { "-64", 60, decay, T }, { "-60", 60, release, F } } },
        { "Mono: the same sequence restarts at every press and at the release of E", mono,
          { { "+60", 60, attack, T }, { "+64", 64, attack, T }, { "-64", 60, attack, T }, { "-60", 60, release, F } } },
        { "Mono: releasing a key that is not sounding still restarts", mono,
          { { "+60", 60, attack, T }, { "+64", 64, attack, T }, { "-60", 64, attack, T }, { "-64", 64, release, F } } },
        { "Legato: releasing a key that is not sounding keeps the pitch, no restart", legato,
          { { "+60", 60, attack, T }, { "+64", 64, decay, T }, { "-60", 64, decay, T }, { "-64", 64, release, F } } },
        { "Legato: last-note priority with three keys", legato,
          { { "+60", 60, attack, T }, { "+64", 64, decay, T }, { "+67", 67, decay, T }, { "-67", 64, decay, T },
            { "-64", 60, decay, T } } },
        { "Legato: a detached note restarts the envelopes", legato,
          { { "+60", 60, attack, T }, { "-60", 60, release, F }, { "+62", 62, attack, T } } },
        { "Mono: pressing a held key again moves it to the top without duplicating it", mono,
          { { "+60", 60, attack, T }, { "+64", 64, attack, T }, { "+60", 60, attack, T }, { "-60", 64, attack, T },
            { "-64", 64, release, F } } },
        { "Legato: a release of a key never pressed only re-targets", legato,
          { { "+60", 60, attack, T }, { "+64", 64, decay, T }, { "-70", 64, decay, T } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Fixture f (c.mode);
        auto& v = f.engine.voice (0);
        for (const auto& step : c.steps)
        {
            SCOPED_TRACE (step.event);
            // At 48 kHz, 4800 samples is 100 ms. After that, a restarted envelope reads Attack
            // while a continued one reads Decay, which tells a retrigger from a legato change.
            f.play ({ "r4800" }); // long enough for the attack to end
            f.play ({ step.event });
            // targetPitch is a float equal to the MIDI note number when no bend is applied.
            EXPECT_EQ (v.targetPitch, (float) step.targetPitch);
            EXPECT_EQ (v.env1.stage, step.envelopeStage);
            EXPECT_EQ (v.env2.stage, step.envelopeStage);
            EXPECT_EQ (v.gate, step.gate);
        }
        // Only voice 0 is used in the monophonic modes.
        for (int i = 1; i < 8; ++i)
            EXPECT_FALSE (f.engine.voice (i).gate);
    }
}

TEST (MonoAndLegato, GlideEvenOnDetachedNotesButNotOnTheFirst)
{
    Fixture f (mono);
    // The new glide takes effect only after applySettings is called again with the re-read
    // settings.
    setParameter (f.p, "glide", 0.5f);
    f.p.applySettings (f.p.readSettings(), true);
    auto& v = f.engine.voice (0);

    f.play ({ "+60" });
    EXPECT_EQ (v.pitch, 60.0f); // the first note after prepareToPlay does not glide
    // The 60 has been released and has rested for 100 ms before 72 is pressed, so this is a
    // detached note, yet pitch still starts at 60 and glides.
    f.play ({ "r4800", "-60", "r4800", "+72" });
    EXPECT_EQ (v.targetPitch, 72.0f);
    EXPECT_EQ (v.pitch, 60.0f);
    // At 48 kHz, 2400 samples is 50 ms.
    f.play ({ "r2400" }); // 50 ms of a 0.5 s glide: part of the way
    EXPECT_GT (v.pitch, 61.0f);
    EXPECT_LT (v.pitch, 71.0f);
    f.play ({ "r48000" });
    EXPECT_NEAR (v.pitch, 72.0, 2e-3); // nine time constants: 12 x e^-9.2

}

TEST (MonoAndLegato, LongGlidesArriveAtHighRates)
{
    // The slowest glide at the highest rate: 2 s with 768 kHz inside the voice.
    ovm::MonoVoice voice;
    // The voice is prepared at 192 kHz on its own, without a processor. The existing comment puts
    // its internal rate at 768 kHz.
    voice.prepare (192000.0f, 0);
    VoiceSettings s;
    s.glide = 2.0f;
    voice.applySettings (s);
    voice.noteOn (48);
    voice.noteOn (72);

    std::vector<float> out (192000, 0.0f);
    // Eight renders of 192000 samples make 8 s, four times the 2 s glide.
    for (int second = 0; second < 8; ++second)
        voice.render (out.data(), (int) out.size());
    EXPECT_NEAR (voice.pitch, 72.0, 1e-4); // a float pitch would stall more than a semitone short

}

TEST (MonoAndLegato, OnlyVoiceZeroIsRenderedWhateverItsState)
{
    Fixture f (legato);
    std::vector<float> out (64, 0.0f);
    // Voice 0's LFO phase is read before the render so that the test can see it move. Voice 1
    // starts at 0.
    const double before = f.engine.voice (0).lfoPhase;
    f.p.renderVoices (out.data(), 0, 64);
    EXPECT_NE (f.engine.voice (0).lfoPhase, before); // idle voice 0 still advances
    // Voice 1's phase is still exactly 0, showing that renderVoices did not touch it in legato
    // mode.
    EXPECT_EQ (f.engine.voice (1).lfoPhase, 0.0f);
}

TEST (NoteHandling, MidiMessages)
{
    Fixture f (legato);
    // The expected bend is (wheel - 8192)·2/8192 semitones whatever the channel: 0 gives -2, 4096
    // gives -1, and 16383 gives just under +2.
    struct
    {
        juce::MidiMessage message;
        float bend;
    } bends[] = {
        { juce::MidiMessage::pitchWheel (1, 0), -2.0f },
        { juce::MidiMessage::pitchWheel (1, 8192), 0.0f },
        { juce::MidiMessage::pitchWheel (16, 16383), 8191.0f * 2.0f / 8192.0f },
        { juce::MidiMessage::pitchWheel (3, 4096), -1.0f },
    };
    for (const auto& b : bends)
    {
        f.engine.handleMidi (b.message);
        EXPECT_EQ (f.engine.pitchBend(), b.bend);
        for (auto& v : f.engine.voices())
            EXPECT_EQ (v.settings.bendSemitones, b.bend); // the snapshot carries it into every voice
    }

    // Controller 1 with value 64 sets every voice's modWheel to 64/127, here sent on channel 5.
    f.engine.handleMidi (juce::MidiMessage::controllerEvent (5, 1, 64));
    for (auto& v : f.engine.voices())
        EXPECT_FLOAT_EQ (v.modWheel, 64.0f / 127.0f);

    // Velocity 0 is a release; any channel plays.
    f.engine.handleMidi (juce::MidiMessage::noteOn (9, 60, (juce::uint8) 1));
    EXPECT_TRUE (f.engine.voice (0).gate);
    f.engine.handleMidi (juce::MidiMessage::noteOn (2, 60, (juce::uint8) 0));
    EXPECT_FALSE (f.engine.voice (0).gate);

    // Other messages are ignored.
    f.engine.handleMidi (juce::MidiMessage::noteOn (1, 62, (juce::uint8) 100));
    // Holding the sustain pedal does not hold the note, so the noteOff below still closes the
    // gate.
    f.engine.handleMidi (juce::MidiMessage::controllerEvent (1, 64, 127)); // sustain pedal
    f.engine.handleMidi (juce::MidiMessage::programChange (1, 5));
    f.engine.handleMidi (juce::MidiMessage::channelPressureChange (1, 100));
    f.engine.handleMidi (juce::MidiMessage::aftertouchChange (1, 62, 100));
    f.engine.handleMidi (juce::MidiMessage::midiClock());
    EXPECT_TRUE (f.engine.voice (0).gate);
    EXPECT_EQ (f.engine.heldKeys(), std::vector<int> { 62 });
    f.engine.handleMidi (juce::MidiMessage::noteOff (1, 62));
    EXPECT_FALSE (f.engine.voice (0).gate);
}

TEST (NoteHandling, AllNotesOffAndAllSoundOff)
{
    // Controllers 120 and 123 are expected to behave identically.
    for (int controller : { 120, 123 })
    {
        Fixture f (poly);
        f.play ({ "+60", "+64", "+67" });
        // The arpeggiator state is seeded so the test can see the controller clear it.
        f.engine.arpNotes() = { 60 };
        f.engine.arpNote() = 60;
        f.engine.handleMidi (juce::MidiMessage::controllerEvent (1, controller, 0));
        for (auto& v : f.engine.voices())
        {
            EXPECT_FALSE (v.gate);
            EXPECT_NE (v.env1.stage, ovm::Envelope::Attack);
        }
        // Voice 0 held 60 and must now be releasing. The loop above only rules out Attack for the
        // other voices.
        EXPECT_EQ (f.engine.voice (0).env1.stage, ovm::Envelope::Release);
        EXPECT_TRUE (f.engine.heldKeys().empty());
        EXPECT_TRUE (f.engine.arpNotes().empty());
        EXPECT_EQ (f.engine.arpNote(), -1);
        // The voice-to-note map is not cleared, so voice 1 still reports 64.
        EXPECT_EQ (f.engine.voiceNote()[1], 64); // voiceNote and voiceAge stay
    }
}

TEST (NoteHandling, SwitchingMonoToPolyReleasesAndForgets)
{
    Fixture f (mono);
    f.play ({ "+60", "r480" });
    // The parameter change is followed by an explicit voiceModeTransition call, after which
    // lastVoiceMode holds 2.
    setParameter (f.p, "legato", 2);
    f.engine.voiceModeTransition();
    EXPECT_FALSE (f.engine.voice (0).gate);
    EXPECT_EQ (f.engine.voice (0).env1.stage, ovm::Envelope::Release);
    EXPECT_TRUE (f.engine.heldKeys().empty());
    EXPECT_EQ (f.engine.lastVoiceMode(), 2);
    // heldKeys was emptied by the switch, so releasing 60 finds no held key and the gate stays
    // closed.
    f.play ({ "-60" }); // the forgotten key's release changes nothing
    EXPECT_FALSE (f.engine.voice (0).gate);
}

TEST (NoteHandling, SwitchingMonoToLegatoReleasesNothing)
{
    Fixture f (mono);
    f.play ({ "+60", "r480" });
    setParameter (f.p, "legato", 1);
    f.engine.voiceModeTransition();
    EXPECT_TRUE (f.engine.voice (0).gate);
    EXPECT_EQ (f.engine.heldKeys(), std::vector<int> { 60 });
}

TEST (NoteHandling, SwitchingPolyToMonoFreezesVoicesOneToSeven)
{
    Fixture f (poly);
    f.play ({ "+60", "+64", "+67", "r4800" });
    setParameter (f.p, "legato", 0);
    juce::AudioBuffer<float> buffer (2, 480);
    juce::MidiBuffer midi;
    // Here processBlock performs the mode switch itself, without an explicit voiceModeTransition
    // call.
    f.p.processBlock (buffer, midi);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ (f.engine.voice (v).env1.stage, ovm::Envelope::Release) << v;
    // Voice 1's level is sampled after the first block so that the second block can show it
    // unchanged while voice 0 keeps decaying.
    const double frozen = f.engine.voice (1).env1.level;
    EXPECT_GT (frozen, 0.0f);
    f.p.processBlock (buffer, midi);
    EXPECT_EQ (f.engine.voice (1).env1.level, frozen);
    EXPECT_LT (f.engine.voice (0).env1.level, frozen);

    // Back to Poly: they finish their release.
    setParameter (f.p, "legato", 2);
    // At 48 kHz, 200 blocks of 480 samples make 96000 samples, or 2 s.
    for (int i = 0; i < 200; ++i)
        f.p.processBlock (buffer, midi);
    EXPECT_EQ (f.engine.voice (1).env1.stage, ovm::Envelope::Idle);
}
