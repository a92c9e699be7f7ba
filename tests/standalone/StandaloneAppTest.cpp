// The standalone application on a machine without audio: it starts, shows the
// panel with a note that no audio device is open, and quits cleanly when its
// close button is clicked, saving its state on the way out.
#include "WindowGrab.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
const juce::String title = "Corvane Quillet 74";

// The window's X id once it is mapped, or 0.
unsigned long findWindow()
{
    juce::ChildProcess search;
    if (! search.start (juce::StringArray { "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$" }))
        return 0;
    if (! search.waitForProcessToFinish (30000))
    {
        search.kill();
        return 0;
    }
    return (unsigned long) search.readAllProcessOutput().upToFirstOccurrenceOf ("\n", false, false).getLargeIntValue();
}

// Runs xdotool with `args` and waits for it.
bool xdotool (const juce::StringArray& args)
{
    juce::ChildProcess run;
    juce::StringArray command { "xdotool" };
    command.addArray (args);
    return run.start (command) && run.waitForProcessToFinish (10000) && run.getExitCode() == 0;
}

// How many pixels of `area` are within a few steps of `colour`.
int pixelsLike (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int count = 0;
    const auto bounds = area.getIntersection (image.getBounds());
    for (int y = bounds.getY(); y < bounds.getBottom(); ++y)
        for (int x = bounds.getX(); x < bounds.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            count += std::abs (p.getRed() - colour.getRed()) + std::abs (p.getGreen() - colour.getGreen())
                             + std::abs (p.getBlue() - colour.getBlue()) < 24 ? 1 : 0;
        }
    return count;
}

struct App
{
    juce::File home = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("cq74-home", "");
    juce::ChildProcess process;

    App()
    {
        // A home of its own: no settings from an earlier run, and none left behind.
        home.createDirectory();
        process.start (juce::StringArray { "env", "HOME=" + home.getFullPathName(), CQ74_STANDALONE_APP });
    }

    ~App()
    {
        if (process.isRunning())
            process.kill();
        home.deleteRecursively();
    }
};
}

TEST (StandaloneApp, StartsWithoutAnAudioDeviceSaysSoAndQuitsWhenClosed)
{
    App app;
    ASSERT_TRUE (app.process.isRunning());
    const auto window = findWindow();
    ASSERT_NE (window, 0u) << "no window titled " << title;

    juce::Thread::sleep (2000); // the first paint of the panel
    const auto image = cq74::grabWindow ((void*) (juce::pointer_sized_uint) window);
    ASSERT_TRUE (image.isValid());
    const auto folder = juce::File (CQ74_TEST_OUTPUT_DIR).getChildFile ("screenshots");
    folder.createDirectory();
    juce::FileOutputStream png (folder.getChildFile ("standalone.png"));
    png.setPosition (0);
    png.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png));

    // The panel at its default scale under the title bar, and on a machine
    // without sound cards the red banner across its top.
    EXPECT_GT (image.getWidth(), 1000);
    EXPECT_GT (image.getHeight(), 600);
    const auto banner = image.getBounds().withTrimmedTop (20).withHeight (50);
    if (! juce::File ("/dev/snd").exists())
    {
        EXPECT_GT (pixelsLike (image, banner, juce::Colour (0xFFFF2D1C)), image.getWidth() * 10);
    }
    const auto panel = image.getBounds().withTrimmedTop (100);
    EXPECT_GT (pixelsLike (image, panel, juce::Colour (0xFFEDE7D8)), panel.getWidth() * panel.getHeight() / 10);

    // The close button at the right end of the window's own title bar.
    const auto id = juce::String ((juce::int64) window);
    ASSERT_TRUE (xdotool ({ "mousemove", "--window", id, juce::String (image.getWidth() - 20), "15", "click", "1" }));
    ASSERT_TRUE (app.process.waitForProcessToFinish (15000)) << "still running after the close request";
    EXPECT_EQ (app.process.getExitCode(), 0u) << app.process.readAllProcessOutput();

    const auto settings = app.home.getChildFile (".config/" + title + ".settings");
    ASSERT_TRUE (settings.existsAsFile());
    EXPECT_TRUE (settings.loadFileAsString().contains ("filterState")) << "the instrument's state is kept for next time";
}
