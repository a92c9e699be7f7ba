// Oscillator pitch, measured from rendered audio.
#include "EngineAccess.h"
#include "VoiceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace voicetest;

namespace
{
// One pitch scenario: the settings written into a voice, the note played and the frequency the
// rendered audio must show, each derived from 440 Hz at note 69 times 2^(semitones/12).
struct PitchCase
{
    const char* name;
    int oscillator;
    int note;
    float octave;    // range index - 2
    float detune;    // semitones
    float tune;      // semitones
    float transpose; // octaves
    double expectedHz;
};

// Octave steps scale by powers of two, so -2 gives 440 / 4 = 110 Hz; note 60 lies nine semitones
// under 69, so 440 x 2^(-9/12) ≈ 261.6 Hz.
const PitchCase pitchCases[] = {
    { "VCO 1, 8'", 1, 69, 0, 0, 0, 0, 440.0 },
    { "VCO 2, 8'", 2, 69, 0, 0, 0, 0, 440.0 },
    { "VCO 1, 32'", 1, 69, -2, 0, 0, 0, 110.0 },
    { "VCO 2, 32'", 2, 69, -2, 0, 0, 0, 110.0 },
    { "VCO 1, 16'", 1, 69, -1, 0, 0, 0, 220.0 },
    { "VCO 1, 4'", 1, 69, 1, 0, 0, 0, 880.0 },
    { "VCO 2, 4'", 2, 69, 1, 0, 0, 0, 880.0 },
    { "VCO 1, detune +7", 1, 69, 0, 7, 0, 0, 440.0 * std::pow (2.0, 7.0 / 12.0) },
    { "VCO 2, detune -7", 2, 69, 0, -7, 0, 0, 440.0 * std::pow (2.0, -7.0 / 12.0) },
    { "VCO 1, tune +1", 1, 69, 0, 0, 1, 0, 440.0 * std::pow (2.0, 1.0 / 12.0) },
    { "VCO 2, tune -0.5", 2, 69, 0, 0, -0.5f, 0, 440.0 * std::pow (2.0, -0.5 / 12.0) },
    { "VCO 1, transpose -1 Oct", 1, 69, 0, 0, 0, -1, 220.0 },
    { "VCO 2, transpose +1 Oct", 2, 69, 0, 0, 0, 1, 880.0 },
    { "VCO 1, note 57", 1, 57, 0, 0, 0, 0, 220.0 },
    { "VCO 1, note 60", 1, 60, 0, 0, 0, 0, 440.0 * std::pow (2.0, -9.0 / 12.0) },
};
}

TEST (VoicePitch, MeasuredFromRenderedAudio)
{
    for (const auto& c : pitchCases)
    {
        // Prefixes every failure in this iteration with the case's name, since all cases share one
        // test.
        SCOPED_TRACE (c.name);
        // cleanSettings opens only the chosen oscillator; the conditional expressions pick that
        // oscillator's octave and detune fields as assignment targets.
        auto s = cleanSettings (c.oscillator);
        (c.oscillator == 1 ? s.vco1Octave : s.vco2Octave) = c.octave;
        (c.oscillator == 1 ? s.vco1Detune : s.vco2Detune) = c.detune;
        s.tune = c.tune;
        s.transposeOctaves = c.transpose;

        ovm::MonoVoice voice;
        setUp (voice, s);
        voice.noteOn (c.note);
        // One second of audio at hostRate, many cycles even at 110 Hz.
        const auto out = render (voice, (int) hostRate);
        // The tolerance is relative: 2e-4 of 440 Hz is 0.088 Hz, of 880 Hz 0.176 Hz.
        EXPECT_NEAR (measure::zeroCrossingFrequency (out, hostRate, 64), c.expectedHz, c.expectedHz * 2e-4);
    }
}

// The bend is checked with each oscillator playing alone; -2 semitones must give 440 x 2^(-2/12) ≈
// 392.0 Hz within 0.1 Hz.
TEST (VoicePitch, PitchBendMovesBothOscillators)
{
    for (int oscillator : { 1, 2 })
    {
        auto s = cleanSettings (oscillator);
        s.bendSemitones = -2.0f;
        ovm::MonoVoice voice;
        setUp (voice, s);
        voice.noteOn (69);
        const auto out = render (voice, (int) hostRate);
        EXPECT_NEAR (measure::zeroCrossingFrequency (out, hostRate, 64), 440.0 * std::pow (2.0, -2.0 / 12.0), 0.1);
    }
}

// Simulates the phase of one oscillator for four internal samples at increment dt.
static float advancedPhase (float phase, float dt)
{
    // Each wrap subtracts one only once, which keeps the phase in [0, 1) as long as it starts
    // there and dt stays below one, as the 0.45 cap below ensures.
    for (int i = 0; i < 4; ++i)
    {
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
    }
    return phase;
}

