// Every factory program, played through the built bundle: audible, finite,
// and distinct from every other program.
#include "BankPhrase.h"
#include "BuiltPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using bankphrase::decibels;
using bankphrase::fingerprint;
constexpr double sampleRate = bankphrase::sampleRate;
constexpr int blockSize = bankphrase::blockSize;
constexpr int phraseLength = bankphrase::length;

Rendered render (juce::AudioPluginInstance& plugin, int program)
{
    plugin.setCurrentProgram (program);
    // Runs after setCurrentProgram, so the restart happens with the new program in place; the
    // releaseResources call below pairs with every prepare.
    plugin.prepareToPlay (sampleRate, blockSize); // a fresh start: voices, echoes and reverb cleared
    auto rendered = play (plugin, bankphrase::events(), phraseLength, blockSize);
    plugin.releaseResources();
    return rendered;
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
        // The starting values of 0 and -200 lie beyond the -36 to -6 dB range that each program
        // must meet, so the first program's level replaces both.
        quietest = std::min (quietest, rms);
        loudest = std::max (loudest, rms);
        double mean = 0; // the channel further off zero
        for (int c = 0; c < 2; ++c)
        {
            double sum = 0;
            for (int i = 0; i < phraseLength; ++i)
                sum += audio.getSample (c, i);
            // Keeps the signed mean of whichever channel sits further from zero, so a DC offset on
            // either channel is caught.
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

    // Each unordered pair is compared once: 80 programs give 3160 comparisons.
    for (int a = 0; a < 80; ++a)
        for (int b = a + 1; b < 80; ++b)
            EXPECT_GT (distance (prints[(size_t) a], prints[(size_t) b]), 1.0f)
                << plugin->getProgramName (a) << " sounds like " << plugin->getProgramName (b);

    report << "loudness spread: " << juce::String (quietest, 1) << " to " << juce::String (loudest, 1) << " dBFS\n";
    // EXPECT failures above do not stop the test, so the report is still written when programs
    // fail.
    folder.getChildFile ("loudness.txt").replaceWithText (report);
    folder.getChildFile ("fingerprints.txt").replaceWithText (fingerprints);
}
