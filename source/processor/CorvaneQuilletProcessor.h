#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "ParameterIds.h"
#include "engine/DcBlocker.h"
#include "engine/MonoVoice.h"
#include "engine/RawParameters.h"
#include "engine/VoiceRenderer.h"
#include "engine/VoiceSettings.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

class CorvaneQuilletProcessor final : public juce::AudioProcessor
{
public:
    CorvaneQuilletProcessor();

    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

    const juce::String getName() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    double getTailLengthSeconds() const override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlockBypassed;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState apvts;

    // Voice 0's LFO output (-1..+1) as the last block left it, for the editor's
    // LFO lamp. Safe to call from any thread.
    float getLfoLevel() const noexcept { return lfoLevel.load (std::memory_order_relaxed); }

    // Engine operations (source/engine). They run on the audio thread inside
    // processBlock; they are public so that tests can drive them directly.
    VoiceSettings readSettings() const noexcept;
    void applySettings (const VoiceSettings& settings, bool withOutputGain) noexcept;
    void handleKey (int note, bool down) noexcept;
    void voiceOn (int note) noexcept;
    void voiceOff (int note) noexcept;
    void renderVoices (float* out, int start, int end) noexcept;
    void releaseAllVoices() noexcept;
    void renderVoice (float* out, int start, int end) noexcept;
    double arpStepSamples() const noexcept;

    // How the voices are rendered; the fastest path the CPU supports unless a
    // test or benchmark picks another (the path must be supported).
    void setVoicePath (ovm::VoicePath path) noexcept { voiceRenderer.setPath (path); }

private:
    friend struct EngineAccess; // tests/engine: read access to the engine state

    // A faulty host can send NaN or infinity; the engine reads such a value as 0
    // clamped to the parameter's range, as a restored state does.
    float raw (Param::Index index) const noexcept
    {
        const float value = rawValues[(size_t) index]->load (std::memory_order_relaxed);
        return std::isfinite (value) ? value : rawFallbacks[(size_t) index];
    }
    bool isPoly() const noexcept { return raw (Param::legato) > 1.5f; }

    void arpKeyDown (int note) noexcept;
    void arpKeyUp (int note) noexcept;
    void arpReset() noexcept;
    void arpModeTransition() noexcept;
    int arpNextIndex (int total, int order) noexcept;
    void voiceModeTransition() noexcept;
    void handleMidi (const juce::uint8* data, int size) noexcept;
    void processDelay (float* left, float* right, int n) noexcept;
    void processReverb (float* left, float* right, int n) noexcept;

    // Engine state: written on the audio thread only, except lfoLevel.
    std::atomic<float> lfoLevel { 0.0f };
    std::array<ovm::MonoVoice, 8> voices;
    ovm::VoiceRenderer voiceRenderer;
    int voiceNote[8] {};
    int voiceAge[8] {};
    int noteCounter = 0;
    int lastVoiceMode = 1;
    std::vector<int> arpNotes;
    std::vector<int> arpKeys;
    double arpPhase = 1.0;
    int arpNote = -1;
    int arpIndex = -1;
    int arpDirection = 1;
    std::uint32_t arpRandomState = 7;
    ovm::DcBlocker dcBlocker;
    std::vector<float> delayLeft;
    std::vector<float> delayRight;
    int delayWriteIndex = 0;
    float delaySampleRate = 48000.0f;
    float delayFeedbackState[2] {};
    float delaySmoothedTime = -1.0f;
    juce::Reverb reverb;
    std::vector<int> heldKeys;
    int lastArpMode = 0;
    float pitchBend = 0.0f;
    double sampleRate = 48000.0;
    int currentProgram = 0;

    // The parameters' atomic raw values, fetched once by the constructor.
    std::array<std::atomic<float>*, Param::count> rawValues {};
    std::array<float, Param::count> rawFallbacks {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CorvaneQuilletProcessor)
};
