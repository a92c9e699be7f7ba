// Real-time factor of the voice DSP alone, worst case: drift, vibrato,
// pulse-width and pitch modulation, sync and key tracking all active. Every
// path runs side by side with the reference (MonoVoice::render, one voice at a
// time), so speed-ups are ratios taken in the same run.
#include "engine/VoiceRenderer.h"
#include "engine/VoiceTestSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using voicetest::hostRate;
constexpr int blockSize = 512;

void voices (benchmark::State& state, ovm::VoicePath path)
{
    if (! ovm::isSupported (path))
    {
        state.SkipWithError ("this CPU lacks the instructions of this path");
        return;
    }

    const int count = (int) state.range (0);
    std::vector<ovm::MonoVoice> voices ((size_t) count);
    std::vector<ovm::MonoVoice*> pointers;
    for (int v = 0; v < count; ++v)
    {
        auto& voice = voices[(size_t) v];
        voice.prepare ((float) hostRate, v);
        voice.applySettings (voicetest::worstCaseSettings());
        voice.outputGain = 0.9f;
        voice.noteOn (48 + 5 * v);
        pointers.push_back (&voice);
    }

    ovm::VoiceRenderer renderer;
    renderer.setPath (path);
    std::vector<float> out (blockSize, 0.0f);
    for (auto _ : state)
    {
        renderer.render (pointers.data(), count, out.data(), blockSize);
        benchmark::DoNotOptimize (out.data());
        benchmark::ClobberMemory();
    }

    // Counters marked kIsRate are divided by the CPU time.
    state.counters["realtime_x"] = benchmark::Counter ((double) state.iterations() * blockSize / hostRate,
                                                       benchmark::Counter::kIsRate);
}
}

BENCHMARK_CAPTURE (voices, reference, ovm::VoicePath::reference)->Name ("Voice/worst_case/reference")->Arg (1)->Arg (8)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (voices, sse2, ovm::VoicePath::sse2)->Name ("Voice/worst_case/sse2")->Arg (1)->Arg (8)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (voices, avx2, ovm::VoicePath::avx2)->Name ("Voice/worst_case/avx2")->Arg (1)->Arg (8)->Unit (benchmark::kMicrosecond);
