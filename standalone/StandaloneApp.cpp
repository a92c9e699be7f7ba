// The standalone application: JUCE's window around the instrument, with its
// audio and MIDI settings, and a banner over the panel while no audio device
// is open, so that a machine without one still starts and says why it is quiet.
#include "DeviceBanner.h"

#include <juce_audio_plugin_client/juce_audio_plugin_client.h>
#include <juce_audio_plugin_client/detail/juce_CreatePluginFilter.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

namespace
{
class InstrumentWindow final : public juce::StandaloneFilterWindow
{
public:
    InstrumentWindow (const juce::String& title, juce::PropertySet* settings)
        : StandaloneFilterWindow (title, juce::Colours::black, settings, false),
          banner (getDeviceManager(), [this] { pluginHolder->showAudioSettingsDialog(); })
    {
        // Calls Component's version, making the banner a child of the window itself while keeping
        // the visibility its own update chose.
        Component::addChildComponent (banner);
        // Runs once more now that the banner is a child, so it gets bounds straight away.
        resized();
    }

    void resized() override
    {
        StandaloneFilterWindow::resized();
        if (auto* content = getContentComponent())
            banner.setBounds (content->getBounds().withHeight (DeviceBanner::height));
        // Re-raised after every layout so the content never covers it; false keeps focus where it
        // is.
        banner.toFront (false);
    }

private:
    DeviceBanner banner;
};

class InstrumentApp final : public juce::JUCEApplication
{
public:
    InstrumentApp()
    {
        juce::PropertiesFile::Options options;
        options.applicationName = JucePlugin_Name;
        options.filenameSuffix = ".settings";
       #if JUCE_LINUX || JUCE_BSD
        // On Linux and BSD the settings file goes under ~/.config.
        options.folderName = "~/.config";
       #endif
        options.osxLibrarySubFolder = "Application Support";
        properties.setStorageParameters (options);
    }

    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        window = std::make_unique<InstrumentWindow> (getApplicationName(), properties.getUserSettings());
        window->setVisible (true);
    }

    void shutdown() override
    {
        // The window is destroyed first, then any pending settings are written.
        window.reset();
        properties.saveIfNeeded();
    }

    void systemRequestedQuit() override
    {
        // Saves the instrument's state before quitting, but only when a window exists.
        if (window != nullptr)
            window->pluginHolder->savePluginState();
        quit();
    }

private:
    juce::ApplicationProperties properties;
    std::unique_ptr<InstrumentWindow> window;
};
}

START_JUCE_APPLICATION (InstrumentApp)
