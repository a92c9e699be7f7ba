// A golden numeric reference for one voice.
//
// One voice renders 2048 host samples at 48 kHz with sync, pulse-width
// modulation from the LFO, pitch modulation from ENV 2, drift and vibrato all
// on, a resonant morphing filter and a note-off three quarters of the way
// through, and the result is compared with tests/data/golden-voice.txt.
//
// Tolerance: the voice may use any maths library of equal precision for
// sin, tan, tanh, pow and exp2, so results may differ in the last bits and
// those differences pass through the filter's feedback. They stay around 1e-6;
// only where a last-bit difference moves an oscillator wrap or a sync reset
// across an internal sample boundary can a few samples differ by more. So the
// test asks for an RMS difference below 1e-4 of full scale, at most 1 % of the
// samples off by more than 1e-3, and none by more than 0.1. Any change of the
// algorithm (a coefficient, the order of steps, a different waveform, filter or
// envelope rule) moves the whole signal by far more than that.
//
// To regenerate the reference after an intended change of the algorithm, run
//     CQ74_REGENERATE_GOLDEN=1 ./unit_tests --gtest_filter='GoldenRender.*'
// from the build's tests folder; it rewrites tests/data/golden-voice.txt in the
// source tree (the test then reports itself skipped). Commit the new file with
// the change that caused it.
#include "VoiceTestSupport.h"
#include "engine/VoiceRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <numeric>

namespace
{
const char* const goldenFile = CQ74_TEST_DATA_DIR "/golden-voice.txt";

std::vector<float> renderGolden (ovm::VoicePath path)
{
    VoiceSettings s;
    s.sync = true;
    s.vco1Level = 0.7f;     // pulse
    s.vco1Width = 0.35f;
    s.vco1Mod = 0.6f;       // pulse-width modulation...
    s.vco1ModSource = 1;    // ...from the LFO
    s.vco2Level = -0.6f;    // saw, synced to VCO 1
    s.vco2Detune = 5.0f;
    s.vco2Mod = -0.15f;     // pitch modulation from ENV 2
    s.cutoff = 0.55f;
    s.resonance = 0.6f;
    s.filterMode = 0.3f;
    s.filterMod = 0.5f;
    s.keyTrack = 0.5f;
    s.attack1 = 0.002f;
    s.decay1 = 0.5f;
    s.sustain1 = 0.7f;
    s.attack2 = 0.004f;
    s.decay2 = 0.02f;
    s.sustain2 = 0.2f;
    s.lfoRate = 9.0f;
    s.drift = 0.8f;
    s.vibratoRate = 7.0f;
    s.vibratoDepth = 0.8f;
    s.volume = 0.8f;
    s.retrigger = true;

    ovm::MonoVoice voice;
    voicetest::setUp (voice, s, 2);
    voice.outputGain = 1.8f;
    ovm::VoiceRenderer renderer;
    renderer.setPath (path);
    ovm::MonoVoice* voices[] { &voice };

    std::vector<float> out (2048, 0.0f);
    voice.noteOn (57);
    renderer.render (voices, 1, out.data(), 1536);
    voice.noteOff (57);
    renderer.render (voices, 1, out.data() + 1536, 512);
    return out;
}

void expectMatchesGolden (const std::vector<float>& out)
{
    std::ifstream file (goldenFile);
    ASSERT_TRUE (file.is_open()) << "missing " << goldenFile << " (see the comment at the top of this test)";
    std::vector<float> reference;
    for (float x; file >> x;)
        reference.push_back (x);
    ASSERT_EQ (reference.size(), out.size());

    const auto d = voicetest::differenceBetween (out, reference);
    ASSERT_EQ (d.firstNonFinite, -1);

    // The reference itself must be a real signal, not silence.
    EXPECT_GT (std::sqrt (std::inner_product (reference.begin(), reference.end(), reference.begin(), 0.0) / (double) reference.size()), 0.05);
    EXPECT_LT (d.rms, 1e-4);
    EXPECT_LE (d.offByMore, (int) out.size() / 100);
    EXPECT_LT (d.worst, 0.1);
}
}

TEST (GoldenRender, OneVoiceMatchesTheReference)
{
    const auto out = renderGolden (ovm::VoicePath::reference);

    if (const char* regenerate = std::getenv ("CQ74_REGENERATE_GOLDEN"); regenerate != nullptr && *regenerate != '\0' && *regenerate != '0')
    {
        std::ofstream file (goldenFile);
        file << std::setprecision (9);
        for (float x : out)
            file << x << "\n";
        ASSERT_TRUE (file.good()) << goldenFile;
        GTEST_SKIP() << "rewrote " << goldenFile;
    }

    expectMatchesGolden (out);
}

// The fast paths render the same voice with their own maths library and
// decimation: the same bound holds for them.
TEST (GoldenRender, EveryFastPathMatchesTheReference)
{
    for (auto path : { ovm::VoicePath::sse2, ovm::VoicePath::avx2 })
    {
        if (! ovm::isSupported (path))
            continue;
        SCOPED_TRACE ((int) path);
        expectMatchesGolden (renderGolden (path));
    }
}
