// The fast kernels against the reference voice (MonoVoice::render), on every
// path this CPU supports. The kernels use their own exp2, sin, tan and tanh
// (FastMathTest.cpp), and one decimation of the summed voices, so their output
// differs from the reference by rounding, which a resonant filter and the
// sync resets carry on (up to 0.2 % of the signal here); the voice state that
// involves no approximation (envelopes, glide, LFO, drift generators) must
// come out bit for bit equal.
#include "EngineAccess.h"
#include "VoiceTestSupport.h"
#include "engine/VoiceRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using ovm::MonoVoice;
using ovm::VoicePath;

// Only the SIMD paths are returned, and only those this CPU supports. The reference path is left
// out because the tests compare against it.
std::vector<VoicePath> lanePaths()
{
    std::vector<VoicePath> paths;
    for (auto p : { VoicePath::sse2, VoicePath::avx2 })
        if (ovm::isSupported (p))
            paths.push_back (p);
    return paths;
}

// Used only to label failures; "?" covers values outside the enum.
const char* nameOf (VoicePath p)
{
    switch (p)
    {
        case VoicePath::reference: return "reference";
        case VoicePath::sse2: return "sse2";
        case VoicePath::avx2: return "avx2";
    }
    return "?";
}

struct Case
{
    const char* name;
    VoiceSettings settings;
    int voices;
    float modWheel;
};

// The six cases cover sync, band-pass, releases, the notch, full high-pass and different voice
// counts. The voice counts of 8, 3, 5 and 1 exercise both full and partly used lane groups.
std::vector<Case> cases()
{
    std::vector<Case> result;
    result.push_back ({ "worst case, eight voices", voicetest::worstCaseSettings(), 8, 0.0f });

    VoiceSettings drone = voicetest::worstCaseSettings(); // three voices: unused lanes must stay silent
    drone.sync = false;
    drone.bandPass = true;
    drone.vco1Mod = -0.3f;
    drone.glide = 0.3f;
    drone.attack1 = 0.001f;
    result.push_back ({ "band-pass drone with glide, three voices", drone, 3, 0.0f });

    // This case starts from a default record. vco2Level = 0.02 is below the mixer's 0.04 dead
    // zone, so VCO 2 contributes nothing.
    VoiceSettings released; // released before the end: every envelope reaches Idle
    released.vco1Level = -0.8f;
    released.vco2Level = 0.02f; // within the dead zone: silent
    released.filterMode = 0.8f;
    released.resonance = 0.95f;
    released.decay1 = 0.05f;
    released.decay2 = 0.3f;
    released.drift = 0.0f;
    released.retrigger = true;
    result.push_back ({ "releasing high-pass with the mod wheel, five voices", released, 5, 0.6f });
    result.push_back ({ "releasing high-pass with the mod wheel, one voice", released, 1, 0.6f });

    VoiceSettings notch = voicetest::worstCaseSettings();
    notch.vcaOn = false;
    notch.filterMode = 0.5f;
    notch.vco2ModSource = 1;
    notch.vco1ModSource = 0;
    notch.filterModSource = 0;
    notch.transposeOctaves = 2.0f;
    notch.bendSemitones = -2.0f;
    result.push_back ({ "notch, envelopes on the VCA, high notes, one voice", notch, 1, 0.0f });

    // A copy of the notch case, so it also has the VCA on the envelopes, the transposition and the
    // bend.
    VoiceSettings fullHighPass = notch;
    fullHighPass.filterMode = 1.0f;
    fullHighPass.cutoff = 0.4f;
    fullHighPass.resonance = 1.0f;
    result.push_back ({ "high-pass at full resonance, eight voices", fullHighPass, 8, 0.0f });
    return result;
}

