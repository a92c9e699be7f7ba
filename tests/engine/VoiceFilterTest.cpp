// The VCF's cutoff mapping and its mode morph, seen on the output.
#include "EngineAccess.h"
#include "VoiceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace voicetest;

TEST (VoiceFilter, CutoffMapping)
{
    const float maxCutoff = 0.45f * 192000.0f;
    const struct
    {
        float cutoff, note, keyTrack, mod, source;
        double expectedHz;
    } cases[] = {
        { 0.5f, 69, 0.0f, 0.0f, 0.0f, 20.0 * std::sqrt (1000.0) },   // 632.5 Hz, tracking Off
        { 0.5f, 60, 1.0f, 0.0f, 0.0f, 20.0 * std::sqrt (1000.0) },   // note 60 is the pivot
        { 0.5f, 72, 1.0f, 0.0f, 0.0f, 40.0 * std::sqrt (1000.0) },   // Full: doubles per octave
        { 0.5f, 84, 1.0f, 0.0f, 0.0f, 80.0 * std::sqrt (1000.0) },
        { 0.5f, 48, 1.0f, 0.0f, 0.0f, 10.0 * std::sqrt (1000.0) },
        { 0.5f, 72, 0.5f, 0.0f, 0.0f, 20.0 * std::sqrt (2000.0) },   // Half: half an octave per octave
        { 0.0f, 60, 0.0f, 0.0f, 0.0f, 20.0 },
        { 1.0f, 60, 0.0f, 0.0f, 0.0f, 20000.0 },
        { 0.5f, 60, 0.0f, 1.0f, 1.0f, 20.0 * std::sqrt (1000.0) * 64.0 }, // full modulation: six octaves
        { 0.5f, 60, 0.0f, -1.0f, 0.5f, 20.0 * std::sqrt (1000.0) / 8.0 },
        { 0.0f, 60, 0.0f, -1.0f, 1.0f, 15.0 },                            // clamped below
        { 1.0f, 127, 1.0f, 1.0f, 1.0f, maxCutoff },                       // clamped at 0.45 x R
    };

    for (const auto& c : cases)
    {
        const float fc = ovm::filterCutoff (ovm::filterCutoffBase (c.cutoff), c.note, c.keyTrack, c.mod, c.source, maxCutoff);
        EXPECT_NEAR (fc, c.expectedHz, c.expectedHz * 1e-5) << c.cutoff << " " << c.note << " " << c.keyTrack;
    }
}

namespace
{
// A saw at note 36 (65.4 Hz) through the filter with its cutoff on harmonic 16
// (1046.5 Hz), small enough to keep the saturation out of the way.
std::vector<float> filteredSaw (float mode, bool bandPass, float resonance = 0.0f)
{
    VoiceSettings s = cleanSettings (1);
    s.vco1Level = -0.1f;
    s.cutoff = (float) (std::log (16.0 * 440.0 * std::pow (2.0, -33.0 / 12.0) / 20.0) / std::log (1000.0));
    s.filterMode = mode;
    s.bandPass = bandPass;
    s.resonance = resonance;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (36);
    return render (voice, 48000);
}

double harmonicDb (const std::vector<float>& x, int harmonic)
{
    const double f0 = 440.0 * std::pow (2.0, -33.0 / 12.0);
    return 20.0 * std::log10 (measure::amplitudeAt (x, f0 * harmonic, hostRate, 4800) + 1e-12);
}
}

TEST (VoiceFilter, ResonancePeaksAtTheCutoff)
{
    // Cutoff 0.5 with tracking off: the resonant low-pass rings at 632.5 Hz.
    VoiceSettings s = cleanSettings (1);
    s.vco1Level = -0.1f;
    s.cutoff = 0.5f;
    s.resonance = 1.0f;
    ovm::MonoVoice voice;
    setUp (voice, s);
    voice.noteOn (24); // 32.7 Hz: dense harmonics
    const auto out = render (voice, 48000);

    double bestHz = 0.0, best = 0.0;
    for (double hz = 300.0; hz <= 1200.0; hz += 2.0)
    {
        const double a = measure::amplitudeAt (out, hz, hostRate, 4800);
        if (a > best)
        {
            best = a;
            bestHz = hz;
        }
    }
    EXPECT_NEAR (bestHz, 632.5, 632.5 * 0.04);
}

TEST (VoiceFilter, ModeMorphOnTheSpectrum)
{
    const auto lp = filteredSaw (0.0f, false);
    const auto notch = filteredSaw (0.5f, false);
    const auto hp = filteredSaw (1.0f, false);
    const auto bp = filteredSaw (0.0f, true);
    const auto bpOverridesMode = filteredSaw (1.0f, true);

    // Low-pass keeps the low harmonics and drops the high ones.
    EXPECT_GT (harmonicDb (lp, 2) - harmonicDb (lp, 64), 45.0);
    // High-pass the other way round, against the saw's falling spectrum.
    EXPECT_GT (harmonicDb (hp, 64) - harmonicDb (lp, 64), 20.0);
    EXPECT_GT (harmonicDb (lp, 2) - harmonicDb (hp, 2), 20.0);
    // Notch: the harmonic at the cutoff is gone while both ends pass.
    EXPECT_LT (harmonicDb (notch, 16), harmonicDb (lp, 16) - 25.0);
    EXPECT_LT (harmonicDb (notch, 16), harmonicDb (notch, 8) - 25.0);
    EXPECT_NEAR (harmonicDb (notch, 2), harmonicDb (lp, 2), 1.0);
    EXPECT_NEAR (harmonicDb (notch, 64), harmonicDb (hp, 64), 1.0);
    // Band-pass: the cutoff harmonic stands above both ends, whatever the mode says.
    EXPECT_GT (harmonicDb (bp, 16) - harmonicDb (bp, 2), harmonicDb (lp, 16) - harmonicDb (lp, 2) + 12.0);
    EXPECT_GT (harmonicDb (bp, 16) - harmonicDb (bp, 64), 10.0);
    EXPECT_LT (harmonicDb (bp, 64), harmonicDb (hp, 64) - 10.0);
    EXPECT_EQ (bp, bpOverridesMode);
}

TEST (VoiceFilter, ModeBetweenIsTheMix)
{
    // mode 0.25 gives lp + 0.5 hp: halfway in dB terms between LP and the notch at the top.
    const auto lp = filteredSaw (0.0f, false);
    const auto quarter = filteredSaw (0.25f, false);
    const auto notch = filteredSaw (0.5f, false);
    EXPECT_GT (harmonicDb (quarter, 64), harmonicDb (lp, 64) + 3.0);
    EXPECT_LT (harmonicDb (quarter, 64), harmonicDb (notch, 64) - 3.0);
}
