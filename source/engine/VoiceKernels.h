#pragma once

// The fast voice kernels: the voice DSP of MonoVoice::render over several
// voices at once, one lane per voice. Each kernel renders `count` voices
// (any number, in groups of its lane width) for n host samples and adds the sum
// of their internal (4x) samples to oversampled[0 .. 4n); the caller decimates
// that sum once for all voices.
#include "VoiceUniforms.h"

namespace ovm
{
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
