// Envelopes, VCA, mixer and summing, and the derived coefficients.
#include "EngineAccess.h"
#include "VoiceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace voicetest;
using ovm::Envelope;

// The attack rises toward 1.25, not 1. Level n is 1.25 * (1 - (1 - c)^n), which reaches 1 when (1
// - c)^n = 0.2, so n is about ln 5 / c, roughly 161 steps for c = 0.01. At that point the stage
// must switch to Decay and the level must be clamped to exactly 1.
TEST (Envelope, AttackStopsExactlyAtOne)
{
    Envelope e;
    e.attackCoef = 0.01f;
    e.decayCoef = 0.001f;
    e.sustain = 0.5f;
    e.startAttack();
    int steps = 0;
    while (e.stage == Envelope::Attack && steps < 100000)
    {
        e.process();
        ++steps;
    }
    EXPECT_EQ (e.stage, Envelope::Decay);
    EXPECT_EQ (e.level, 1.0f);
    // Aiming at 1.25 from 0, full level after ln 5 time constants.
    EXPECT_NEAR (steps, std::log (5.0) / 0.01, 2.0);

    // The first decay step moves a decayCoef fraction of the way from 1 toward the sustain: 1 +
    // (0.5 - 1) * 0.001.
    e.process();
    EXPECT_FLOAT_EQ (e.level, 1.0f + (0.5f - 1.0f) * 0.001f);
}

// 2000 steps at a coefficient of 0.05 shrink the distance to the sustain level by about e^-100.
// Decay has no end stage: it stays in Decay and holds the sustain level.
TEST (Envelope, DecayHoldsTheSustainLevel)
{
    Envelope e;
    e.decayCoef = 0.05f;
    e.sustain = 0.3f;
    e.stage = Envelope::Decay;
    e.level = 1.0f;
    for (int i = 0; i < 2000; ++i)
        e.process();
    EXPECT_EQ (e.stage, Envelope::Decay);
    EXPECT_NEAR (e.level, 0.3f, 1e-6);
}

// Retriggering from Release keeps the current level rather than starting at zero. The first attack
// step goes from 0.4 toward 1.25.
TEST (Envelope, NewAttackStartsFromTheCurrentLevel)
{
    Envelope e;
    e.attackCoef = 0.02f;
    e.stage = Envelope::Release;
    e.level = 0.4f;
    e.startAttack();
    e.process();
    EXPECT_FLOAT_EQ (e.level, 0.4f + (1.25f - 0.4f) * 0.02f);
}

// The release ends at exactly 0 and Idle, which means it is cut off at a small threshold. last is
// the level before the final step, and it must still have been at least 1e-5.
TEST (Envelope, ReleaseEndsAtExactlyZeroAndIdle)
{
    Envelope e;
    e.decayCoef = 0.01f;
    e.stage = Envelope::Release;
    e.level = 0.8f;
    double last = e.level;
    while (e.stage == Envelope::Release)
    {
        last = e.level;
        e.process();
    }
    EXPECT_EQ (e.stage, Envelope::Idle);
    EXPECT_EQ (e.level, 0.0f);
    EXPECT_GE (last, 0.00001f);

    e.startRelease(); // an idle envelope stays idle
    EXPECT_EQ (e.stage, Envelope::Idle);
    e.process();
    EXPECT_EQ (e.level, 0.0f);
}

TEST (VoiceCoefficients, EdgeCases)
{
    ovm::MonoVoice voice;
    voice.prepare (48000.0f, 0); // R = 192000
    VoiceSettings s;

    s.attack1 = s.attack2 = 0.001f;
    s.decay1 = s.decay2 = 0.001f;
    s.glide = 0.0f;
    voice.applySettings (s);
    // With decay = 0.001, tau would be about 0.22 ms, but it is held at 0.5 ms: 0.0005 x 192000 =
    // 96 samples gives 1 - e^(-1/96), about 0.0104. The attack tau is 0.001 / 1.6 = 0.625 ms, or
    // 120 samples, giving about 0.0083.
    EXPECT_NEAR (voice.env1.decayCoef, 0.0104, 0.0001); // tau held at 0.5 ms
    EXPECT_NEAR (voice.env1.attackCoef, 0.0083, 0.0001); // tau = 0.625 ms
    EXPECT_EQ (voice.env2.decayCoef, voice.env1.decayCoef);
    EXPECT_EQ (voice.env2.attackCoef, voice.env1.attackCoef);
    // A glide of 0, and also one as short as 0.0005 s, gives a coefficient of 1, so the pitch
    // jumps at once.
    EXPECT_EQ (voice.glideCoef, 1.0f);

    s.glide = 0.0005f;
    voice.applySettings (s);
    EXPECT_EQ (voice.glideCoef, 1.0f);

    s.glide = 0.5f;
    voice.applySettings (s);
    EXPECT_FLOAT_EQ (voice.glideCoef, 1.0f - std::exp (-1.0f / (0.5f / 4.6f * 192000.0f)));

    s.attack1 = 1.0f;
    s.decay1 = 2.0f;
    s.sustain1 = 0.25f;
    s.attack2 = 0.1f;
    s.decay2 = 4.6f;
    s.sustain2 = 0.75f;
    voice.applySettings (s);
    EXPECT_FLOAT_EQ (voice.env1.attackCoef, 1.0f - std::exp (-1.0f / (1.0f / 1.6f * 192000.0f)));
    EXPECT_FLOAT_EQ (voice.env1.decayCoef, 1.0f - std::exp (-1.0f / (2.0f / 4.6f * 192000.0f)));
    EXPECT_EQ (voice.env1.sustain, 0.25f);
    EXPECT_FLOAT_EQ (voice.env2.attackCoef, 1.0f - std::exp (-1.0f / (0.1f / 1.6f * 192000.0f)));
    // A decay of 4.6 gives tau = 1 s exactly, so the expression reduces to 1 - exp(-1 / R).
    EXPECT_FLOAT_EQ (voice.env2.decayCoef, 1.0f - std::exp (-1.0f / (1.0f * 192000.0f)));
    EXPECT_EQ (voice.env2.sustain, 0.75f);
}

