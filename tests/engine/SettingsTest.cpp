// readSettings, applySettings and prepareToPlay.
#include "EngineAccess.h"

#include <gtest/gtest.h>

namespace
{
// Floats go through the parameters' normalised storage, so allow a rounding step.
void expectField (float a, float b, const char* name) { EXPECT_NEAR (a, b, 1e-6f) << name; }
// Ints and bools have no rounding to allow for, so they must match exactly.
void expectField (int a, int b, const char* name) { EXPECT_EQ (a, b) << name; }
void expectField (bool a, bool b, const char* name) { EXPECT_EQ (a, b) << name; }

// Checks every one of the record's 37 fields through the overloads above, so each field gets the
// tolerance its type needs. The stringised field name goes into any failure message.
void expectSame (const VoiceSettings& a, const VoiceSettings& b)
{
#define CQ74_EXPECT_FIELD(f) expectField (a.f, b.f, #f)
    CQ74_EXPECT_FIELD (vco1Octave); CQ74_EXPECT_FIELD (vco1Detune); CQ74_EXPECT_FIELD (vco1Mod);
    CQ74_EXPECT_FIELD (vco1Width); CQ74_EXPECT_FIELD (vco1ModSource); CQ74_EXPECT_FIELD (vco2Octave);
    CQ74_EXPECT_FIELD (vco2Detune); CQ74_EXPECT_FIELD (vco2Mod); CQ74_EXPECT_FIELD (vco2Width);
    CQ74_EXPECT_FIELD (vco2ModSource); CQ74_EXPECT_FIELD (sync); CQ74_EXPECT_FIELD (vco1Level);
    CQ74_EXPECT_FIELD (vco2Level); CQ74_EXPECT_FIELD (cutoff); CQ74_EXPECT_FIELD (resonance);
    CQ74_EXPECT_FIELD (filterMode); CQ74_EXPECT_FIELD (bandPass); CQ74_EXPECT_FIELD (filterMod);
    CQ74_EXPECT_FIELD (filterModSource); CQ74_EXPECT_FIELD (keyTrack); CQ74_EXPECT_FIELD (attack1);
    CQ74_EXPECT_FIELD (decay1); CQ74_EXPECT_FIELD (sustain1); CQ74_EXPECT_FIELD (attack2);
    CQ74_EXPECT_FIELD (decay2); CQ74_EXPECT_FIELD (sustain2); CQ74_EXPECT_FIELD (lfoRate);
    CQ74_EXPECT_FIELD (vcaOn); CQ74_EXPECT_FIELD (glide); CQ74_EXPECT_FIELD (tune);
    CQ74_EXPECT_FIELD (volume); CQ74_EXPECT_FIELD (drift); CQ74_EXPECT_FIELD (transposeOctaves);
    CQ74_EXPECT_FIELD (retrigger); CQ74_EXPECT_FIELD (vibratoRate); CQ74_EXPECT_FIELD (vibratoDepth);
    CQ74_EXPECT_FIELD (bendSemitones);
#undef CQ74_EXPECT_FIELD
}
}

// The size check is only a lower bound: 32 four-byte numbers plus 5 one-byte bools make 133 bytes,
// and padding may add more. The defaults are spot checks on a value-initialised record.
TEST (Settings, RecordHas37Fields)
{
    // 29 floats, 3 ints and 5 bools, 32-bit numbers and plain booleans.
    static_assert (sizeof (VoiceSettings) >= 32 * 4 + 5);
    VoiceSettings s;
    EXPECT_EQ (s.vco1Level, -0.8f);
    EXPECT_EQ (s.keyTrack, 0.5f);
    EXPECT_EQ (s.lfoRate, 4.0f);
    EXPECT_FALSE (s.retrigger);
}

// A fresh processor's parameters must read back as a value-initialised VoiceSettings, so the
// parameter defaults and the record's defaults have to agree field by field.
TEST (Settings, DefaultParametersGiveTheDefaultRecord)
{
    CorvaneQuilletProcessor p;
    expectSame (p.readSettings(), VoiceSettings {});
}

