#pragma once

#include "engine/MonoVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace voicetest
{
constexpr double hostRate = 48000.0;

// One oscillator straight through a wide-open filter, no envelope on the VCA,
// no drift: what pitch measurements want.
inline VoiceSettings cleanSettings (int oscillator = 1)
{
    VoiceSettings s;
    s.vco1Level = oscillator == 1 ? -1.0f : 0.0f;
    s.vco2Level = oscillator == 2 ? -1.0f : 0.0f;
    s.cutoff = 1.0f;
    s.keyTrack = 0.0f;
    s.filterMod = 0.0f;
    s.resonance = 0.0f;
    s.vcaOn = true;
    s.drift = 0.0f;
    s.volume = 1.0f;
    return s;
}

// VCO 2 at the very top, pushed three octaves further by its envelope: it
// wants several cycles per internal sample, and each sync restart of VCO 1
// lands it that far into its cycle.
inline VoiceSettings extremeSyncSettings()
{
    auto s = cleanSettings (2);
    s.sync = true;
    s.transposeOctaves = 2.0f;
    s.vco1Octave = s.vco2Octave = 1.0f;
    s.vco2Detune = 7.0f;
    s.vco2Mod = -1.0f;
    s.vco2ModSource = 0;
    s.attack2 = 0.001f;
    s.sustain2 = 1.0f;
    return s;
}

// The voice's most expensive settings, for the fast paths' tests and the
// benchmarks: drift, vibrato, pulse-width modulation (VCO 1, from the LFO),
// pitch modulation (VCO 2), sync and key tracking all active.
inline VoiceSettings worstCaseSettings()
{
    VoiceSettings s;
    s.sync = true;
    s.vco1Level = 0.8f;
    s.vco1Mod = 0.7f;
    s.vco1ModSource = 1;
    s.vco2Level = -0.7f;
    s.vco2Mod = -0.4f;
    s.vco2Detune = 7.0f;
    s.keyTrack = 1.0f;
    s.filterMod = 0.6f;
    s.filterModSource = 1;
    s.resonance = 0.7f;
    s.filterMode = 0.3f;
    s.drift = 1.0f;
    s.vibratoDepth = 1.0f;
    s.vcaOn = true;
    return s;
}

inline void setUp (ovm::MonoVoice& voice, const VoiceSettings& s, int index = 0)
{
    voice.prepare ((float) hostRate, index);
    voice.applySettings (s);
    voice.outputGain = 1.0f;
}

// How far a render lies from the one it should match.
struct Difference
{
    double rms = 0.0, worst = 0.0;
    int offByMore = 0;   // samples off by more than 1e-3
    long firstNonFinite = -1;
};

inline Difference differenceBetween (const std::vector<float>& out, const std::vector<float>& expected)
{
    Difference d;
    double squaredError = 0.0;
    for (size_t i = 0; i < out.size() && i < expected.size(); ++i)
    {
        if (! std::isfinite (out[i]) && d.firstNonFinite < 0)
            d.firstNonFinite = (long) i;
        const double e = std::abs ((double) out[i] - (double) expected[i]);
        squaredError += e * e;
        d.worst = std::max (d.worst, e);
        d.offByMore += e > 1e-3 ? 1 : 0;
    }
    d.rms = out.empty() ? 0.0 : std::sqrt (squaredError / (double) out.size());
    return d;
}

inline std::vector<float> render (ovm::MonoVoice& voice, int n)
{
    std::vector<float> out ((size_t) n, 0.0f);
    voice.render (out.data(), n);
    return out;
}
}
