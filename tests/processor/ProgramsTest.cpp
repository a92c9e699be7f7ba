/*
 * Checks the factory program bank through the processor: 80 fixed names, what selecting a program
 * does to parameters and host notifications, full stored values for a few programs, and counts of
 * settings across the bank. Programs adds programsWhere to the fixture. It selects every program
 * in turn and collects those where one parameter equals a value, leaving program 79 selected. The
 * names table is indexed by program number and labels failure messages.
 * StoredValuesLieInTheirRanges reads kPresets through parameterValues, before any clamping by the
 * parameters.
 */
#include "ProcessorFixture.h"
#include "processor/FactoryPresets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
struct Programs : ProcessorFixture, testing::Test
{
    // Exact comparison suits its uses here: choice and bool values that are whole indices, and
    // freq1 at 0.
    std::set<int> programsWhere (const char* id, float plain)
    {
        std::set<int> result;
        for (int p = 0; p < processor.getNumPrograms(); ++p)
        {
            processor.setCurrentProgram (p);
            if (juce::exactlyEqual (value (id), plain))
                result.insert (p);
        }
        return result;
    }
};

// Indexed by program number. Entry 56, "Electric Lead", is the only program whose stored value
// lies outside its range.
const char* const names[80] {
    "Fat Brass", "Sync Scream", "Notch Pad", "Round Bass", "Pluck Bass", "PWM Strings", "Bandpass Voice",
    "Highpass Whistle", "Sub Drone", "Funky Lead", "Sequencer Bass", "Wah Pulse", "Classic Lead", "Fifths Brass",
    "Squelch", "Notch Sweep", "Thin Reed", "Laser Sync", "Soft Flute", "Hollow Square", "Detuned Saw Lead",
    "Octave Bass", "Rubber Bass", "Slow Filter Swell", "Cosmic Drone", "Bell Sync", "Harsh Lead", "Bass Brass",
    "Pulse Organ", "Glide Lead", "Notched Bass", "Resonant Pluck", "Highpass Sizzle", "Vowel Morph", "Tom Drop",
    "Zap", "Mellow Bass", "Wide Brass Fifths", "Space Siren", "Corvane Lead", "Arp Sync Run", "Arp Bass Pulse",
    "Hold Arp Pad", "Arp Bubbles", "Arp Down Pluck", "Berlin Sequence", "Acid Line", "Res Sweep Lead",
    "Square Bass", "Fat Saw Bass", "Saw Brass Stab", "Trumpet", "Oboe", "Clarinet", "Cello Solo", "Whistler",
    "Electric Lead", "Ripple Lead", "Theremin", "Hollow Wind", "Sci-Fi Computer", "UFO Landing", "Drop Bass",
    "Kick Thump", "Snappy Tom", "Metal Bell", "Ring Pluck", "Sync Sweep Pad", "Notch Phaser Pad",
    "Highpass Strings", "Band Lead", "Organ Fifths", "Glass Arp", "Echo Pluck", "Dub Bass", "Funk Clav",
    "Talking Wah", "Detune Drone", "Cathedral Lead", "Corvane Arp",
};
}

TEST_F (Programs, NamesAndBounds)
{
    ASSERT_EQ (processor.getNumPrograms(), 80);
    for (int p = 0; p < 80; ++p)
        EXPECT_EQ (processor.getProgramName (p), names[p]);

    // Out-of-range indices, including the most negative int, give an empty name.
    for (int outside : { 80, -1, 1000, std::numeric_limits<int>::min() })
        EXPECT_EQ (processor.getProgramName (outside), "");

    // Renaming is ignored, so program names stay fixed.
    processor.changeProgramName (3, "Renamed");
    EXPECT_EQ (processor.getProgramName (3), "Round Bass");
}

TEST_F (Programs, SelectingAppliesEveryParameterAsOneGestureEach)
{
    resetCounts();
    processor.setCurrentProgram (79);
    EXPECT_EQ (processor.getCurrentProgram(), 79);
    // Each of the 46 parameters is set inside its own gesture, so there are 46 begins and 46 ends.
    EXPECT_EQ (gesturesBegun, 46);
    EXPECT_EQ (gesturesEnded, 46);
    EXPECT_EQ (parameterChanges, 46); // every value is announced, changed or not

    // An out-of-range selection changes nothing: the current program, every value and the listener
    // counts stay as they were.
    for (int outside : { 80, -1, std::numeric_limits<int>::min() })
    {
        resetCounts();
        const auto before = values();
        processor.setCurrentProgram (outside);
        EXPECT_EQ (processor.getCurrentProgram(), 79);
        EXPECT_EQ (values(), before);
        EXPECT_EQ (parameterChanges + gesturesBegun + gesturesEnded, 0);
    }
}