// One processor is shared by all rows, so each parameter keeps its last set value, and each row
// reads back only its own field.
TEST (Settings, Conversions)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);

    // Each row pairs a parameter id and the raw value set on it with a pointer to the record
    // member that should change, so one loop can check fields of one type. Some ids are mapped
    // rather than passed through: range and transpose subtract 2 (0 gives -2, 3 gives 1, 4 gives
    // 2), and track halves its value (0, 1, 2 give 0, 0.5, 1).
    const struct
    {
        const char* id;
        float value;
        float VoiceSettings::* field;
        float expected;
    } floats[] = {
        { "range1", 0, &VoiceSettings::vco1Octave, -2 },
        { "range1", 1, &VoiceSettings::vco1Octave, -1 },
        { "range1", 3, &VoiceSettings::vco1Octave, 1 },
        { "range2", 0, &VoiceSettings::vco2Octave, -2 },
        { "range2", 3, &VoiceSettings::vco2Octave, 1 },
        { "freq1", -7, &VoiceSettings::vco1Detune, -7 },
        { "freq2", 3.5f, &VoiceSettings::vco2Detune, 3.5f },
        { "mod1", -1, &VoiceSettings::vco1Mod, -1 },
        { "mod2", 0.25f, &VoiceSettings::vco2Mod, 0.25f },
        { "pw1", 0.1f, &VoiceSettings::vco1Width, 0.1f },
        { "pw2", 0.9f, &VoiceSettings::vco2Width, 0.9f },
        { "mix1", 1, &VoiceSettings::vco1Level, 1 },
        { "mix2", -0.5f, &VoiceSettings::vco2Level, -0.5f },
        { "cutoff", 0.25f, &VoiceSettings::cutoff, 0.25f },
        { "res", 1, &VoiceSettings::resonance, 1 },
        { "mode", 0.5f, &VoiceSettings::filterMode, 0.5f },
        { "vcfMod", -1, &VoiceSettings::filterMod, -1 },
        { "track", 0, &VoiceSettings::keyTrack, 0 },
        { "track", 1, &VoiceSettings::keyTrack, 0.5f },
        { "track", 2, &VoiceSettings::keyTrack, 1 },
        { "a1", 10, &VoiceSettings::attack1, 10 },
        { "d1", 0.001f, &VoiceSettings::decay1, 0.001f },
        { "s1", 0, &VoiceSettings::sustain1, 0 },
        { "a2", 2, &VoiceSettings::attack2, 2 },
        { "d2", 1, &VoiceSettings::decay2, 1 },
        { "s2", 1, &VoiceSettings::sustain2, 1 },
        { "lfo", 20, &VoiceSettings::lfoRate, 20 },
        { "glide", 2, &VoiceSettings::glide, 2 },
        { "tune", -1, &VoiceSettings::tune, -1 },
        { "volume", 1, &VoiceSettings::volume, 1 },
        { "drift", 0, &VoiceSettings::drift, 0 },
        { "transpose", 0, &VoiceSettings::transposeOctaves, -2 },
        { "transpose", 4, &VoiceSettings::transposeOctaves, 2 },
        { "vibRate", 10, &VoiceSettings::vibratoRate, 10 },
        { "vibAmt", 1, &VoiceSettings::vibratoDepth, 1 },
    };

    for (const auto& c : floats)
    {
        SCOPED_TRACE (juce::String (c.id) + " = " + juce::String (c.value));
        setParameter (p, c.id, c.value);
        // The field is reached through the member pointer on a fresh readSettings() result. The
        // tolerance allows for the parameters' normalised storage.
        EXPECT_NEAR (p.readSettings().*(c.field), c.expected, 1e-6f);
    }

    // Choice parameters end up as ints. src1 is set to 1 and then back to 0, so the reading must
    // follow the parameter in both directions.
    const struct
    {
        const char* id;
        float value;
        int VoiceSettings::* field;
        int expected;
    } ints[] = {
        { "src1", 1, &VoiceSettings::vco1ModSource, 1 },
        { "src2", 1, &VoiceSettings::vco2ModSource, 1 },
        { "vcfSrc", 1, &VoiceSettings::filterModSource, 1 },
        { "src1", 0, &VoiceSettings::vco1ModSource, 0 },
    };
    for (const auto& c : ints)
    {
        setParameter (p, c.id, c.value);
        EXPECT_EQ (p.readSettings().*(c.field), c.expected) << c.id;
    }

    // legato has three choices but maps onto one bool. Only choice 1 clears retrigger, and both 0
    // and 2 set it.
    const struct
    {
        const char* id;
        float value;
        bool VoiceSettings::* field;
        bool expected;
    } bools[] = {
        { "sync", 1, &VoiceSettings::sync, true },
        { "bp", 1, &VoiceSettings::bandPass, true },
        { "vca", 1, &VoiceSettings::vcaOn, true },
        { "vca", 0, &VoiceSettings::vcaOn, false },
        { "legato", 0, &VoiceSettings::retrigger, true },  // Mono
        { "legato", 1, &VoiceSettings::retrigger, false }, // Legato
        { "legato", 2, &VoiceSettings::retrigger, true },  // Poly
    };
    for (const auto& c : bools)
    {
        setParameter (p, c.id, c.value);
        EXPECT_EQ (p.readSettings().*(c.field), c.expected) << c.id << " = " << c.value;
    }

    // bendSemitones is not a parameter. readSettings copies it from the engine's pitch-bend state,
    // which is written here directly.
    engine.pitchBend() = -1.5f;
    EXPECT_EQ (p.readSettings().bendSemitones, -1.5f);
}