// Builds the voices without a processor. Each voice is prepared at the host rate with its own
// index and gets an output gain of 0.9 set directly. Notes are 40 + 7v, so eight voices run from
// 40 to 89.
struct Voices
{
    Voices (const Case& c)
        : voices ((size_t) c.voices)
    {
        for (int v = 0; v < c.voices; ++v)
        {
            auto& voice = voices[(size_t) v];
            voice.prepare ((float) voicetest::hostRate, v);
            voice.applySettings (c.settings);
            voice.outputGain = 0.9f;
            voice.modWheel = c.modWheel;
            voice.noteOn (40 + 7 * v);
            // pointers is filled only after voices has its final size, so the addresses stay valid
            // for the object's lifetime.
            pointers.push_back (&voice);
        }
    }

    std::vector<MonoVoice> voices;
    std::vector<MonoVoice*> pointers;
};

// One second in 480-sample blocks, all keys released after 0.6 s.
std::vector<float> play (VoicePath path, Voices& v)
{
    ovm::VoiceRenderer renderer;
    renderer.setPath (path);
    std::vector<float> out (48000, 0.0f);
    for (int start = 0; start < (int) out.size(); start += 480)
    {
        // Block 60 of 100 starts at sample 28800, which is 0.6 s at 48 kHz. Keys are released on a
        // block boundary, so every path sees the release at the same sample.
        if (start == 28800)
            for (auto& voice : v.voices)
                voice.release();
        renderer.render (v.pointers.data(), (int) v.pointers.size(), out.data() + start, 480);
    }
    return out;
}
}

// SSE2 must always be available, and the fastest supported path is never the reference.
TEST (VoicePaths, FastestPathIsSupported)
{
    EXPECT_TRUE (ovm::isSupported (VoicePath::reference));
    EXPECT_TRUE (ovm::isSupported (VoicePath::sse2));
    EXPECT_TRUE (ovm::isSupported (ovm::fastestPath()));
    EXPECT_NE (ovm::fastestPath(), VoicePath::reference);
}

TEST (VoicePaths, EveryPathSoundsLikeTheReference)
{
    for (const auto& c : cases())
    {
        SCOPED_TRACE (c.name);
        Voices reference (c);
        const auto expected = play (VoicePath::reference, reference);
        const double referenceRms = measure::rms (expected);
        // The reference must be audible, or the relative bounds below would check nothing.
        ASSERT_GT (referenceRms, 0.01);

        for (auto path : lanePaths())
        {
            SCOPED_TRACE (nameOf (path));
            Voices fast (c);
            const auto out = play (path, fast);

            const auto d = voicetest::differenceBetween (out, expected);
            ASSERT_EQ (d.firstNonFinite, -1);
            EXPECT_LT (d.rms, 3e-3 * referenceRms);
            // At most 1 % of the samples (480 of 48000) may be off by more than the helper's
            // threshold. The worst single difference must stay under 0.05.
            EXPECT_LE (d.offByMore, (int) out.size() / 100);
            EXPECT_LT (d.worst, 0.05);

            // State that involves no approximation must match exactly. filterLow depends on the
            // approximated functions, so it only has to stay within 0.05.
            for (size_t v = 0; v < fast.voices.size(); ++v)
            {
                const auto& a = fast.voices[v];
                const auto& b = reference.voices[v];
                SCOPED_TRACE (v);
                EXPECT_EQ (a.env1.stage, b.env1.stage);
                EXPECT_EQ (a.env1.level, b.env1.level);
                EXPECT_EQ (a.env2.stage, b.env2.stage);
                EXPECT_EQ (a.env2.level, b.env2.level);
                EXPECT_EQ (a.pitch, b.pitch);
                EXPECT_EQ (a.lfoPhase, b.lfoPhase);
                EXPECT_EQ (a.lfoValue, b.lfoValue);
                EXPECT_EQ (a.vco1DriftSeed, b.vco1DriftSeed);
                EXPECT_EQ (a.vco2DriftSeed, b.vco2DriftSeed);
                EXPECT_EQ (a.vco1Drift, b.vco1Drift);
                EXPECT_EQ (a.vco2DriftTarget, b.vco2DriftTarget);
                EXPECT_NEAR (a.filterLow, b.filterLow, 0.05);
            }
        }
    }
}

