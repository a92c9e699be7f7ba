// Opening and closing the editor while audio runs on another thread.
#include "editor/CorvaneQuilletEditor.h"
#include "look/ModuleFonts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Creates, ticks and draws an editor twenty times on this thread while another thread runs
// processBlock continuously, so the editor's reads of processor state happen during processing.
TEST (EditorLifecycle, OpenAndCloseRepeatedlyWhileAudioRuns)
{
    CorvaneQuilletProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    // Shared with the audio thread; blocks shows that processing really ran while editors came and
    // went.
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    // Typeface pointers captured before the loop, to check afterwards that the shared fonts object
    // and its typefaces were not rebuilt.
    auto& fonts = ModuleFonts::get();
    const auto* questrial = fonts.questrial.get();
    const auto* michroma = fonts.michroma.get();
    const auto* fjallaOne = fonts.fjallaOne.get();

    for (int i = 0; i < 20; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        auto* panelEditor = dynamic_cast<CorvaneQuilletEditor*> (editor.get());
        ASSERT_NE (panelEditor, nullptr);
        // Called directly because no message loop runs in this test to fire the timer.
        panelEditor->timerCallback();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds());
        EXPECT_TRUE (image.isValid());
    }

    // The audio thread is stopped and joined before releaseResources, so processing never overlaps
    // the release.
    running = false;
    audio.join();
    processor.releaseResources();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_EQ (&ModuleFonts::get(), &fonts);
    EXPECT_EQ (fonts.questrial.get(), questrial) << "typefaces are made once per module";
    EXPECT_EQ (fonts.michroma.get(), michroma);
    EXPECT_EQ (fonts.fjallaOne.get(), fjallaOne);
}