// At 48 kHz the voices run at 192000 internally, four times the host rate. With decay2 = 1 the
// coefficient is 1 - exp(-1 / (tau * R)) with tau = 1/4.6 s and R = 192000, so it must match the
// voice's own derivation.
TEST (Settings, ApplyReachesEveryVoiceWithTheOutputGain)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);

    VoiceSettings s;
    s.cutoff = 0.123f;
    s.decay2 = 1.0f;

    // The output gain depends on the voice mode: 0.9 with legato at 2, and 1.8 with legato at 1.
    setParameter (p, "legato", 2);
    p.applySettings (s, true);
    for (auto& v : engine.voices())
    {
        EXPECT_EQ (v.settings.cutoff, 0.123f);
        EXPECT_EQ (v.outputGain, 0.9f);
        EXPECT_FLOAT_EQ (v.env2.decayCoef, 1.0f - std::exp (-1.0f / (1.0f / 4.6f * 192000.0f)));
    }

    setParameter (p, "legato", 1);
    // Voice 7, the last one, stands for all of them: with false the gain keeps the 0.9 set in the
    // poly mode even though the mode has changed.
    p.applySettings (s, false); // a pitch-bend snapshot leaves the gain alone
    EXPECT_EQ (engine.voice (7).outputGain, 0.9f);
    // Only a call with true picks the new mode's gain up.
    p.applySettings (s, true);
    for (auto& v : engine.voices())
        EXPECT_EQ (v.outputGain, 1.8f);
}

// This is the state before any prepareToPlay. The 48000 rates, the empty delay lines, the -1
// smoothed delay time and the -1 arp note are what the engine works with until the host prepares
// it. The vectors must already hold 128 slots of capacity.
TEST (Settings, ConstructorState)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    EXPECT_EQ (engine.sampleRate(), 48000.0);
    EXPECT_EQ (engine.delaySampleRate(), 48000.0f);
    EXPECT_TRUE (engine.delayLeft().empty());
    EXPECT_EQ (engine.delaySmoothedTime(), -1.0f);
    EXPECT_EQ (engine.arpPhase(), 1.0);
    EXPECT_EQ (engine.arpNote(), -1);
    EXPECT_EQ (engine.arpRandomState(), 7u);
    EXPECT_EQ (engine.lastVoiceMode(), 1);
    EXPECT_GE (engine.heldKeys().capacity(), 128u);
    EXPECT_GE (engine.arpNotes().capacity(), 128u);
    EXPECT_GE (engine.arpKeys().capacity(), 128u);
    // All 8 voices start at the 192000 internal rate, a gain of 0.6 and a drift seed of 1.
    for (int v = 0; v < 8; ++v)
    {
        EXPECT_EQ (engine.voiceNote()[v], 0);
        EXPECT_EQ (engine.voice (v).internalRate, 192000.0f);
        EXPECT_EQ (engine.voice (v).outputGain, 0.6f);
        EXPECT_EQ (engine.voice (v).vco1DriftSeed, 1u);
    }
}

