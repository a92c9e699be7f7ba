// Every factory program played with the bank phrase through the whole
// processBlock, once with the reference voices and once with the fastest voice
// path: their fingerprints (spectrum in 24 bands and loudness over time, as
// the host's bank test takes them) stay within 0.1 dB of each other. Each
// render starts from a new processor: preparation leaves free-running phases
// where the previous program left them, and those differ by rounding.
#include "BankPhrase.h"
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
juce::AudioBuffer<float> playPhrase (CorvaneQuilletProcessor& p, int program)
{
    p.setCurrentProgram (program);
    p.prepareToPlay (bankphrase::sampleRate, bankphrase::blockSize);

    const auto events = bankphrase::events();
    juce::AudioBuffer<float> result (2, bankphrase::length);
    juce::AudioBuffer<float> buffer (2, bankphrase::blockSize);
    for (int start = 0; start < bankphrase::length; start += bankphrase::blockSize)
    {
        const int n = std::min (bankphrase::blockSize, bankphrase::length - start);
        buffer.setSize (2, n, false, false, true);
        juce::MidiBuffer midi;
        for (const auto& [at, message] : events)
            if (at >= start && at < start + n)
                midi.addEvent (message, at - start);
        p.processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            result.copyFrom (c, start, buffer, c, 0, n);
    }
    return result;
}
}

TEST (BankFingerprint, FastVoicesMatchTheReferenceWithinATenthOfADecibel)
{
    const int programs = CorvaneQuilletProcessor().getNumPrograms();
    ASSERT_EQ (programs, 80);

    for (int program = 0; program < programs; ++program)
    {
        CorvaneQuilletProcessor reference, fast;
        reference.setVoicePath (ovm::VoicePath::reference);
        fast.setVoicePath (ovm::fastestPath());
        SCOPED_TRACE (reference.getProgramName (program).toStdString());
        const auto expected = bankphrase::fingerprint (playPhrase (reference, program));
        const auto actual = bankphrase::fingerprint (playPhrase (fast, program));
        ASSERT_EQ (actual.size(), expected.size());

        float worst = 0.0f;
        size_t worstAt = 0;
        for (size_t i = 0; i < actual.size(); ++i)
        {
            const float d = std::abs (std::max (actual[i], -120.0f) - std::max (expected[i], -120.0f));
            if (d > worst)
            {
                worst = d;
                worstAt = i;
            }
        }
        EXPECT_LE (worst, 0.1f) << "fingerprint entry " << worstAt;
    }
}