TEST (VoicePitch, TopNotesNeverExceedTheIncrementLimit)
{
    // +2 Oct, 4', +7 semitones: from note 100 up every oscillator wants more than 0.45 x R.
    for (int note = 90; note <= 127; ++note)
    {
        SCOPED_TRACE (note);
        auto s = cleanSettings (1);
        s.transposeOctaves = 2.0f;
        s.vco1Octave = s.vco2Octave = 1.0f;
        s.vco1Detune = s.vco2Detune = 7.0f;
        s.tune = 1.0f;

        ovm::MonoVoice voice;
        setUp (voice, s);
        voice.noteOn (note);
        const float before1 = voice.vco1Phase, before2 = voice.vco2Phase;

        // Semitones above note 69: note plus 24 (transpose +2 Oct), 12 (4'), 7 (detune) and 1
        // (tune), turned into cycles per internal sample at four internal samples per host sample.
        // Note 90: 65 semitones, about 18 790 Hz, 0.098; note 127: 102 semitones, about 159 300
        // Hz, 0.83, which the cap brings down to 0.45.
        const double wanted = 440.0 * std::pow (2.0, (note + 24 + 12 + 7 + 1 - 69) / 12.0) / (4.0 * hostRate);
        const float dt = (float) std::min (wanted, 0.45);
        std::vector<float> out (1, 0.0f);
        // Renders a single host sample, so each phase should have taken exactly four steps of dt
        // from where noteOn left it.
        voice.render (out.data(), 1);

        EXPECT_NEAR (voice.vco1Phase, advancedPhase (before1, dt), 1e-5);
        EXPECT_NEAR (voice.vco2Phase, advancedPhase (before2, dt), 1e-5);
        EXPECT_TRUE (std::isfinite (out[0]));
    }
}

TEST (VoicePitch, DriftZeroAddsNoOffsetButTheGeneratorsRun)
{
    auto s = cleanSettings (1);
    // Turns VCO 2 on beside VCO 1, so the drift of both oscillators would reach the output.
    s.vco2Level = -1.0f;
    s.drift = 0.0f;

    // Two voices with different drift generator states play identically.
    ovm::MonoVoice a, b;
    setUp (a, s, 0);
    setUp (b, s, 5);
    // Zeroing both phases leaves the drift generator state, seeded differently through prepare's
    // index, as the only difference between the two voices.
    a.vco1Phase = b.vco1Phase = 0.0f;
    a.vco2Phase = b.vco2Phase = 0.0f;
    // Seeds captured before rendering, to show below that the drift generators advanced while the
    // output stayed identical.
    const auto seedA = a.vco1DriftSeed, seedB2 = b.vco2DriftSeed;
    ASSERT_NE (a.vco1DriftSeed, b.vco1DriftSeed);

    a.noteOn (69);
    b.noteOn (69);
    const auto outA = render (a, 4800);
    const auto outB = render (b, 4800);
    // Exact sample-for-sample equality: at drift 0 the generators' state must not reach the pitch
    // at all.
    EXPECT_EQ (outA, outB);

    EXPECT_NE (a.vco1DriftSeed, seedA);
    EXPECT_NE (b.vco2DriftSeed, seedB2);
    // Drift values that are nonzero and differ between the voices show the generators actually
    // ran.
    EXPECT_NE (a.vco1Drift, 0.0f);
    EXPECT_NE (a.vco1DriftTarget, 0.0f);
    EXPECT_NE (a.vco1Drift, b.vco1Drift);

    // With drift on, the same two voices part ways.
    s.drift = 1.0f;
    ovm::MonoVoice c, d;
    setUp (c, s, 0);
    setUp (d, s, 5);
    c.vco1Phase = d.vco1Phase = 0.0f;
    c.vco2Phase = d.vco2Phase = 0.0f;
    c.noteOn (69);
    d.noteOn (69);
    // Same indices and zeroed phases as above, so only the drift amount changed between the two
    // comparisons.
    EXPECT_NE (render (c, 4800), render (d, 4800));
}

TEST (VoicePitch, DriftDepthAtFullDriftIsAboutAThirdOfASemitone)
{
    auto s = cleanSettings (1);
    s.drift = 1.0f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (69);
    // Let the drift settle onto its target (time constant 0.2 s at drift 1).
    render (voice, (int) hostRate * 2);
    // Measured after two seconds, ten of the 0.2 s time constants, so the drift sits at its target
    // rather than still moving toward it.
    const auto out = render (voice, (int) hostRate / 4);
    const double cents = 1200.0 * std::log2 (measure::zeroCrossingFrequency (out, hostRate) / 440.0);
    // 31 cents is the 0.30-semitone bound plus one cent of margin for the measurement.
    EXPECT_LE (std::abs (cents), 31.0); // a = 3 x 4^1.66 x 0.01 = 0.30 semitone at most
}

TEST (VoicePitch, SyncRestartStaysWithinOneCycleAtExtremePitch)
{
    ovm::MonoVoice voice;
    setUp (voice, extremeSyncSettings());
    voice.noteOn (127);
    std::vector<float> out (1, 0.0f);
    // Each of 2000 single-sample renders checks VCO 2's phase right away, so a restart that lands
    // outside its cycle fails at the sample it happens, named in the message.
    for (int i = 0; i < 2000; ++i)
    {
        voice.render (out.data(), 1);
        ASSERT_GE (voice.vco2Phase, 0.0f) << "sample " << i;
        ASSERT_LT (voice.vco2Phase, 1.0f) << "sample " << i;
        ASSERT_TRUE (std::isfinite (out[0]));
    }
}
