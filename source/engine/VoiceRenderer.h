#pragma once

#include "MonoVoice.h"

namespace ovm
{
// How the voices are rendered: the reference MonoVoice::render one voice at a
// time, or the kernels of VoiceKernels.h, which render all voices at once and
// decimate their sum. Both fast paths render a lone voice four internal samples
// at a time with SSE2.
enum class VoicePath
{
    reference,
    sse2, // four voices per register; every x86-64 CPU has SSE2
    avx2  // up to eight voices per register, with fused multiply-add
};

bool isSupported (VoicePath path) noexcept;

// AVX2 where the CPU (and the operating system) has AVX2 and FMA, else SSE2.
VoicePath fastestPath() noexcept;

class VoiceRenderer
{
public:
    VoiceRenderer() noexcept;

    // The path must be supported.
    void setPath (VoicePath newPath) noexcept { chosen = newPath; }
    VoicePath path() const noexcept { return chosen; }

    // Forgets the decimation history (prepareToPlay).
    void reset() noexcept;

    // Renders `count` voices for n host samples and adds them to out[0..n).
    // The lane paths take the settings, output gain and envelope coefficients
    // from the first voice: the processor gives every voice the same ones.
    void render (MonoVoice* const* voices, int count, float* out, int n) noexcept;

private:
    void decimate (const float* oversampled, float* out, int n, float gain) noexcept;

    VoicePath chosen;
    alignas (16) float coefficients[decimationTaps] {};
    // Each internal sample is written twice, at i and i + 64, so that the 64
    // taps always read one contiguous run starting at the oldest sample.
    alignas (16) float history[2 * decimationTaps] {};
    int historyIndex = 0;
};
}
