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
}