// The first prepare at 48 kHz sizes the delay lines at 100804 samples, so the writes at indices 10
// and 20 below are in range.
TEST (Settings, PrepareToPlayResetsAndLeavesAlone)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);

    // Dirty everything.
    setParameter (p, "legato", 2);
    setParameter (p, "vca", 1);
    // Notes 60 to 67 are played in poly mode so that every voice is busy. Rendering 4800 samples
    // then moves their phases, envelopes and filters away from their reset values.
    for (int note = 60; note < 68; ++note)
        p.voiceOn (note);
    std::vector<float> scratch (4800, 0.0f);
    p.applySettings (p.readSettings(), true);
    p.renderVoices (scratch.data(), 0, 4800);
    engine.arpNotes() = { 60, 64 };
    engine.arpKeys() = { 60 };
    engine.arpPhase() = 0.3;
    engine.arpNote() = 64;
    engine.arpIndex() = 1;
    engine.arpDirection() = -1;
    engine.arpRandomState() = 12345u;
    engine.heldKeys().push_back (61);
    engine.delayLeft()[10] = 1.0f;
    engine.delayRight()[20] = 1.0f;
    engine.delayWriteIndex() = 77;
    engine.delayFeedbackState()[0] = 0.5f;
    engine.delayFeedbackState()[1] = 0.25f;
    engine.delaySmoothedTime() = 1000.0f;
    engine.pitchBend() = 1.0f;
    engine.lastArpMode() = 2;
    engine.lastVoiceMode() = 2;
    for (int v = 0; v < 8; ++v)
        engine.voice (v).modWheel = 0.5f;

    // These are snapshots of the per-voice state that prepareToPlay must not touch, taken just
    // before the second call.
    std::vector<float> vco2Phase, lfoPhase, vibratoPhase, drift;
    std::vector<double> pitch;
    for (auto& v : engine.voices())
    {
        vco2Phase.push_back (v.vco2Phase);
        lfoPhase.push_back (v.lfoPhase);
        vibratoPhase.push_back (v.vibratoPhase);
        pitch.push_back (v.pitch);
        drift.push_back (v.vco1Drift);
    }
    const int counter = engine.noteCounter();
    std::vector<int> ages (engine.voiceAge(), engine.voiceAge() + 8);

    // A different rate is used so that the internal rate and the delay length visibly change.
    p.prepareToPlay (44100.0, 256);

    EXPECT_EQ (engine.sampleRate(), 44100.0);
    for (int v = 0; v < 8; ++v)
    {
        SCOPED_TRACE (v);
        auto& voice = engine.voice (v);
        // The internal rate is always four times the host rate: 4 x 44100 = 176400.
        EXPECT_EQ (voice.internalRate, 176400.0f);
        EXPECT_EQ (voice.filterBand, 0.0f);
        EXPECT_EQ (voice.filterLow, 0.0f);
        EXPECT_EQ (voice.firIndex, 0);
        for (float h : voice.firHistory)
            EXPECT_EQ (h, 0.0f);
        // Both envelopes return to Idle with zero coefficients and a sustain of 1. Coefficients
        // derived earlier are not kept, so applySettings has to run again after a prepare.
        for (auto* e : { &voice.env1, &voice.env2 })
        {
            EXPECT_EQ (e->stage, ovm::Envelope::Idle);
            EXPECT_EQ (e->level, 0.0f);
            EXPECT_EQ (e->attackCoef, 0.0f);
            EXPECT_EQ (e->decayCoef, 0.0f);
            EXPECT_EQ (e->sustain, 1.0f);
        }
        EXPECT_TRUE (voice.noteStack.empty());
        EXPECT_FALSE (voice.gate);
        EXPECT_FALSE (voice.started);
        // The drift seeds and the VCO 1 phase are set again from the voice index. With ((v + 1) %
        // 7) / 7, voice 6 gets 0 and voice 7 wraps to 1/7, as the two checks after the loop
        // confirm.
        EXPECT_EQ (voice.vco1DriftSeed, (std::uint32_t) (20264 + 7919 * v));
        EXPECT_EQ (voice.vco2DriftSeed, (std::uint32_t) (203494 + 104729 * v));
        EXPECT_EQ (voice.vco1Phase, (float) ((v + 1) % 7) / 7.0f);
        EXPECT_EQ (engine.voiceNote()[v], -1);

        // Left alone.
        EXPECT_EQ (voice.vco2Phase, vco2Phase[(size_t) v]);
        EXPECT_EQ (voice.lfoPhase, lfoPhase[(size_t) v]);
        EXPECT_EQ (voice.vibratoPhase, vibratoPhase[(size_t) v]);
        EXPECT_EQ (voice.pitch, pitch[(size_t) v]);
        EXPECT_EQ (voice.vco1Drift, drift[(size_t) v]);
        EXPECT_EQ (voice.modWheel, 0.5f);
        EXPECT_EQ (voice.outputGain, 0.9f);
        EXPECT_EQ (engine.voiceAge()[v], ages[(size_t) v]);
    }
    EXPECT_EQ (engine.voice (6).vco1Phase, 0.0f);
    EXPECT_EQ (engine.voice (7).vco1Phase, 1.0f / 7.0f);

    EXPECT_TRUE (engine.arpNotes().empty());
    EXPECT_TRUE (engine.arpKeys().empty());
    EXPECT_EQ (engine.arpPhase(), 0.0);
    EXPECT_EQ (engine.arpNote(), -1);
    EXPECT_EQ (engine.arpIndex(), -1);
    EXPECT_EQ (engine.arpDirection(), 1);
    EXPECT_TRUE (engine.heldKeys().empty());

    // Each delay line is resized to (size_t) (rate * 2.1) + 4 samples: 44100 x 2.1 = 92610, plus 4
    // is 92614. The samples that were dirtied earlier must be zero again.
    EXPECT_EQ (engine.delaySampleRate(), 44100.0f);
    EXPECT_EQ (engine.delayLeft().size(), 92614u);
    EXPECT_EQ (engine.delayRight().size(), 92614u);
    EXPECT_EQ (engine.delayLeft()[10], 0.0f);
    EXPECT_EQ (engine.delayRight()[20], 0.0f);
    EXPECT_EQ (engine.delayWriteIndex(), 0);
    EXPECT_EQ (engine.delayFeedbackState()[0], 0.0f);
    EXPECT_EQ (engine.delayFeedbackState()[1], 0.0f);
    EXPECT_EQ (engine.delaySmoothedTime(), -1.0f);

    // Engine-wide state outside the arp and the delay survives: the note counter, the pitch bend,
    // the arp's random state and the last modes.
    EXPECT_EQ (engine.noteCounter(), counter);
    EXPECT_EQ (engine.pitchBend(), 1.0f);
    EXPECT_EQ (engine.arpRandomState(), 12345u);
    EXPECT_EQ (engine.lastArpMode(), 2);
    EXPECT_EQ (engine.lastVoiceMode(), 2);

    // The vectors keep their reserved capacity.
    EXPECT_GE (engine.heldKeys().capacity(), 128u);
}

// 48000 x 2.1 = 100800, plus 4 is 100804. A second prepare at an unchanged rate must still silence
// the delay, idle the voices and empty the arp, not skip its work.
TEST (Settings, PrepareTwiceAtTheSameRateStillClears)
{
    CorvaneQuilletProcessor p;
    EngineAccess engine (p);
    p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (engine.delayLeft().size(), (size_t) (48000 * 2.1) + 4);
    engine.delayLeft()[5] = 1.0f;
    p.voiceOn (60);
    engine.arpNotes().push_back (60);
    p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (engine.delayLeft()[5], 0.0f);
    EXPECT_EQ (engine.voice (0).env1.stage, ovm::Envelope::Idle);
    EXPECT_TRUE (engine.arpNotes().empty());
}
