// Real-time factor of the whole processBlock at 48 kHz.
#include "processor/CorvaneQuilletProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;

void set (CorvaneQuilletProcessor& p, const char* id, float plainValue)
{
    auto* parameter = p.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

void run (benchmark::State& state, CorvaneQuilletProcessor& p, std::initializer_list<int> notes)
{
    p.prepareToPlay (hostRate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int note : notes)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    p.processBlock (buffer, midi);

    juce::MidiBuffer none;
    for (auto _ : state)
    {
        p.processBlock (buffer, none);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }
    state.counters["realtime_x"] = benchmark::Counter ((double) state.iterations() * blockSize / hostRate,
                                                       benchmark::Counter::kIsRate);
}

void defaultSoundOneNote (benchmark::State& state)
{
    CorvaneQuilletProcessor p; // the parameter defaults: Legato, delay and reverb mix 0
    run (state, p, { 60 });
}

void polyChordWithEffects (benchmark::State& state)
{
    CorvaneQuilletProcessor p;
    set (p, "legato", 2);
    set (p, "dlyMix", 0.4f);
    set (p, "revMix", 0.3f);
    run (state, p, { 48, 52, 55, 59, 60, 64, 67, 71 });
}
}

BENCHMARK (defaultSoundOneNote)->Name ("ProcessBlock/default_sound/legato_one_note")->Unit (benchmark::kMicrosecond);
BENCHMARK (polyChordWithEffects)->Name ("ProcessBlock/poly_eight_note_chord/delay_reverb")->Unit (benchmark::kMicrosecond);
