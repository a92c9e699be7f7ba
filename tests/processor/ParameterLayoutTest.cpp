/*
 * Pins the processor's parameter layout. The expected table lists all 46 parameters in the order
 * the host sees them, with name, class, range, skew and default, and the tests either walk the
 * table or probe single parameters. The fixture builds one processor per test and looks parameters
 * up by ID through its apvts, throwing on an unknown ID. The ValueTexts test calls the formatting
 * functions directly. The per-parameter text test goes through convertTo0to1 and getText, so it
 * also proves that each parameter is wired to the right formatter.
 */
#include "processor/CorvaneQuilletProcessor.h"
#include "processor/ValueTexts.h"

#include <gtest/gtest.h>

namespace
{
// Which JUCE parameter class a row must be: Float for AudioParameterFloat, Choice for
// AudioParameterChoice, Bool for AudioParameterBool.
enum class Kind { Float, Choice, Bool };

// One row of the expected layout. For Choice rows, min and max span the choice indices and
// defaultValue is the default index: "range1" has four ranges, so 0..3 with default 2, which is
// "8'". Skew matters only for Float rows and is 1 elsewhere.
struct Expected
{
    const char* id;
    const char* name;
    Kind kind;
    float min, max, skew, defaultValue;
    // Empty except on Choice rows, where it lists the choice texts in index order.
    std::vector<const char*> choices;
};

// Shared by both VCO range parameters, whose default index 2 selects the third entry.
const std::vector<const char*> ranges { "32'", "16'", "8'", "4'" };

// Row order matters because the first test compares it index by index with the host's parameter
// list and with ParameterIds::all. Inserting or moving a parameter needs the same change here.
const std::vector<Expected> expectedParameters {
    { "range1", "VCO 1 Range", Kind::Choice, 0, 3, 1, 2, ranges },
    { "freq1", "VCO 1 Frequency", Kind::Float, -7, 7, 1, 0, {} },
    { "mod1", "VCO 1 Modulation", Kind::Float, -1, 1, 1, 0, {} },
    { "src1", "VCO 1 Mod Source", Kind::Choice, 0, 1, 1, 0, { "ENV 1", "LFO" } },
    { "pw1", "VCO 1 Pulse Width", Kind::Float, 0.1f, 0.9f, 1, 0.5f, {} },
    { "range2", "VCO 2 Range", Kind::Choice, 0, 3, 1, 2, ranges },
    { "freq2", "VCO 2 Frequency", Kind::Float, -7, 7, 1, 0, {} },
    { "mod2", "VCO 2 Modulation", Kind::Float, -1, 1, 1, 0, {} },
    { "src2", "VCO 2 Mod Source", Kind::Choice, 0, 1, 1, 0, { "ENV 2", "LFO" } },
    { "pw2", "VCO 2 Pulse Width", Kind::Float, 0.1f, 0.9f, 1, 0.5f, {} },
    { "sync", "VCO 2 Sync", Kind::Bool, 0, 1, 1, 0, {} },
    { "mix1", "VCF Input VCO 1", Kind::Float, -1, 1, 1, -0.8f, {} },
    { "mix2", "VCF Input VCO 2", Kind::Float, -1, 1, 1, 0, {} },
    { "cutoff", "VCF Frequency", Kind::Float, 0, 1, 1, 0.6f, {} },
    { "res", "VCF Resonance", Kind::Float, 0, 1, 1, 0.2f, {} },
    { "mode", "VCF Mode", Kind::Float, 0, 1, 1, 0, {} },
    { "bp", "VCF Band Pass", Kind::Bool, 0, 1, 1, 0, {} },
    { "vcfMod", "VCF Modulation", Kind::Float, -1, 1, 1, 0.3f, {} },
    { "vcfSrc", "VCF Mod Source", Kind::Choice, 0, 1, 1, 0, { "ENV 2", "LFO" } },
    { "track", "VCF Key Track", Kind::Choice, 0, 2, 1, 1, { "Off", "Half", "Full" } },
    { "a1", "ENV 1 Attack", Kind::Float, 0.001f, 10, 0.3f, 0.005f, {} },
    { "d1", "ENV 1 Decay", Kind::Float, 0.001f, 10, 0.3f, 0.3f, {} },
    { "s1", "ENV 1 Sustain", Kind::Float, 0, 1, 1, 0.8f, {} },
    { "a2", "ENV 2 Attack", Kind::Float, 0.001f, 10, 0.3f, 0.005f, {} },
    { "d2", "ENV 2 Decay", Kind::Float, 0.001f, 10, 0.3f, 0.4f, {} },
    { "s2", "ENV 2 Sustain", Kind::Float, 0, 1, 1, 0.3f, {} },
    { "lfo", "LFO Rate", Kind::Float, 0.05f, 20, 0.35f, 4, {} },
    { "vca", "VCA", Kind::Choice, 0, 1, 1, 0, { "ENV 1", "ON" } },
    { "glide", "Glide", Kind::Float, 0, 2, 0.4f, 0, {} },
    { "tune", "Tune", Kind::Float, -1, 1, 1, 0, {} },
    { "volume", "Volume", Kind::Float, 0, 1, 1, 0.7f, {} },
    { "drift", "Drift", Kind::Float, 0, 1, 1, 0.25f, {} },
    { "transpose", "Transpose", Kind::Choice, 0, 4, 1, 2, { "-2 Oct", "-1 Oct", "0", "+1 Oct", "+2 Oct" } },
    { "legato", "Voice Mode", Kind::Choice, 0, 2, 1, 1, { "Mono", "Legato", "Poly" } },
    { "arp", "Arp", Kind::Choice, 0, 2, 1, 0, { "Off", "On", "Hold" } },
    { "arpRate", "Arp Rate", Kind::Choice, 0, 5, 1, 3, { "1/4", "1/8", "1/8T", "1/16", "1/16T", "1/32" } },
    { "arpOct", "Arp Octaves", Kind::Choice, 0, 3, 1, 0, { "1", "2", "3", "4" } },
    { "arpMode", "Arp Mode", Kind::Choice, 0, 3, 1, 0, { "Up", "Down", "Up/Down", "Random" } },
    { "vibRate", "Vibrato Rate", Kind::Float, 0.5f, 10, 0.6f, 5.5f, {} },
    { "vibAmt", "Vibrato Depth", Kind::Float, 0, 1, 1, 0, {} },
    { "dlyTime", "Delay Time", Kind::Float, 0.02f, 1.5f, 0.5f, 0.375f, {} },
    { "dlyFb", "Delay Feedback", Kind::Float, 0, 0.9f, 1, 0.35f, {} },
    { "dlyMix", "Delay Mix", Kind::Float, 0, 1, 1, 0, {} },
    { "revSize", "Reverb Size", Kind::Float, 0, 1, 1, 0.5f, {} },
    { "revTone", "Reverb Tone", Kind::Float, 0, 1, 1, 0.5f, {} },
    { "revMix", "Reverb Mix", Kind::Float, 0, 1, 1, 0, {} },
};

class ParameterLayout : public testing::Test
{
protected:
    CorvaneQuilletProcessor processor;

