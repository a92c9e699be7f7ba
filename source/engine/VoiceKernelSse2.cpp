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
}
