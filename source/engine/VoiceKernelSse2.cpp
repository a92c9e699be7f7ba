/*
 * The SSE2 entry points of the voice kernels. Groups of voices go four lanes at a time through
 * renderInGroups, and a single voice goes through the stepwise renderer. The 64-tap decimation dot
 * product is computed here as well.
 */
#include "LaneVoice.h"
#include "OneVoice.h"

namespace ovm
{
void renderVoicesSse2 (MonoVoice* const* voices, int count, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    renderInGroups<Sse2Lanes> (voices, count, u, oversampled, n);
}

void renderOneVoiceSse2 (MonoVoice& voice, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    renderOneVoiceInSteps (voice, u, oversampled, n);
}

float decimationSumSse2 (const float* coefficients, const float* history) noexcept
{
    // Two accumulators of four lanes cover eight taps per pass, so eight passes span 64 taps.
    // History uses unaligned loads, while coefficients are required to be aligned.
    __m128 a = _mm_setzero_ps(), b = _mm_setzero_ps();
    for (int j = 0; j < decimationTaps; j += 8)
    {
        a = _mm_add_ps (a, _mm_mul_ps (_mm_load_ps (coefficients + j), _mm_loadu_ps (history + j)));
        b = _mm_add_ps (b, _mm_mul_ps (_mm_load_ps (coefficients + j + 4), _mm_loadu_ps (history + j + 4)));
    }
    return laneSum (F4 (_mm_add_ps (a, b)));
}
}
