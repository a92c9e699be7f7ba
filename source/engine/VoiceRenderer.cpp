/*
 * Picks SSE2 or AVX2 kernels at construction by probing the CPU, then renders a block of voices in
 * chunks of 64 host samples. The kernels fill a scratch buffer with four internal samples per host
 * sample, and decimate runs the shared FIR over that sum into the host output. The copied
 * coefficients and the doubled history ring are the state kept across calls, and reset clears the
 * ring. The reference path skips chunking and decimation and hands out and n to each
 * MonoVoice::render in turn.
 */
#include "VoiceRenderer.h"
#include "VoiceKernels.h"

#include <algorithm>

#if defined(_MSC_VER) && ! defined(__clang__)
 #include <intrin.h>
#endif

namespace ovm
{
namespace
{
bool cpuHasAvx2AndFma() noexcept
{
#if defined(_MSC_VER) && ! defined(__clang__)
    int r[4];
    // Leaf 0 returns the highest standard leaf in r[0], so leaf 7 is queried only when it exists.
    __cpuid (r, 0);
    if (r[0] < 7)
        return false;
    __cpuid (r, 1);
    const bool fma = (r[2] & (1 << 12)) != 0, osxsave = (r[2] & (1 << 27)) != 0, avx = (r[2] & (1 << 28)) != 0;
    if (! (fma && osxsave && avx) || (_xgetbv (0) & 6) != 6) // the OS saves the YMM registers
        return false;
    // Leaf 7, subleaf 0, reports AVX2 in EBX bit 5.
    __cpuidex (r, 7, 0);
    return (r[1] & (1 << 5)) != 0;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
#endif
}
}

bool isSupported (VoicePath path) noexcept
{
    // Only AVX2 needs probing; the reference and SSE2 paths count as supported everywhere.
    return path != VoicePath::avx2 || cpuHasAvx2AndFma();
}

VoicePath fastestPath() noexcept
{
    return isSupported (VoicePath::avx2) ? VoicePath::avx2 : VoicePath::sse2;
}

VoiceRenderer::VoiceRenderer() noexcept : chosen (fastestPath())
{
    const auto& h = decimationCoefficients();
    std::copy (h.begin(), h.end(), coefficients);
}

void VoiceRenderer::reset() noexcept
{
    std::fill (std::begin (history), std::end (history), 0.0f);
    historyIndex = 0;
}

void VoiceRenderer::render (MonoVoice* const* voices, int count, float* out, int n) noexcept
{
    // The reference path returns here without using the scratch buffer or decimation.
    if (chosen == VoicePath::reference)
    {
        for (int v = 0; v < count; ++v)
            voices[v]->render (out, n);
        return;
    }

    if (count <= 0 || n <= 0)
        return;

    const VoiceUniforms u = VoiceUniforms::of (*voices[0]);
    const float gain = voices[0]->settings.volume * voices[0]->outputGain;

    constexpr int chunk = 64;
    float oversampled[4 * chunk];
    for (int start = 0; start < n; start += chunk)
    {
        // For example, n = 150 gives chunks of 64, 64 and 22, and the last chunk clears and
        // decimates only 88 internal samples.
        const int length = std::min (chunk, n - start);
        std::fill (oversampled, oversampled + 4 * length, 0.0f);
        const bool avx2 = chosen == VoicePath::avx2;
        if (count == 1)
            (avx2 ? renderOneVoiceAvx2 : renderOneVoiceSse2) (*voices[0], u, oversampled, length);
        else if (avx2 && count > 4)
            renderVoicesAvx2 (voices, count, u, oversampled, length);
        else
            renderVoicesSse2 (voices, count, u, oversampled, length);
        decimate (oversampled, out + start, length, gain);
    }
}

// The decimation FIR is linear and every voice has the same output gain, so one
// pass over the voices' sum equals the sum of one pass per voice up to rounding.
void VoiceRenderer::decimate (const float* oversampled, float* out, int n, float gain) noexcept
{
    const auto sum = chosen == VoicePath::avx2 ? decimationSumAvx2 : decimationSumSse2;
    for (int i = 0; i < n; ++i)
    {
        for (int k = 0; k < 4; ++k)
        {
            // The mirror write at +decimationTaps keeps the window contiguous. With historyIndex
            // 62, four samples land at 62, 63, 0 and 1 (and at 126, 127, 64 and 65), the index
            // becomes 2, and the taps read history[2..66). The & mask needs decimationTaps to be a
            // power of two.
            history[historyIndex] = history[historyIndex + decimationTaps] = oversampled[4 * i + k];
            historyIndex = (historyIndex + 1) & (decimationTaps - 1);
        }

        // historyIndex is now the oldest of the last 64 samples.
        out[i] += sum (coefficients, history + historyIndex) * gain;
    }
}
}