    // Throws rather than returning null, so a missing ID ends the test with the ID in the message
    // instead of dereferencing null.
    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = processor.apvts.getParameter (id);
        if (p == nullptr)
            throw std::runtime_error (std::string ("no parameter ") + id);
        return *p;
    }

    // Turns a plain value into its normalised position and asks the parameter for the text at that
    // position, the same route a host takes. For "mix1" at -0.5 on -1..1, the position is 0.25 and
    // the expected text is "-50%".
    juce::String text (const char* id, float plainValue)
    {
        auto& p = parameter (id);
        return p.getText (p.convertTo0to1 (plainValue), 0);
    }
};
}

TEST_F (ParameterLayout, HostSeesAll46InCreationOrder)
{
    const auto& parameters = processor.getParameters();
    // Three separate counts must agree: the processor's list, this table and ParameterIds::count.
    ASSERT_EQ (parameters.size(), 46);
    ASSERT_EQ (expectedParameters.size(), 46u);
    ASSERT_EQ (ParameterIds::count, 46);

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto* p = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->getParameterID(), expectedParameters[(size_t) i].id) << "index " << i;
        EXPECT_EQ (p->getParameterID(), ParameterIds::all[i]);
        // Every parameter must carry version hint 1.
        EXPECT_EQ (p->getVersionHint(), 1);
    }
}