// Each host sample is four internal samples. A 0.001 attack has tau = 120 internal samples, so
// reaching 1 takes about ln 5 x 120, roughly 193 internal samples, which the bounds of 180 to 200
// bracket.
TEST (VoiceEnvelopes, FastestAttackTakesAboutAHundredInternalSamples)
{
    VoiceSettings s;
    s.attack1 = 0.001f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (60);
    int internalSamples = 0;
    while (voice.env1.stage == Envelope::Attack)
    {
        render (voice, 1);
        internalSamples += 4;
    }
    EXPECT_GE (internalSamples, 180);
    EXPECT_LE (internalSamples, 200);
}

// Mixer levels below 0.04 in magnitude, of either sign and on both VCOs, must add exactly zero. At
// 0.04 itself the output must be audible.
TEST (VoiceMixer, LevelsWithinFourPercentAreSilent)
{
    for (float level : { 0.039f, -0.039f, 0.0f, 0.0399f, -0.0399f })
    {
        SCOPED_TRACE (level);
        VoiceSettings s = cleanSettings (1);
        s.vco1Level = level;
        s.vco2Level = -level;
        ovm::MonoVoice voice;
        setUp (voice, s);
        voice.noteOn (60);
        const auto out = render (voice, 4800);
        for (float x : out)
            ASSERT_EQ (x, 0.0f);
    }

    for (float level : { 0.04f, -0.04f })
    {
        VoiceSettings s = cleanSettings (1);
        s.vco1Level = level;
        ovm::MonoVoice voice;
        setUp (voice, s);
        voice.noteOn (60);
        EXPECT_GT (measure::rms (render (voice, 4800)), 0.001);
    }
}

// The first 4800 samples are skipped so that the envelope's attack does not bias the mean. With a
// width of 0.2, an uncorrected pulse would carry a large offset.
TEST (VoiceMixer, PulseHasItsDcRemoved)
{
    VoiceSettings s = cleanSettings (1);
    s.vco1Level = 0.1f; // small: the filter's input saturation would add DC of its own
    s.vco1Width = 0.2f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (69);
    const auto out = render (voice, 48000);
    double mean = 0.0;
    for (size_t i = 4800; i < out.size(); ++i)
        mean += out[i];
    mean /= (double) (out.size() - 4800);
    EXPECT_NEAR (mean, 0.0, 0.001);
    EXPECT_GT (measure::rms (out, 4800), 0.04);
}

// With vcaOn the output keeps sounding after the envelope has gone Idle, and the voice still
// reports itself active.
TEST (VoiceVca, OnKeepsDroningAfterRelease)
{
    VoiceSettings s;
    s.vcaOn = true;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (60);
    render (voice, 4800);
    voice.noteOff (60);
    EXPECT_FALSE (voice.gate);
    render (voice, 48000);
    EXPECT_EQ (voice.env1.stage, Envelope::Idle);
    EXPECT_TRUE (voice.isActive());
    EXPECT_GT (measure::rms (render (voice, 4800)), 0.05);
}

// In envelope mode the voice goes inactive once env1 is Idle. The leftover FIR history (64
// internal samples, 16 host samples) is flushed first, and after that the voice must add exactly
// zero.
TEST (VoiceVca, EnvelopeModeFallsSilentAfterRelease)
{
    VoiceSettings s;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (60);
    EXPECT_GT (measure::rms (render (voice, 4800)), 0.05);
    voice.noteOff (60);
    render (voice, 48000);
    EXPECT_EQ (voice.env1.stage, Envelope::Idle);
    EXPECT_FALSE (voice.isActive());
    // Once the 64-sample history has emptied (16 host samples) the voice adds exactly zero.
    render (voice, 16);
    for (float x : render (voice, 480))
        ASSERT_EQ (x, 0.0f);
}

