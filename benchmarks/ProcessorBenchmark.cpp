// Real-time factor of the whole processBlock at 48 kHz, with the reference
// voices and with the fastest voice path the CPU supports, side by side.
#include "processor/CorvaneQuilletProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;

// Takes a plain value and converts it to the normalised 0..1 range the parameter stores, so set
// (p, "legato", 2) passes the choice index directly.
void set (CorvaneQuilletProcessor& p, const char* id, float plainValue)
{
    auto* parameter = p.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

// The note-ons go out once, at sample 0 of an untimed warm-up block. Every timed block then gets
// an empty MIDI buffer, so the held notes keep sounding without being retriggered.
void run (benchmark::State& state, CorvaneQuilletProcessor& p, bool fast, std::initializer_list<int> notes)
{
    // With fast set, the CPU's best path runs, so each pair of captures below compares the two
    // paths on the same patch.
    p.setVoicePath (fast ? ovm::fastestPath() : ovm::VoicePath::reference);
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
    // Each iteration renders 512 / 48000 ≈ 10.67 ms of audio, and kIsRate divides the total by the
    // elapsed time. An iteration taking 100 µs therefore reports realtime_x ≈ 107, meaning 107
    // times faster than real time.
    state.counters["realtime_x"] = benchmark::Counter ((double) state.iterations() * blockSize / hostRate,
                                                       benchmark::Counter::kIsRate);
}

void defaultSoundOneNote (benchmark::State& state, bool fast)
{
    CorvaneQuilletProcessor p; // the parameter defaults: Legato, delay and reverb mix 0
    run (state, p, fast, { 60 });
}

// The defaults with no key held: voice 0 still renders in Legato.
void defaultSoundIdle (benchmark::State& state, bool fast)
{
    CorvaneQuilletProcessor p;
    run (state, p, fast, {});
}

void polyChordWithEffects (benchmark::State& state, bool fast)
{
    CorvaneQuilletProcessor p;
    // Choice index 2 is the third voice mode, which the editor's toggle labels as POLY.
    set (p, "legato", 2);
    set (p, "dlyMix", 0.4f);
    set (p, "revMix", 0.3f);
    // Eight notes played at once, so every voice of the chord renders in each timed block.
    run (state, p, fast, { 48, 52, 55, 59, 60, 64, 67, 71 });
}
}

// BENCHMARK_CAPTURE passes false or true as `fast`, and Name replaces the generated name so
// reference and fast rows sort next to each other.
BENCHMARK_CAPTURE (defaultSoundOneNote, reference, false)->Name ("ProcessBlock/default_sound/legato_one_note/reference")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (defaultSoundOneNote, fast, true)->Name ("ProcessBlock/default_sound/legato_one_note/fast")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (defaultSoundIdle, reference, false)->Name ("ProcessBlock/default_sound/legato_idle/reference")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (defaultSoundIdle, fast, true)->Name ("ProcessBlock/default_sound/legato_idle/fast")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (polyChordWithEffects, reference, false)->Name ("ProcessBlock/poly_eight_note_chord/delay_reverb/reference")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (polyChordWithEffects, fast, true)->Name ("ProcessBlock/poly_eight_note_chord/delay_reverb/fast")->Unit (benchmark::kMicrosecond);
