// Every factory program, played through the built bundle: audible, finite,
// and distinct from every other program.
#include "BuiltPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int phraseLength = (int) (2.5 * sampleRate);

// Four keys pressed one after another and held, then released together; the
// arpeggiator programs play them as a pattern at the default 120 BPM.
std::vector<std::pair<int, juce::MidiMessage>> testPhrase()
{
    std::vector<std::pair<int, juce::MidiMessage>> events;
    const int keys[] { 48, 55, 60, 64 };
    for (int i = 0; i < 4; ++i)
    {
        events.emplace_back ((int) (i * 0.25 * sampleRate), juce::MidiMessage::noteOn (1, keys[i], (juce::uint8) 100));
        events.emplace_back ((int) (1.6 * sampleRate), juce::MidiMessage::noteOff (1, keys[i]));
    }
    return events;
}

Rendered render (juce::AudioPluginInstance& plugin, int program)
{
    plugin.setCurrentProgram (program);
    plugin.prepareToPlay (sampleRate, blockSize); // a fresh start: voices, echoes and reverb cleared
    auto rendered = play (plugin, testPhrase(), phraseLength, blockSize);
    plugin.releaseResources();
    return rendered;
}

float decibels (double power)
{
    return (float) (10.0 * std::log10 (power + 1e-20));
}

// A coarse fingerprint of a render: its spectrum in 24 bands and its loudness
// over time, both in dB, so that two programs can be told apart by ear-like
// measures rather than by sample values that drift and LFO phases change.
std::vector<float> fingerprint (const juce::AudioBuffer<float>& audio)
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

float distance (const std::vector<float>& a, const std::vector<float>& b)
{
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs (std::max (a[i], -120.0f) - std::max (b[i], -120.0f));
    return sum / (float) a.size();
}
}

TEST (FactoryBank, EveryProgramIsAudibleFiniteAndItsOwn)
{
    auto plugin = loadBuiltPlugin (sampleRate, blockSize);
    ASSERT_NE (plugin, nullptr);
    ASSERT_EQ (plugin->getNumPrograms(), 80);

    const auto folder = juce::File (CQ74_TEST_OUTPUT_DIR).getChildFile ("bank");
    folder.createDirectory();
    juce::String report, fingerprints;
    std::vector<std::vector<float>> prints;
    float quietest = 0, loudest = -200;

    for (int p = 0; p < 80; ++p)
    {
        const auto name = plugin->getProgramName (p);
        SCOPED_TRACE (name);
        const auto [audio, finite, peak] = render (*plugin, p);

        double power = 0;
        for (int c = 0; c < 2; ++c)
            power += juce::square ((double) audio.getRMSLevel (c, 0, phraseLength)) / 2.0;
        const float rms = decibels (power);
        quietest = std::min (quietest, rms);
        loudest = std::max (loudest, rms);
        double mean = 0; // the channel further off zero
        for (int c = 0; c < 2; ++c)
        {
            double sum = 0;
            for (int i = 0; i < phraseLength; ++i)
                sum += audio.getSample (c, i);
            if (std::abs (sum / phraseLength) > std::abs (mean))
                mean = sum / phraseLength;
        }
        report << juce::String (p).paddedLeft ('0', 2) << " " << name.paddedRight (' ', 20)
               << " rms " << juce::String (rms, 1) << " dBFS, peak " << juce::String (peak, 3)
               << ", mean " << juce::String (mean, 4) << "\n";

        EXPECT_TRUE (finite);
        EXPECT_LT (std::abs (mean), 0.002); // no DC offset
        EXPECT_LE (peak, 1.0f);
        EXPECT_GE (rms, -36.0f);
        EXPECT_LE (rms, -6.0f);
        prints.push_back (fingerprint (audio));
        for (const float value : prints.back())
            fingerprints << juce::String (value, 2) << " ";
        fingerprints << "\n";
    }

    for (int a = 0; a < 80; ++a)
        for (int b = a + 1; b < 80; ++b)
            EXPECT_GT (distance (prints[(size_t) a], prints[(size_t) b]), 1.0f)
                << plugin->getProgramName (a) << " sounds like " << plugin->getProgramName (b);

    report << "loudness spread: " << juce::String (quietest, 1) << " to " << juce::String (loudest, 1) << " dBFS\n";
    folder.getChildFile ("loudness.txt").replaceWithText (report);
    folder.getChildFile ("fingerprints.txt").replaceWithText (fingerprints);
}
