#pragma once

#include "MonoVoice.h"

namespace ovm
{
// Everything a voice's render needs that is the same for every voice: the
// settings snapshot (the processor gives every voice the same one) and the
// values derived from it once per call, for the reference and the kernels alike.
struct VoiceUniforms
{
    double lfoIncrement, vibratoIncrement;
    float vibratoDepth;
    float transposeSemitones, bendSemitones, tune;
    float vco1Octave, vco1Detune, vco1Mod, vco1Width;
    float vco2Octave, vco2Detune, vco2Mod, vco2Width;
    bool vco1ModFromLfo, vco2ModFromLfo, sync;
    float driftCoef, driftDepth;
    float vco1Level, vco2Level;
    float cutoffBase, keyTrack, filterMod, maxCutoff, damping;
    bool filterModFromLfo, bandPass, vcaOn;
    float filterMode;
    float attack1, decay1, sustain1, attack2, decay2, sustain2, glideCoef;
    float frequencyScale, inverseRate; // 440 / R and 1 / R

    // From the settings and coefficients of `voice`.
    static VoiceUniforms of (const MonoVoice& voice) noexcept;
};
}
