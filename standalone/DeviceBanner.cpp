/*
 * Shows a warning strip only while the watched AudioDeviceManager has no current device. It
 * re-checks on every change broadcast from the manager, and its button runs the callback given at
 * construction.
 */
#include "DeviceBanner.h"

#include "look/Cream.h"

DeviceBanner::DeviceBanner (juce::AudioDeviceManager& devicesToWatch, std::function<void()> openSettings)
    : devices (devicesToWatch)
{
    settings.onClick = std::move (openSettings);
    addAndMakeVisible (settings);
    devices.addChangeListener (this);
    // Sets the starting visibility at once instead of waiting for the first device change.
    update();
}

DeviceBanner::~DeviceBanner()
{
    // Unregisters so the manager never calls back into a destroyed banner.
    devices.removeChangeListener (this);
}

juce::String DeviceBanner::message()
{
    return "No audio device is open: the instrument is silent until you choose one.";
}

void DeviceBanner::paint (juce::Graphics& g)
{
    g.fillAll (Cream::ledRed);
    g.setColour (Cream::body);
    g.setFont (juce::FontOptions (15.0f, juce::Font::bold));
    // The text area stops 10 px short of the button, so the one fitted line never runs under it.
    g.drawFittedText (message(), getLocalBounds().reduced (10, 0).withTrimmedRight (settings.getWidth() + 10),
                      juce::Justification::centredLeft, 1);
}

void DeviceBanner::resized()
{
    // The button is 90 px wide at the right, inset 5 px on every side.
    settings.setBounds (getLocalBounds().reduced (5).removeFromRight (90));
}

void DeviceBanner::changeListenerCallback (juce::ChangeBroadcaster*)
{
    update();
}

void DeviceBanner::update()
{
    setVisible (devices.getCurrentAudioDevice() == nullptr);
}
