// Compiled with AVX2 and FMA enabled (see CMakeLists.txt); called only after
// the CPU has been checked for both.
#include "LanesAvx2.h"
#include "LaneVoice.h"
#include "OneVoice.h"

namespace ovm
{
void renderVoicesAvx2 (MonoVoice* const* voices, int count, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    renderInGroups<Avx2Lanes> (voices, count, u, oversampled, n);
}

void renderOneVoiceAvx2 (MonoVoice& voice, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    renderOneVoiceInSteps (voice, u, oversampled, n);
}

float decimationSumAvx2 (const float* coefficients, const float* history) noexcept
{
    __m256 a = _mm256_setzero_ps(), b = _mm256_setzero_ps();
    for (int j = 0; j < decimationTaps; j += 16)
    {
        a = _mm256_fmadd_ps (_mm256_loadu_ps (coefficients + j), _mm256_loadu_ps (history + j), a);
        b = _mm256_fmadd_ps (_mm256_loadu_ps (coefficients + j + 8), _mm256_loadu_ps (history + j + 8), b);
    }
    return laneSum (F8 (_mm256_add_ps (a, b)));
}
}