TEST_F (Programs, ResetTuneAndDrift)
{
    // Whatever the program, selecting it sets tune to 0 and drift to 0.25, overriding the values
    // set just before.
    for (int p : { 0, 17, 58, 79 })
    {
        set ("tune", 0.7f);
        set ("drift", 0.9f);
        processor.setCurrentProgram (p);
        EXPECT_EQ (value ("tune"), 0.0f) << p;
        EXPECT_FLOAT_EQ (value ("drift"), 0.25f) << p;
    }
}

TEST_F (Programs, FullRecords)
{
    // Each array holds plain values in ParameterIds::all order, which the layout test ties to the
    // table there. Program 0 begins with range1 2, freq1 0, mod1 0, src1 0, pw1 0.5.
    const std::map<int, std::array<float, 46>> records {
        { 0, { 2, 0, 0, 0, 0.5f, 2, 0.08f, 0, 0, 0.5f, 0, -0.9f, -0.9f, 0.45f, 0.25f, 0, 0, 0.45f, 0, 1,
               0.02f, 0.4f, 0.8f, 0.08f, 0.5f, 0.35f, 5, 0, 0, 0, 0.34f, 0.25f, 2, 2, 0, 3, 0, 0,
               5.5f, 0, 0.375f, 0.3f, 0, 0.5f, 0.5f, 0.15f } },
        { 1, { 2, 0, 0, 0, 0.5f, 2, 5, -0.35f, 0, 0.5f, 1, 0, -1, 0.7f, 0.3f, 0, 0, 0.2f, 0, 1,
               0.005f, 0.5f, 0.9f, 0.005f, 0.8f, 0.2f, 5, 0, 0.05f, 0, 0.19f, 0.25f, 2, 1, 0, 3, 0, 0,
               5.5f, 0.15f, 0.33f, 0.35f, 0.18f, 0.5f, 0.5f, 0.12f } },
        { 42, { 2, 0, 0.3f, 1, 0.5f, 2, 0.1f, 0.3f, 1, 0.5f, 0, 0.8f, 0.8f, 0.5f, 0.4f, 0.5f, 0, 0.2f, 0, 1,
                0.02f, 0.6f, 0.5f, 0.02f, 0.5f, 0.4f, 0.5f, 0, 0, 0, 0.15f, 0.25f, 2, 1, 2, 2, 1, 3,
                5.5f, 0, 0.5f, 0.5f, 0.3f, 0.85f, 0.4f, 0.4f } },
        { 79, { 2, 0, 0, 0, 0.5f, 2, 7, -0.15f, 0, 0.4f, 1, -0.7f, -1, 0.5f, 0.55f, 0, 0, 0.45f, 0, 1,
                0.001f, 0.35f, 0.3f, 0.001f, 0.25f, 0.1f, 5, 0, 0, 0, 0.19f, 0.25f, 2, 0, 2, 3, 1, 2,
                5.5f, 0, 0.375f, 0.45f, 0.25f, 0.65f, 0.5f, 0.2f } },
    };

    for (const auto& [program, expected] : records)
    {
        processor.setCurrentProgram (program);
        for (int i = 0; i < 46; ++i)
            EXPECT_NEAR (value (ParameterIds::all[i]), expected[(size_t) i], 1e-6)
                << names[program] << ": " << ParameterIds::all[i];
    }
}

TEST_F (Programs, ElectricLeadFrequencyIsClampedToTheTop)
{
    // Program 56 stores 9 semitones for freq2, but the range ends at 7, so selecting it clamps the
    // value.
    processor.setCurrentProgram (56);
    EXPECT_EQ (value ("freq2"), 7.0f);
}