TEST_F (ParameterLayout, NamesClassesRangesAndDefaults)
{
    for (const auto& e : expectedParameters)
    {
        SCOPED_TRACE (e.id);
        auto& p = parameter (e.id);
        EXPECT_EQ (p.getName (100), e.name);
        EXPECT_TRUE (p.isAutomatable());
        EXPECT_FALSE (p.isMetaParameter());
        EXPECT_FALSE (p.isOrientationInverted());
        EXPECT_EQ (p.getCategory(), juce::AudioProcessorParameter::genericParameter);

        const auto& range = p.getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, e.min);
        EXPECT_FLOAT_EQ (range.end, e.max);
        // Checks both the declared default and the current value, so a fresh processor must start
        // at its defaults rather than at a loaded program.
        EXPECT_FLOAT_EQ (p.convertFrom0to1 (p.getDefaultValue()), e.defaultValue);
        EXPECT_FLOAT_EQ (p.convertFrom0to1 (p.getValue()), e.defaultValue);

        switch (e.kind)
        {
            case Kind::Float:
            {
                ASSERT_NE (dynamic_cast<juce::AudioParameterFloat*> (&p), nullptr);
                // Float parameters must be continuous (interval 0) with a one-sided skew.
                EXPECT_FLOAT_EQ (range.skew, e.skew);
                EXPECT_FALSE (range.symmetricSkew);
                EXPECT_EQ (range.interval, 0.0f);
                // Only "lfo" carries a unit label, "Hz"; every other float parameter has an empty
                // label.
                EXPECT_EQ (p.getLabel(), juce::String (e.id) == "lfo" ? "Hz" : "");
                break;
            }
            case Kind::Choice:
            {
                const auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&p);
                ASSERT_NE (choice, nullptr);
                ASSERT_EQ (choice->choices.size(), (int) e.choices.size());
                for (size_t i = 0; i < e.choices.size(); ++i)
                    EXPECT_EQ (choice->choices[(int) i], e.choices[i]);
                // For a choice, the expected default doubles as the default index, so "arpRate"
                // must start at 3, which is "1/16".
                EXPECT_EQ (choice->getIndex(), (int) e.defaultValue);
                break;
            }
            case Kind::Bool:
                ASSERT_NE (dynamic_cast<juce::AudioParameterBool*> (&p), nullptr);
                break;
        }
    }
}

TEST_F (ParameterLayout, SkewFollowsJuceRule)
{
    // position = ((value - min) / (max - min)) ^ skew
    auto& attack = parameter ("a1");
    // For "a1" on 0.001..10, 5.0005 sits exactly halfway: (5.0005 - 0.001) / 9.999 = 0.5. The
    // position must therefore be 0.5 raised to the skew 0.3.
    EXPECT_NEAR (attack.convertTo0to1 (5.0005f), std::pow (0.5f, 0.3f), 1e-6);
    auto& lfo = parameter ("lfo");
    // For "lfo" on 0.05..20 with skew 0.35, 4 Hz is 3.95 / 19.95, about 0.198 of the way up,
    // before the skew is applied.
    EXPECT_NEAR (lfo.convertTo0to1 (4.0f), std::pow ((4.0f - 0.05f) / 19.95f, 0.35f), 1e-6);
}

