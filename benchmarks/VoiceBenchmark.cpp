// Real-time factor of the voice DSP alone, worst case: drift,
// vibrato, pulse-width and pitch modulation, sync and key tracking all active.
#include "engine/MonoVoice.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;

VoiceSettings worstCase()
{
    VoiceSettings s;
    s.sync = true;
    s.vco1Level = 0.8f;
    s.vco1Mod = 0.7f;       // pulse-width modulation
    s.vco1ModSource = 1;
    s.vco2Level = -0.7f;
    s.vco2Mod = -0.4f;      // pitch modulation
    s.vco2Detune = 7.0f;
    s.keyTrack = 1.0f;
    s.filterMod = 0.6f;
    s.filterModSource = 1;
    s.resonance = 0.7f;
    s.filterMode = 0.3f;
    s.drift = 1.0f;
    s.vibratoDepth = 1.0f;
    s.vcaOn = true;
    return s;
}

void voices (benchmark::State& state)
{
    const int count = (int) state.range (0);
    std::vector<ovm::MonoVoice> voices ((size_t) count);
    for (int v = 0; v < count; ++v)
    {
        voices[(size_t) v].prepare ((float) hostRate, v);
        voices[(size_t) v].applySettings (worstCase());
        voices[(size_t) v].outputGain = 0.9f;
        voices[(size_t) v].noteOn (48 + 5 * v);
    }

    std::vector<float> out (blockSize, 0.0f);
    for (auto _ : state)
    {
        for (auto& voice : voices)
            voice.render (out.data(), blockSize);
        benchmark::DoNotOptimize (out.data());
        benchmark::ClobberMemory();
    }

    // Counters marked kIsRate are divided by the CPU time.
    state.counters["realtime_x"] = benchmark::Counter ((double) state.iterations() * blockSize / hostRate,
                                                       benchmark::Counter::kIsRate);
}
}

BENCHMARK (voices)->Name ("Voice/worst_case/voices")->Arg (1)->Arg (8)->Unit (benchmark::kMicrosecond);
