/*
 * Gives tests read and write access to the processor's private engine state: EngineAccess holds a
 * reference to one processor and hands back references or raw pointers to its members, so a test
 * can inspect values or overwrite them before driving the engine. It also forwards a few private
 * operations, namely the mode transitions, the raw MIDI handler and the delay. The measure
 * namespace adds signal helpers: frequency from rising zero crossings, the amplitude of one
 * frequency, and RMS. An EngineAccess must not outlive the processor it wraps.
 */
#pragma once

// Test access to the engine state of CorvaneQuilletProcessor (a friend of it),
// plus small helpers shared by the engine tests.
#include "ParameterAccess.h"

#include <cmath>
#include <vector>

struct EngineAccess
{
    explicit EngineAccess (CorvaneQuilletProcessor& p) : processor (p) {}

    CorvaneQuilletProcessor& processor;

    auto& voices() { return processor.voices; }
    // The index is not checked, so v must be a valid voice index.
    ovm::MonoVoice& voice (int v) { return processor.voices[(size_t) v]; }
    // These are raw pointers into the processor's own arrays, so writes through them change engine
    // state directly.
    int* voiceNote() { return processor.voiceNote; }
    int* voiceAge() { return processor.voiceAge; }
    int& noteCounter() { return processor.noteCounter; }
    int& lastVoiceMode() { return processor.lastVoiceMode; }
    std::vector<int>& arpNotes() { return processor.arpNotes; }
    std::vector<int>& arpKeys() { return processor.arpKeys; }
    double& arpPhase() { return processor.arpPhase; }
    int& arpNote() { return processor.arpNote; }
    int& arpIndex() { return processor.arpIndex; }
    int& arpDirection() { return processor.arpDirection; }
    std::uint32_t& arpRandomState() { return processor.arpRandomState; }
    std::vector<float>& delayLeft() { return processor.delayLeft; }
    std::vector<float>& delayRight() { return processor.delayRight; }
    int& delayWriteIndex() { return processor.delayWriteIndex; }
    float& delaySampleRate() { return processor.delaySampleRate; }
    float* delayFeedbackState() { return processor.delayFeedbackState; }
    float& delaySmoothedTime() { return processor.delaySmoothedTime; }
    std::vector<int>& heldKeys() { return processor.heldKeys; }
    int& lastArpMode() { return processor.lastArpMode; }
    float& pitchBend() { return processor.pitchBend; }
    double& sampleRate() { return processor.sampleRate; }
    // Read through load(), so this is a copy of the value rather than a reference, and tests can
    // only read it.
    float lfoLevel() { return processor.lfoLevel.load(); }

    void arpModeTransition() { processor.arpModeTransition(); }
    void voiceModeTransition() { processor.voiceModeTransition(); }
    // The processor's handler takes raw bytes and a length, so the message is passed as its raw
    // data.
    void handleMidi (const juce::MidiMessage& m) { processor.handleMidi (m.getRawData(), m.getRawDataSize()); }
    void processDelay (float* l, float* r, int n) { processor.processDelay (l, r, n); }
};

namespace measure
{
// Frequency from the rising zero crossings, interpolated, between the first and
// the last crossing of `x` (after skipping `skip` samples).
inline double zeroCrossingFrequency (const std::vector<float>& x, double sampleRate, size_t skip = 0)
{
    // -1 means no crossing found yet, since every real crossing time is at least skip and so never
    // negative.
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = skip + 1; i < x.size(); ++i)
    {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            // Places the crossing by linear interpolation between the two samples. For example,
            // x[i-1] = -0.2 and x[i] = 0.6 give t = (i - 1) + 0.25.
            const double t = (double) (i - 1) + (double) -x[i - 1] / (double) (x[i] - x[i - 1]);
            if (first < 0.0)
                first = t;
            else
                ++crossings;
            last = t;
        }
    }
    // Fewer than two crossings give no whole period to measure, which is reported as 0.
    if (crossings == 0)
        return 0.0;
    // For example, 10 periods spanning 1000 samples at 48 kHz read as 480 Hz.
    return sampleRate * crossings / (last - first);
}

// Amplitude of the component at `frequency` (Goertzel over a Hann window,
// scaled so that a full-scale sine reads about 1).
inline double amplitudeAt (const std::vector<float>& x, double frequency, double sampleRate, size_t skip = 0)
{
    const double w = 2.0 * 3.14159265358979323846 * frequency / sampleRate;
    // Expects at least two samples after skip; the window's denominator below is n - 1.
    const size_t n = x.size() - skip;
    double re = 0.0, im = 0.0, windowSum = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const double hann = 0.5 - 0.5 * std::cos (2.0 * 3.14159265358979323846 * (double) i / (double) (n - 1));
        re += hann * x[skip + i] * std::cos (w * (double) i);
        im -= hann * x[skip + i] * std::sin (w * (double) i);
        windowSum += hann;
    }
    // A sine of amplitude A gives a bin magnitude of about A·windowSum/2, so multiplying by
    // 2/windowSum turns that back into A.
    return 2.0 * std::sqrt (re * re + im * im) / windowSum;
}

inline double rms (const float* x, size_t n)
{
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i)
        sum += (double) x[i] * x[i];
    // Empty input returns 0 rather than dividing by zero.
    return n > 0 ? std::sqrt (sum / (double) n) : 0.0;
}

// skip must not exceed x.size(), or the unsigned count x.size() - skip wraps around.
inline double rms (const std::vector<float>& x, size_t skip = 0) { return rms (x.data() + skip, x.size() - skip); }
}