TEST (VoicePaths, OutputDoesNotDependOnTheBlockSize)
{
    // The first case is eight worst-case voices. One 3000-sample call is compared with runs in
    // smaller blocks. 13 and 64 do not divide 3000, so the last block is shorter, and std::min
    // trims it.
    const Case c = cases().front();
    for (auto path : lanePaths())
    {
        SCOPED_TRACE (nameOf (path));
        Voices whole (c);
        ovm::VoiceRenderer renderer;
        renderer.setPath (path);
        std::vector<float> expected (3000, 0.0f);
        renderer.render (whole.pointers.data(), 8, expected.data(), 3000);

        for (int block : { 1, 13, 64, 500 })
        {
            Voices pieces (c);
            ovm::VoiceRenderer r;
            r.setPath (path);
            std::vector<float> out (3000, 0.0f);
            for (int start = 0; start < 3000; start += block)
                r.render (pieces.pointers.data(), 8, out.data() + start, std::min (block, 3000 - start));
            // Exact equality means that no path state may reset, or be rounded differently, at
            // block boundaries.
            EXPECT_EQ (out, expected) << "blocks of " << block;
        }
    }
}

TEST (VoicePaths, NoVoicesAddNothing)
{
    for (auto path : lanePaths())
    {
        ovm::VoiceRenderer renderer;
        renderer.setPath (path);
        std::vector<float> out (64, 0.25f);
        // With zero voices, even a null pointer array must leave the buffer untouched.
        renderer.render (nullptr, 0, out.data(), 64);
        EXPECT_EQ (out, std::vector<float> (64, 0.25f)) << nameOf (path);
    }
}

// Slow envelopes and LFOs take steps near a float step, and an extreme sync
// restart lands VCO 2 several cycles on: the fast paths must keep what the
// reference keeps.
TEST (VoicePaths, LongDecaySlowLfoAndExtremeSyncHoldOnEveryPath)
{
    for (auto path : lanePaths())
    {
        SCOPED_TRACE (nameOf (path));
        ovm::VoiceRenderer renderer;
        renderer.setPath (path);

        {
            VoiceSettings s = voicetest::cleanSettings();
            s.decay1 = 10.0f;
            s.sustain1 = 0.3f;
            s.lfoRate = 0.05f;
            MonoVoice voice;
            voicetest::setUp (voice, s);
            voice.env1.stage = ovm::Envelope::Decay;
            voice.env1.level = 1.0;
            voice.lfoPhase = 0.5; // where float steps are widest
            MonoVoice* v = &voice;
            std::vector<float> out (48000, 0.0f);
            // Each call is one second at 48 kHz. 24 s is about 11 time constants of 10 / 4.6 s, so
            // the decay settles to within 1e-4. The LFO advances 24 x 0.05 = 1.2 cycles from 0.5,
            // wrapping once to 0.7.
            for (int second = 0; second < 24; ++second)
                renderer.render (&v, 1, out.data(), 48000);
            EXPECT_NEAR (voice.env1.level, 0.3, 1e-4);
            const double cycles = 24 * 0.05;
            EXPECT_NEAR (voice.lfoPhase + 1.0 - 0.5, cycles, cycles * 0.005); // one wrap
        }

        {
            const auto s = voicetest::extremeSyncSettings();
            std::vector<MonoVoice> voices (8);
            std::vector<MonoVoice*> pointers;
            // Notes 120 to 127 are near the top of the range. Each voice is rendered one sample
            // per call, so the phase range is checked after every sample.
            for (int v = 0; v < 8; ++v)
            {
                voicetest::setUp (voices[(size_t) v], s, v);
                voices[(size_t) v].noteOn (120 + v);
                pointers.push_back (&voices[(size_t) v]);
            }
            float out = 0.0f;
            for (int i = 0; i < 2000; ++i)
            {
                renderer.render (pointers.data(), 8, &out, 1);
                ASSERT_TRUE (std::isfinite (out)) << i;
                for (const auto& voice : voices)
                {
                    ASSERT_GE (voice.vco2Phase, 0.0f) << i;
                    ASSERT_LT (voice.vco2Phase, 1.0f) << i;
                }
            }
        }
    }
}
