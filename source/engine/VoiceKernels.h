#pragma once

// The fast voice kernels: the voice DSP of MonoVoice::render over several
// voices at once, one lane per voice. Each kernel renders `count` voices
// (any number, in groups of its lane width) for n host samples and adds the sum
// of their internal (4x) samples to oversampled[0 .. 4n); the caller decimates
// that sum once for all voices.
#include "MonoVoice.h"

namespace ovm
{
// Everything the kernels need that is the same for every voice: the settings
// snapshot (the processor gives every voice the same one) and the values
// derived from it once per call.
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

// Four voices per SSE2 register.
void renderVoicesSse2 (MonoVoice* const* voices, int count, const VoiceUniforms& u, float* oversampled, int n) noexcept;
// Eight voices per AVX2 register; only on CPUs with AVX2 and FMA.
void renderVoicesAvx2 (MonoVoice* const* voices, int count, const VoiceUniforms& u, float* oversampled, int n) noexcept;

// One voice, the four internal samples of a host sample side by side in an
// SSE2 register; the AVX2 build of it fuses its multiply-adds.
void renderOneVoiceSse2 (MonoVoice& voice, const VoiceUniforms& u, float* oversampled, int n) noexcept;
void renderOneVoiceAvx2 (MonoVoice& voice, const VoiceUniforms& u, float* oversampled, int n) noexcept;

// The decimation filter's sum of coefficients[j] x history[j], j = 0..63;
// coefficients 16-byte aligned.
float decimationSumSse2 (const float* coefficients, const float* history) noexcept;
float decimationSumAvx2 (const float* coefficients, const float* history) noexcept;
}