// a2 and b2 are copies taken before any rendering, so both renders start from identical state.
// render adds into the buffer, so summing two voices in one buffer must equal the two solo outputs
// added, bit for bit.
TEST (VoiceRender, AddsIntoTheBuffer)
{
    VoiceSettings s;
    ovm::MonoVoice a, b;
    setUp (a, s, 0);
    setUp (b, s, 3);
    a.noteOn (60);
    b.noteOn (67);
    auto a2 = a, b2 = b;

    const auto onlyA = render (a, 2000);
    const auto onlyB = render (b, 2000);
    std::vector<float> both (2000, 0.0f);
    a2.render (both.data(), 2000);
    b2.render (both.data(), 2000);
    for (size_t i = 0; i < both.size(); ++i)
        ASSERT_EQ (both[i], onlyA[i] + onlyB[i]) << i;

    // Into a buffer that already holds something.
    std::vector<float> ones (100, 1.0f);
    ovm::MonoVoice c;
    setUp (c, s, 0);
    c.noteOn (60);
    auto c2 = c;
    c.render (ones.data(), 100);
    const auto alone = render (c2, 100);
    for (size_t i = 0; i < ones.size(); ++i)
        ASSERT_EQ (ones[i], 1.0f + alone[i]);
}

// A width of 0.9 plus up to 0.4 from ENV 1 would exceed 1. The check is that the clamp keeps every
// sample finite and the voice audible.
TEST (VoiceModulation, PulseWidthModulationIsClamped)
{
    // mod1 = +1 with ENV 1: the width moves from pw1 by up to 0.4, clamped at 0.95.
    VoiceSettings s = cleanSettings (1);
    s.vco1Level = 1.0f;
    s.vco1Width = 0.9f;
    s.vco1Mod = 1.0f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (69);
    const auto out = render (voice, 48000);
    EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (float x) { return std::isfinite (x); }));
    EXPECT_GT (measure::rms (out, 4800), 0.05);
}

TEST (VoiceModulation, PitchModulationFromTheLfoSweepsThreeOctaves)
{
    // mod1 = -1 from the LFO: +-36 semitones with the triangle; at its bottom (-1) the
    // oscillator is three octaves down, at its top three octaves up.
    VoiceSettings s = cleanSettings (1);
    s.vco1Mod = -1.0f;
    s.vco1ModSource = 1;
    s.lfoRate = 0.05f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (69);
    // At 0.05 Hz the render covers only a small part of the cycle, centred on phase 0.5. The LFO
    // therefore stays near +1, which means +36 semitones, a frequency factor of 8.
    voice.lfoPhase = 0.4975f; // passes through the top during the render
    const auto out = render (voice, 4800);
    EXPECT_NEAR (measure::zeroCrossingFrequency (out, hostRate), 440.0 * 8.0, 440.0 * 8.0 * 0.02);
}

// Slow envelopes and LFOs take steps close to a float step; they must still
// arrive where they aim and keep their rate, at any host rate.
TEST (VoicePrecision, LongDecaysReachTheirSustainLevel)
{
    // At 192 kHz, four times as many steps per second make each step smaller, closer to float
    // resolution.
    for (const float rate : { 48000.0f, 192000.0f })
    {
        SCOPED_TRACE (rate);
        ovm::MonoVoice voice;
        voice.prepare (rate, 0);
        VoiceSettings s;
        s.decay1 = 10.0f;
        s.sustain1 = 0.3f;
        voice.applySettings (s);

        Envelope& e = voice.env1;
        e.stage = Envelope::Decay;
        e.level = 1.0;
        // 40 s is about 18 time constants of 10 / 4.6 s, so a correct decay ends within 1e-4 of
        // the sustain level.
        const int fortySeconds = (int) (40.0f * voice.internalRate);
        for (int i = 0; i < fortySeconds; ++i)
            e.process();
        EXPECT_NEAR (e.level, 0.3, 1e-4);
    }
}

TEST (VoicePrecision, SlowLfoKeepsItsRate)
{
    for (const float rate : { 48000.0f, 192000.0f })
    {
        SCOPED_TRACE (rate);
        VoiceSettings s = cleanSettings();
        s.lfoRate = 0.05f;
        ovm::MonoVoice voice;
        voice.prepare (rate, 0);
        voice.applySettings (s);
        // Each render covers one second at the given rate. Four of them should advance the phase
        // by 4 x 0.05 = 0.2 with no wrap, to within 0.5 %.
        voice.lfoPhase = 0.5; // where float steps are widest

        std::vector<float> out ((size_t) rate, 0.0f);
        for (int second = 0; second < 4; ++second)
            voice.render (out.data(), (int) out.size());
        EXPECT_NEAR (voice.lfoPhase - 0.5, 4 * 0.05, 4 * 0.05 * 0.005);
    }
}
