// What a damaged project or a faulty host hands the built bundle: state blocks
// with numbers that are not finite or XML nested without end, NaN parameter
// values and tempi, keys that come and go while the host bypasses the plug-in.
#include "BuiltPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace
{
// A block in the component's own format around any text, as a project file
// could hold it.
juce::MemoryBlock stateBlock (const juce::String& xmlText)
{
    // Writes a fixed header int, the UTF-8 byte count, the text, and a terminating zero byte.
    // Passing false to the stream makes it write from the start of the block.
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    out.writeInt (0x21324356);
    out.writeInt ((int) xmlText.getNumBytesAsUTF8());
    out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
    out.writeByte (0);
    return block;
}

// Attributes are inserted verbatim, so callers write their own quoting.
juce::String rootWith (const juce::String& attributes, const juce::String& children)
{
    return "<CorvaneQuillet74 " + attributes + ">" + children + "</CorvaneQuillet74>";
}

juce::String param (const juce::String& id, const juce::String& value)
{
    // Values are not escaped, so each non-finite spelling reaches the parser exactly as written.
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

// `levels` elements nested inside the root (the root is level 1).
juce::String nested (int levels)
{
    // Adds levels - 1 empty x elements after the cutoff PARAM. For example, nested (32) gives the
    // root plus 31 x levels, which is 32 in all.
    std::string open, close; // juce::String grows by copying: far too slow here
    for (int i = 1; i < levels; ++i)
    {
        open += "<x>";
        close += "</x>";
    }
    return rootWith ("program=\"5\"", param ("cutoff", "0.1") + juce::String (open + close));
}

// The cutoff PARAM comes after all the unknown ids, so a cutoff of 0.1 shows that every sibling
// was walked.
juce::String flat (int children)
{
    std::string text;
    for (int i = 0; i < children; ++i)
        text += ("<PARAM id=\"unknown" + std::to_string (i) + "\" value=\"1\"/>");
    return rootWith ("program=\"5\"", juce::String (text) + param ("cutoff", "0.1"));
}

// Collects the program attribute under the key "program" and each child's value under its id. The
// map is empty when no state comes back, and comparing whole maps before and after detects any
// change.
std::map<juce::String, juce::String> everyValue (juce::AudioPluginInstance& plugin)
{
    std::map<juce::String, juce::String> values;
    if (const auto state = componentState (plugin))
    {
        values["program"] = state->getStringAttribute ("program");
        for (const auto* child : state->getChildIterator())
            values[child->getStringAttribute ("id")] = child->getStringAttribute ("value");
    }
    return values;
}

// Plays a note from sample 0 to sample 9000 within 24000 samples (0.5 s) at 48 kHz, between
// prepareToPlay and releaseResources.
void playsFinite (juce::AudioPluginInstance& plugin)
{
    plugin.prepareToPlay (48000.0, 512);
    const auto r = play (plugin, { { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
                                   { 9000, juce::MidiMessage::noteOff (1, 60) } }, 24000, 512);
    EXPECT_TRUE (r.finite);
    EXPECT_LE (r.peak, 1.0f);
    plugin.releaseResources();
}

// The 1e999 forms overflow a double, so they read as infinities rather than as NaN spellings.
const char* const nonFiniteSpellings[] { "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e999", "-1e999" };
}

// Runs 8 spellings × 7 ids, 56 fresh instances in all. Where 0 lies below a parameter's range the
// expectation is the range's lower end, e.g. 0.02 for dlyTime. The neighbouring res value and
// program 3 must survive the bad value untouched.
TEST (HostileState, NonFiniteNumbersReadAsZeroThenClamped)
{
    // Delay Time, VCF Frequency, a choice and a switch: each value that is not
    // finite reads as 0 and is clamped by the parameter's range.
    const struct
    {
        const char* id;
        const char* expected;
    } parameters[] { { "dlyTime", "0.02" }, { "cutoff", "0" }, { "glide", "0" }, { "legato", "0" },
                     { "arpRate", "0" }, { "sync", "0" }, { "lfo", "0.05" } };

    for (const auto* spelling : nonFiniteSpellings)
    {
        for (const auto& p : parameters)
        {
            SCOPED_TRACE (juce::String (p.id) + " = " + spelling);
            auto plugin = loadBuiltPlugin();
            ASSERT_NE (plugin, nullptr);
            restoreComponentState (*plugin, stateBlock (rootWith ("program=\"3\"", param (p.id, spelling) + param ("res", "0.9"))));
            const auto values = everyValue (*plugin);
            EXPECT_NEAR (values.at (p.id).getDoubleValue(), juce::String (p.expected).getDoubleValue(), 1e-6);
            EXPECT_NEAR (values.at ("res").getDoubleValue(), 0.9, 1e-6);
            EXPECT_EQ (values.at ("program"), "3");
            playsFinite (*plugin);
        }
    }
}

TEST (HostileState, ProgramAndScaleThatAreNotFinite)
{
    // The last spelling, about 1e32, is huge but finite, so finiteScale is true for it and its
    // uiScale must stay.
    for (const juce::String spelling : { "nan", "-inf", "Infinity", "1e999", "99999999999999999999999999999999" })
    {
        SCOPED_TRACE (spelling);
        auto plugin = loadBuiltPlugin();
        ASSERT_NE (plugin, nullptr);
        restoreComponentState (*plugin, stateBlock (rootWith ("program=\"" + spelling + "\" uiScale=\"" + spelling + "\"",
                                                               param ("cutoff", "0.25"))));
        const auto state = componentState (*plugin);
        ASSERT_NE (state, nullptr);
        EXPECT_NEAR (state->getChildByAttribute ("id", "cutoff")->getDoubleAttribute ("value"), 0.25, 1e-6);
        // A scale that is a number stays; one that is not counts as absent.
        const bool finiteScale = std::isfinite (spelling.getDoubleValue());
        EXPECT_EQ (state->hasAttribute ("uiScale"), finiteScale);
        playsFinite (*plugin);
    }
}

// The cases bracket a depth limit: 32 levels are accepted and 33 are not, while 200000 siblings at
// one level are read. Nesting inside a comment and brackets inside quoted attribute values must
// not count as depth.
TEST (HostileState, DeepNestingIsRejectedFlatBulkIsRead)
{
    const struct
    {
        const char* what;
        juce::String text;
        bool accepted;
    } cases[] {
        { "32 levels", nested (32), true },
        { "33 levels", nested (33), false },
        { "200000 levels", nested (200000), false },
        { "200000 flat children", flat (200000), true },
        { "deep inside a comment", rootWith ("program=\"5\"", param ("cutoff", "0.1") + "<!--" + nested (100) + "-->"), true },
        { "quoted brackets", rootWith ("program=\"5\"", param ("cutoff", "0.1") + "<x a=\">>>\" b='/>'/>"), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto plugin = loadBuiltPlugin();
        ASSERT_NE (plugin, nullptr);
        // Setting 0.7 first gives the state a cutoff that differs from the 0.1 in every case, so a
        // partial restore of a rejected block would show up as a difference.
        parameterNamed (*plugin, "VCF Frequency")->setValueNotifyingHost (0.7f);
        const auto before = everyValue (*plugin);

        restoreComponentState (*plugin, stateBlock (c.text));
        const auto after = everyValue (*plugin);
        if (c.accepted)
        {
            EXPECT_EQ (after.at ("program"), "5");
            EXPECT_NEAR (after.at ("cutoff").getDoubleValue(), 0.1, 1e-6);
        }
        else
        {
            EXPECT_EQ (after, before);
        }
        playsFinite (*plugin);
    }
}

// Runs 7 parameters × 3 non-finite values, 21 fresh instances in all. The delay mix is raised so
// that a bad Delay Time would affect the output.
TEST (HostileHost, NonFiniteParameterValuesNeverReachTheSound)
{
    const float wild[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity() };

    for (const auto* name : { "Delay Time", "VCF Frequency", "Glide", "LFO Rate", "Arp Rate", "Voice Mode", "VCO 2 Sync" })
    {
        for (const float value : wild)
        {
            SCOPED_TRACE (juce::String (name) + " = " + juce::String (value));
            auto plugin = loadBuiltPlugin();
            ASSERT_NE (plugin, nullptr);
            parameterNamed (*plugin, "Arp")->setValueNotifyingHost (0.5f); // On, so that its rate is used
            parameterNamed (*plugin, "Delay Mix")->setValueNotifyingHost (0.5f);
            parameterNamed (*plugin, name)->setValueNotifyingHost (value);
            playsFinite (*plugin);
        }
    }
}

TEST (HostileHost, KeysLetGoDuringBypassDoNotDrone)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    plugin->prepareToPlay (48000.0, 512);

    // Measures the peak magnitude of channel 0 over the whole render.
    const auto quietAfter = [] (const Rendered& r) { return r.audio.getMagnitude (0, 0, r.audio.getNumSamples()); };

    // Key 60 goes down before the bypass and up during it; key 67 goes down during it and stays.
    EXPECT_GT (quietAfter (play (*plugin, { { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) } }, 9600, 512)), 0.05f);
    bypass->setValueNotifyingHost (1.0f);
    // The note-off at sample 100 arrives while bypassed, and the bypassed output must be exactly
    // zero.
    const auto bypassed = play (*plugin, { { 100, juce::MidiMessage::noteOff (1, 60) } }, 4096, 512);
    EXPECT_EQ (quietAfter (bypassed), 0.0f);
    bypass->setValueNotifyingHost (0.0f);
    // After bypass ends, 9600 samples (0.2 s) must stay below 1e-4, so the release sent during
    // bypass took effect.
    EXPECT_LT (quietAfter (play (*plugin, {}, 9600, 512)), 1e-4f);

    bypass->setValueNotifyingHost (1.0f);
    // Key 67 goes down while bypassed, and the output here is discarded. After un-bypassing, the
    // key must still sound above 0.05.
    play (*plugin, { { 0, juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100) } }, 4096, 512);
    bypass->setValueNotifyingHost (0.0f);
    EXPECT_GT (quietAfter (play (*plugin, {}, 9600, 512)), 0.05f);
    plugin->releaseResources();
}
