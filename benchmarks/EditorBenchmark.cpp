// Opening the editor (the background bake dominates) and repainting it whole.
#include "processor/CorvaneQuilletProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
// Each iteration builds a full editor and the unique_ptr deletes it at the end of the iteration,
// so the timing covers both construction and teardown.
void openEditor (benchmark::State& state)
{
    CorvaneQuilletProcessor processor;
    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        benchmark::DoNotOptimize (editor.get());
    }
}

void repaintWholeWindow (benchmark::State& state)
{
    CorvaneQuilletProcessor processor;
    // The benchmark argument is a percentage: Arg (150) stores 1.5, which the editor constructor
    // reads to choose its window size.
    processor.apvts.state.setProperty ("uiScale", (double) state.range (0) / 100.0, nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    // The image is made once and cleared before the loop, so the loop times only painting; each
    // pass paints over the previous frame.
    juce::Image window (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (window);
        editor->paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}
}

BENCHMARK (openEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintWholeWindow)->Arg (100)->Arg (80)->Arg (150)->Unit (benchmark::kMillisecond);
