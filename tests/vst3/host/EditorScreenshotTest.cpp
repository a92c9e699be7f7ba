// The built bundle's editor in a real window, seen and operated through the X server.
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
struct Run
{
    int exitCode = -1;
    juce::String output;
    juce::Image image;
};

// Each run gets an X server of its own, large enough for the largest window,
// so parallel runs cannot cover or click each other's windows.
Run screenshot (const juce::String& name, const juce::StringArray& options)
{
    const auto folder = juce::File (CQ74_TEST_OUTPUT_DIR).getChildFile ("screenshots");
    folder.createDirectory();
    const auto png = folder.getChildFile (name + ".png");
    png.deleteFile();

    juce::StringArray command { "xvfb-run", "-a", "-s", "-screen 0 2560x1440x24",
                                CQ74_HOST_EXE, "screenshot", CQ74_BUNDLE, png.getFullPathName() };
    command.addArray (options);

    Run run;
    juce::ChildProcess process;
    if (! process.start (command))
        return run;

    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    run.exitCode = (int) process.getExitCode();
    run.image = juce::ImageFileFormat::loadFrom (png);
    return run;
}

double storedScale (const juce::String& output)
{
    return output.fromFirstOccurrenceOf ("uiScale:", false, false).upToFirstOccurrenceOf ("\n", false, false).trim().getDoubleValue();
}

int numberOfPrograms()
{
    juce::String error;
    const auto plugin = cq74::loadPlugin (juce::File (CQ74_BUNDLE), 48000.0, 512, error);
    return plugin != nullptr ? plugin->getNumPrograms() : 0;
}

float brightness (const juce::Image& image, juce::Point<float> design)
{
    const auto scale = (float) image.getWidth() / 1490.0f;
    return image.getPixelAt (juce::roundToInt (design.x * scale), juce::roundToInt (design.y * scale)).getPerceivedBrightness();
}
}

TEST (EditorScreenshot, HostResizesWithinLimitsAndThePanelShows)
{
    // The host sizes its window to 1490 x 840 times the scale; the plug-in
    // holds it to its limits and stores what it got.
    const struct
    {
        const char* scale;
        int width, height;
    } cases[] {
        { "0.3", 820, 462 }, { "0.55", 820, 462 }, { "0.8", 1192, 672 }, { "1.5", 2235, 1260 }, { "2.0", 2235, 1260 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        const auto run = screenshot (juce::String ("editor-") + c.scale, { "--scale", c.scale });
        ASSERT_EQ (run.exitCode, 0) << run.output;
        EXPECT_TRUE (run.output.contains ("window:  " + juce::String (c.width) + " x " + juce::String (c.height))) << run.output;
        EXPECT_NEAR (storedScale (run.output), c.width / 1490.0, 1e-6) << run.output;

        ASSERT_TRUE (run.image.isValid());
        EXPECT_EQ (run.image.getWidth(), c.width);
        EXPECT_EQ (run.image.getHeight(), c.height);
        EXPECT_LT (brightness (run.image, { 3, 3 }), 0.2f) << "dark backdrop";
        EXPECT_GT (brightness (run.image, { 326, 580 }), 0.8f) << "cream faceplate";
        EXPECT_LT (brightness (run.image, { 402, 390 }), 0.9f) << "a knob over the faceplate";
    }
}

TEST (EditorScreenshot, ArrowKeysStepThroughThePrograms)
{
    // A host is shown no program list for a single program.
    const auto count = std::max (1, numberOfPrograms());

    const auto next = screenshot ("after-next-program", { "--click", "1137,89" });
    ASSERT_EQ (next.exitCode, 0) << next.output;
    EXPECT_TRUE (next.output.contains ("program: 0 -> " + juce::String (1 % count))) << next.output;

    const auto previous = screenshot ("after-previous-program", { "--click", "887,89" });
    ASSERT_EQ (previous.exitCode, 0) << previous.output;
    EXPECT_TRUE (previous.output.contains ("program: 0 -> " + juce::String (count - 1))) << previous.output;
}

TEST (EditorScreenshot, DraggingAKnobChangesItsParameter)
{
    // Up across the pulse-width knob of VCO 1.
    const auto run = screenshot ("after-knob-drag", { "--drag", "402,390,-40" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("changed: \"VCO 1 Pulse Width\" \"50%\" -> ")) << run.output;
    EXPECT_FALSE (run.output.contains ("-> \"50%\"")) << run.output;
}
