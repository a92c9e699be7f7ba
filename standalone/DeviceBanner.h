#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A strip across the top of the application's window that shows while no
// audio device is open (a machine without a sound card, or a device that went
// away), with a button to the audio settings. It hides once a device runs.
class DeviceBanner final : public juce::Component,
                           private juce::ChangeListener
{
public:
    static constexpr int height = 30;

    DeviceBanner (juce::AudioDeviceManager& devicesToWatch, std::function<void()> openSettings);
    ~DeviceBanner() override;

    static juce::String message();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void update();

    juce::AudioDeviceManager& devices;
    juce::TextButton settings { "Settings..." };
};