TEST (ValueTexts, EdgeCases)
{
    using F = juce::String (*) (float);
    // The cases pin the boundaries. Times below 1 s print whole milliseconds, and from 1 s they
    // print seconds with two decimals. Cutoff at 0.5663 already rounds to "1000 Hz" but stays in
    // Hz, and switches to kHz only at 0.5664. filterMode names LP at 0, NOTCH at 0.45 and 0.5, HP
    // at 0.95, and shows percent in between. signedPercent adds "+" only above zero. The percent
    // cases expect halves to go to the even neighbour: 12.5 gives 12, 37.5 gives 38, 62.5 gives
    // 62.
    const struct
    {
        F format;
        float value;
        const char* text;
    } cases[] {
        { ValueTexts::time, 0.999f, "999 ms" }, { ValueTexts::time, 1.0f, "1.00 s" },
        { ValueTexts::time, 0.005f, "5 ms" }, { ValueTexts::time, 0.0f, "0 ms" }, { ValueTexts::time, 1.5f, "1.50 s" },
        { ValueTexts::cutoff, 0.0f, "20 Hz" }, { ValueTexts::cutoff, 0.6f, "1.3 kHz" }, { ValueTexts::cutoff, 1.0f, "20.0 kHz" },
        { ValueTexts::cutoff, 0.56f, "957 Hz" }, { ValueTexts::cutoff, 0.5663f, "1000 Hz" }, { ValueTexts::cutoff, 0.5664f, "1.0 kHz" },
        { ValueTexts::filterMode, 0.0f, "LP" }, { ValueTexts::filterMode, 0.1f, "10%" }, { ValueTexts::filterMode, 0.3f, "30%" },
        { ValueTexts::filterMode, 0.45f, "NOTCH" }, { ValueTexts::filterMode, 0.5f, "NOTCH" }, { ValueTexts::filterMode, 0.6f, "60%" },
        { ValueTexts::filterMode, 0.9f, "90%" }, { ValueTexts::filterMode, 0.95f, "HP" },
        { ValueTexts::signedPercent, -0.8f, "-80%" }, { ValueTexts::signedPercent, 0.0f, "0%" }, { ValueTexts::signedPercent, 0.3f, "+30%" },
        { ValueTexts::semitone, 0.0f, "0.00 st" }, { ValueTexts::semitone, 1.5f, "+1.50 st" }, { ValueTexts::semitone, -7.0f, "-7.00 st" },
        { ValueTexts::drift, 0.0f, "Clean" }, { ValueTexts::drift, 0.25f, "25%" },
        { ValueTexts::cent, 1.0f, "50 ct" }, { ValueTexts::cent, 0.0f, "0 ct" }, { ValueTexts::rate, 5.5f, "5.5 Hz" },
        { ValueTexts::percent, 0.7f, "70%" }, { ValueTexts::percent, 0.125f, "12%" }, { ValueTexts::percent, 0.375f, "38%" },
        { ValueTexts::percent, 0.625f, "62%" }, { ValueTexts::cent, 0.01f, "0 ct" }, { ValueTexts::cent, 0.03f, "2 ct" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.format (c.value), c.text) << "value " << c.value;
}

TEST_F (ParameterLayout, EachParameterShowsItsOwnFormat)
{
    // Each row names a parameter and a plain value, so a wrong formatter assignment shows up here.
    // "lfo" is expected to print the bare number with seven decimals and no unit, unlike
    // "vibRate", which shows "10.0 Hz".
    const struct
    {
        const char* id;
        float value;
        const char* text;
    } cases[] {
        { "a1", 2.0f, "2.00 s" }, { "glide", 0.5f, "500 ms" }, { "dlyTime", 1.2f, "1.20 s" },
        { "cutoff", 0.0f, "20 Hz" }, { "mode", 1.0f, "HP" }, { "mix1", -0.5f, "-50%" }, { "mod2", 0.5f, "+50%" },
        { "freq2", 7.0f, "+7.00 st" }, { "tune", -1.0f, "-1.00 st" }, { "drift", 0.0f, "Clean" },
        { "vibAmt", 1.0f, "50 ct" }, { "vibRate", 10.0f, "10.0 Hz" }, { "res", 1.0f, "100%" },
        { "freq1", -3.5f, "-3.50 st" }, { "mod1", -1.0f, "-100%" }, { "pw1", 0.1f, "10%" }, { "pw2", 0.9f, "90%" },
        { "mix2", 1.0f, "+100%" }, { "vcfMod", 0.3f, "+30%" }, { "d1", 0.3f, "300 ms" }, { "s1", 0.8f, "80%" },
        { "a2", 10.0f, "10.00 s" }, { "d2", 0.001f, "1 ms" }, { "s2", 0.0f, "0%" }, { "lfo", 20.0f, "20.0000000" },
        { "volume", 0.7f, "70%" }, { "dlyFb", 0.9f, "90%" }, { "dlyMix", 0.5f, "50%" }, { "revSize", 1.0f, "100%" },
        { "revTone", 0.25f, "25%" }, { "revMix", 0.0f, "0%" },
        { "range1", 2.0f, "8'" }, { "legato", 2.0f, "Poly" }, { "arpRate", 2.0f, "1/8T" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (text (c.id, c.value), c.text) << c.id << " at " << c.value;
}

TEST_F (ParameterLayout, BoolsUseJuceTexts)
{
    // getText takes a normalised position, so 0 and 1 are the two states; the expected texts are
    // JUCE's own bool texts.
    auto& sync = parameter ("sync");
    EXPECT_EQ (sync.getText (0.0f, 0), "Off");
    EXPECT_EQ (sync.getText (1.0f, 0), "On");
}