TEST_F (Programs, StoredValuesLieInTheirRanges)
{
    // As stored, before the parameters clamp them; only "Electric Lead" keeps a
    // VCO 2 frequency above the top.
    for (size_t p = 0; p < kPresets.size(); ++p)
    {
        const auto stored = parameterValues (kPresets[p]);
        for (int i = 0; i < ParameterIds::count; ++i)
        {
            const auto& range = processor.apvts.getParameter (ParameterIds::all[i])->getNormalisableRange();
            const float v = stored[(size_t) i];
            // p is the program index; 56 is "Electric Lead", whose stored freq2 is 9.
            if (p == 56 && juce::String (ParameterIds::all[i]) == "freq2")
                EXPECT_EQ (v, 9.0f);
            else
                EXPECT_TRUE (v >= range.start && v <= range.end) << names[p] << ": " << ParameterIds::all[i] << " = " << v;
        }
    }
}

TEST_F (Programs, ShapeOfTheBank)
{
    // Voice mode 2 is Poly and 1 is Legato. 15 poly and 30 legato programs leave the 35 expected
    // in Mono, making 80.
    const std::set<int> poly { 0, 2, 5, 13, 19, 23, 24, 28, 37, 59, 67, 68, 69, 71, 77 };
    const std::set<int> legato { 1, 6, 7, 8, 11, 12, 15, 16, 18, 20, 26, 29, 32, 33, 38, 39, 42, 47, 51, 52,
                                 53, 54, 55, 56, 57, 58, 61, 70, 76, 78 };
    EXPECT_EQ (programsWhere ("legato", 2), poly);
    EXPECT_EQ (programsWhere ("legato", 1), legato);
    EXPECT_EQ (programsWhere ("legato", 0).size(), 35u);

    EXPECT_EQ (programsWhere ("sync", 1), (std::set<int> { 1, 17, 25, 39, 40, 56, 66, 67, 79 }));
    EXPECT_EQ (programsWhere ("bp", 1), (std::set<int> { 6, 11, 33, 43, 52, 59, 65, 70, 75, 76 }));
    EXPECT_EQ (programsWhere ("vca", 1), (std::set<int> { 8, 24, 77 }));
    EXPECT_EQ (programsWhere ("transpose", 1), (std::set<int> { 41 }));
    EXPECT_EQ (programsWhere ("transpose", 3), (std::set<int> { 55, 58 }));
    // One program at index 1 (-1 Oct), two at 3 (+1 Oct) and 77 at 2 (0) already total 80. No
    // program therefore uses ±2 octaves.
    EXPECT_EQ (programsWhere ("transpose", 2).size(), 77u);
    EXPECT_EQ (programsWhere ("track", 2).size(), 22u);
    // Key track 0 is Off and 2 is Full; only program 63 turns tracking off.
    EXPECT_EQ (programsWhere ("track", 0), (std::set<int> { 63 }));
    EXPECT_EQ (programsWhere ("freq1", 0).size(), 80u);
}

TEST_F (Programs, ArpeggiatorPrograms)
{
    const struct
    {
        // Fields are choice indices. Program 42 has arp 2 (Hold), rate 2 ("1/8T"), octaves 1 (two
        // octaves) and order 3 (Random).
        int program, arp, rate, octaves, order;
    } arps[] {
        { 10, 1, 3, 1, 0 }, { 40, 1, 3, 1, 0 }, { 41, 1, 1, 0, 2 }, { 42, 2, 2, 1, 3 }, { 43, 1, 5, 2, 3 },
        { 44, 1, 3, 1, 1 }, { 45, 1, 3, 0, 0 }, { 60, 1, 5, 3, 3 }, { 72, 2, 1, 2, 2 }, { 79, 2, 3, 1, 2 },
    };

    std::set<int> expectedArpPrograms;
    for (const auto& a : arps)
    {
        expectedArpPrograms.insert (a.program);
        processor.setCurrentProgram (a.program);
        EXPECT_EQ (value ("arp"), (float) a.arp) << names[a.program];
        EXPECT_EQ (value ("arpRate"), (float) a.rate) << names[a.program];
        EXPECT_EQ (value ("arpOct"), (float) a.octaves) << names[a.program];
        EXPECT_EQ (value ("arpMode"), (float) a.order) << names[a.program];
    }
    // The ten listed programs plus 70 with the arpeggiator off make 80, so the list above is
    // complete.
    EXPECT_EQ (programsWhere ("arp", 0).size(), 70u);

    processor.setCurrentProgram (79);
    EXPECT_EQ (value ("legato"), 0.0f); // "Corvane Arp" plays in Mono
}
