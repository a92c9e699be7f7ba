#pragma once

// The phrase every factory program is played with and the coarse fingerprint
// of a render, shared by the host's bank test and the engine's comparison of
// its voice paths.
#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <utility>
#include <vector>

namespace bankphrase
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int length = (int) (2.5 * sampleRate);

// Four keys pressed one after another and held, then released together; the
// arpeggiator programs play them as a pattern at the default 120 BPM.
inline std::vector<std::pair<int, juce::MidiMessage>> events()
{
    std::vector<std::pair<int, juce::MidiMessage>> result;
    const int keys[] { 48, 55, 60, 64 };
    for (int i = 0; i < 4; ++i)
    {
        result.emplace_back ((int) (i * 0.25 * sampleRate), juce::MidiMessage::noteOn (1, keys[i], (juce::uint8) 100));
        result.emplace_back ((int) (1.6 * sampleRate), juce::MidiMessage::noteOff (1, keys[i]));
    }
    return result;
}

inline float decibels (double power)
{
    return (float) (10.0 * std::log10 (power + 1e-20));
}

// A coarse fingerprint of a render: its spectrum in 24 bands and its loudness
// over time, both in dB, so that two renders can be compared by ear-like
// measures rather than by sample values that drift and LFO phases change.
inline std::vector<float> fingerprint (const juce::AudioBuffer<float>& audio)
{
    std::vector<float> result;
    const float* x = audio.getReadPointer (0);
    const int n = audio.getNumSamples();

    for (int band = 0; band < 24; ++band)
    {
        const double frequency = 40.0 * std::pow (2.0, band * 0.4); // 40 Hz to about 30 kHz
        if (frequency >= sampleRate / 2)
            break;
        const double coefficient = 2.0 * std::cos (2.0 * juce::MathConstants<double>::pi * frequency / sampleRate);
        double s1 = 0, s2 = 0, power = 0;
        for (int i = 0; i < n; ++i)
        {
            const double s0 = x[i] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
            if ((i + 1) % 4800 == 0) // Goertzel over 100 ms frames
            {
                power += s1 * s1 + s2 * s2 - coefficient * s1 * s2;
                s1 = s2 = 0;
            }
        }
        result.push_back (decibels (power / n));
    }

    for (int frame = 0; frame + 2400 <= n; frame += 2400)
        result.push_back (decibels (audio.getRMSLevel (0, frame, 2400) * audio.getRMSLevel (0, frame, 2400)));
    return result;
}
}
