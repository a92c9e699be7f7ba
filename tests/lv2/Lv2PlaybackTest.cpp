// The built LV2 plug-in played through lilv: notes through the atom port, the
// audio it returns, and parameter and port changes that must be heard.
#include "Lv2Host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Note-on and note-off are on MIDI channel 1, and note-ons use velocity 100.
lv2test::MidiEvent noteOn (int frame, int note) { return { frame, { 0x90, (std::uint8_t) note, 100 } }; }
lv2test::MidiEvent noteOff (int frame, int note) { return { frame, { 0x80, (std::uint8_t) note, 0 } }; }

// Returns false at the first NaN or infinity in any channel.
bool allFinite (const std::vector<std::vector<float>>& audio)
{
    for (const auto& channel : audio)
        for (auto x : channel)
            if (! std::isfinite (x))
                return false;
    return true;
}

// Largest absolute sample in [from, to), or 0 for an empty range.
float peak (const std::vector<float>& samples, int from, int to)
{
    float p = 0.0f;
    for (int i = from; i < to; ++i)
        p = std::max (p, std::abs (samples[(size_t) i]));
    return p;
}

// The sample rates and block sizes of the table below, as hosts use them.
struct Setting
{
    double rate;
    int block;
};

// The last pair uses a block size that is not a power of two.
const Setting settings[] { { 44100.0, 512 }, { 96000.0, 256 }, { 96000.0, 1000 } };

std::string describe (const Setting& s)
{
    return std::to_string ((int) s.rate) + " Hz, blocks of " + std::to_string (s.block);
}
}

TEST (Lv2Playback, AnEightNoteChordSoundsAndFallsSilentAfterRelease)
{
    // Same expectations as the VST3 host's: finite, within full scale, audible.
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    for (const auto& setting : settings)
    {
        SCOPED_TRACE (describe (setting));
        lv2test::Instance plugin (world, setting.rate, setting.block);
        ASSERT_TRUE (plugin.valid());

        // second is one second in frames at this rate.
        const int second = (int) setting.rate;
        std::vector<lv2test::MidiEvent> midi;
        // All eight notes start at frame 0 and stop at one second, so the last of four seconds
        // must be near silence.
        for (int note : { 48, 52, 55, 59, 60, 64, 67, 71 })
        {
            midi.push_back (noteOn (0, note));
            midi.push_back (noteOff (second, note));
        }
        // legato = 2 at frame 0 reaches the plug-in before the notes at the same frame.
        const auto audio = plugin.play (4 * second, midi, { { 0, "legato", 2.0f } });

        EXPECT_TRUE (allFinite (audio));
        EXPECT_LE (peak (audio[0], 0, 4 * second), 1.0f);
        EXPECT_GT (peak (audio[0], second / 2, second), 0.1f);
        EXPECT_GT (peak (audio[1], second / 2, second), 0.1f);
        EXPECT_LT (peak (audio[0], 3 * second, 4 * second), 1.0e-4f);
        EXPECT_LT (peak (audio[1], 3 * second, 4 * second), 1.0e-4f);
    }
}

TEST (Lv2Playback, OneNotePlaysAtItsPitchAndParametersChangeIt)
{
    // A4 through the default sound, then with the host setting a parameter
    // through patch:Set on the control port.
    const struct
    {
        const char* what;
        std::vector<lv2test::ParameterChange> changes;
        double hertz;
    } cases[] {
        { "defaults", {}, 440.0 },
        { "Transpose +1 Oct", { { 0, "transpose", 3.0f } }, 880.0 },
        { "VCO 1 Range 16'", { { 0, "range1", 1.0f } }, 220.0 },
        { "Tune +1 semitone", { { 0, "tune", 1.0f } }, 440.0 * std::pow (2.0, 1.0 / 12.0) },
    };

    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    for (const auto& setting : settings)
        for (const auto& c : cases)
        {
            SCOPED_TRACE (describe (setting) + ", " + c.what);
            lv2test::Instance plugin (world, setting.rate, setting.block);
            ASSERT_TRUE (plugin.valid());
            const int second = (int) setting.rate;
            auto changes = c.changes;
            changes.push_back ({ 0, "drift", 0.0f }); // drift wanders by design; measure without it
            // A4, note 69, is held for one second. Pitch is measured over a tenth of a second from
            // the half-second mark, within 0.5%, so 440 Hz allows 2.2 Hz.
            const auto audio = plugin.play (second, { noteOn (0, 69) }, changes);

            EXPECT_TRUE (allFinite (audio));
            EXPECT_NEAR (lv2test::pitchOf (audio[0], second / 2, second / 10, setting.rate), c.hertz, c.hertz * 0.005);
        }
}

TEST (Lv2Playback, TheEnabledPortSilencesThePlugin)
{
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    // One instance serves all three plays, and the note started first is never released, so it is
    // still held when enabled returns.
    lv2test::Instance plugin (world, 48000.0, 480);
    ASSERT_TRUE (plugin.valid());

    const auto on = plugin.play (24000, { noteOn (0, 60) });
    EXPECT_GT (lv2test::rms (on[0], 12000, 12000), 0.01);

    plugin.setEnabled (false);
    const auto off = plugin.play (24000);
    // While disabled, both channels must be exactly zero, not merely quiet.
    EXPECT_EQ (peak (off[0], 0, 24000), 0.0f);
    EXPECT_EQ (peak (off[1], 0, 24000), 0.0f);

    plugin.setEnabled (true);
    const auto again = plugin.play (24000);
    EXPECT_GT (lv2test::rms (again[0], 12000, 12000), 0.01) << "the held note sounds again";
}

TEST (Lv2Playback, VolumeAndFilterParametersAreHeard)
{
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    // Each level comes from a fresh instance playing note 48 for one second at 48000 Hz, and is
    // the RMS of the second half.
    const auto level = [&] (std::vector<lv2test::ParameterChange> changes)
    {
        lv2test::Instance plugin (world, 48000.0, 512);
        const auto audio = plugin.play (48000, { noteOn (0, 48) }, changes);
        return lv2test::rms (audio[0], 24000, 24000);
    };

    const auto normal = level ({});
    EXPECT_GT (normal, 0.01);
    EXPECT_LT (level ({ { 0, "volume", 0.0f } }), 1.0e-6);
    EXPECT_LT (level ({ { 0, "cutoff", 0.0f } }), normal * 0.5) << "the filter closed";
}
