#pragma once

#include "engine/MonoVoice.h"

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

inline void setUp (ovm::MonoVoice& voice, const VoiceSettings& s, int index = 0)
{
    voice.prepare ((float) hostRate, index);
    voice.applySettings (s);
    voice.outputGain = 1.0f;
}

inline std::vector<float> render (ovm::MonoVoice& voice, int n)
{
    std::vector<float> out ((size_t) n, 0.0f);
    voice.render (out.data(), n);
    return out;
}
}
