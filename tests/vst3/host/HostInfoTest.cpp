// The built bundle as JUCE's VST3 hosting sees it.
#include "PluginHost.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// One instance, loaded at 48 kHz with 512-sample blocks, serves every test below; those tests only
// read from it.
class HostedPlugin : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        juce::String error;
        plugin = cq74::loadPlugin (juce::File (CQ74_BUNDLE), 48000.0, 512, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    // Destroys the shared instance after the suite.
    static void TearDownTestSuite() { plugin.reset(); }

    static inline std::unique_ptr<juce::AudioPluginInstance> plugin;
};
}

TEST_F (HostedPlugin, Description)
{
    const auto d = plugin->getPluginDescription();
    EXPECT_EQ (d.name, "Corvane Quillet 74");
    EXPECT_EQ (d.manufacturerName, "Torvessa");
    EXPECT_EQ (d.version, "1.0.2");
    EXPECT_EQ (d.category, "Instrument|Synth|Mono");
    EXPECT_TRUE (d.isInstrument);
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_DOUBLE_EQ (plugin->getTailLengthSeconds(), 10.0);

    // No input bus: an instrument with a single stereo output named Output.
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBus (false, 0)->getNumberOfChannels(), 2);
}

TEST_F (HostedPlugin, ParametersAsTheHostSeesThem)
{
    // One row per visible parameter, in host order; the texts are what the host shows at the
    // default value, at normalised 0 and at normalised 1.
    const struct
    {
        const char* name;
        const char* defaultText;
        const char* minText;
        const char* maxText;
    } expected[] {
        { "VCO 1 Range", "8'", "32'", "4'" },
        { "VCO 1 Frequency", "0.00 st", "-7.00 st", "+7.00 st" },
        { "VCO 1 Modulation", "0%", "-100%", "+100%" },
        { "VCO 1 Mod Source", "ENV 1", "ENV 1", "LFO" },
        { "VCO 1 Pulse Width", "50%", "10%", "90%" },
        { "VCO 2 Range", "8'", "32'", "4'" },
        { "VCO 2 Frequency", "0.00 st", "-7.00 st", "+7.00 st" },
        { "VCO 2 Modulation", "0%", "-100%", "+100%" },
        { "VCO 2 Mod Source", "ENV 2", "ENV 2", "LFO" },
        { "VCO 2 Pulse Width", "50%", "10%", "90%" },
        { "VCO 2 Sync", "Off", "Off", "On" },
        { "VCF Input VCO 1", "-80%", "-100%", "+100%" },
        { "VCF Input VCO 2", "0%", "-100%", "+100%" },
        { "VCF Frequency", "1.3 kHz", "20 Hz", "20.0 kHz" },
        { "VCF Resonance", "20%", "0%", "100%" },
        { "VCF Mode", "LP", "LP", "HP" },
        { "VCF Band Pass", "Off", "Off", "On" },
        { "VCF Modulation", "+30%", "-100%", "+100%" },
        { "VCF Mod Source", "ENV 2", "ENV 2", "LFO" },
        { "VCF Key Track", "Half", "Off", "Full" },
        { "ENV 1 Attack", "5 ms", "1 ms", "10.00 s" },
        { "ENV 1 Decay", "300 ms", "1 ms", "10.00 s" },
        { "ENV 1 Sustain", "80%", "0%", "100%" },
        { "ENV 2 Attack", "5 ms", "1 ms", "10.00 s" },
        { "ENV 2 Decay", "400 ms", "1 ms", "10.00 s" },
        { "ENV 2 Sustain", "30%", "0%", "100%" },
        { "LFO Rate", "3.9999993", "0.0500000", "20.0000000" }, // JUCE default text of the round-tripped value
        { "VCA", "ENV 1", "ENV 1", "ON" },
        { "Glide", "0 ms", "0 ms", "2.00 s" },
        { "Tune", "0.00 st", "-1.00 st", "+1.00 st" },
        { "Volume", "70%", "0%", "100%" },
        { "Drift", "25%", "Clean", "100%" },
        { "Transpose", "0", "-2 Oct", "+2 Oct" },
        { "Voice Mode", "Legato", "Mono", "Poly" },
        { "Arp", "Off", "Off", "Hold" },
        { "Arp Rate", "1/16", "1/4", "1/32" },
        { "Arp Octaves", "1", "1", "4" },
        { "Arp Mode", "Up", "Up", "Random" },
        { "Vibrato Rate", "5.5 Hz", "0.5 Hz", "10.0 Hz" },
        { "Vibrato Depth", "0 ct", "0 ct", "50 ct" },
        { "Delay Time", "375 ms", "20 ms", "1.50 s" },
        { "Delay Feedback", "35%", "0%", "90%" },
        { "Delay Mix", "0%", "0%", "100%" },
        { "Reverb Size", "50%", "0%", "100%" },
        { "Reverb Tone", "50%", "0%", "100%" },
        { "Reverb Mix", "0%", "0%", "100%" },
    };

    const auto parameters = cq74::visibleParameters (*plugin);
    // At least 46, because the wrapper may append its own parameters after these, as checked
    // below.
    ASSERT_GE (parameters.size(), 46);

    for (int i = 0; i < 46; ++i)
    {
        auto* p = parameters[i];
        const auto& e = expected[i];
        SCOPED_TRACE (e.name);
        EXPECT_EQ (p->getName (64), e.name);
        EXPECT_TRUE (p->isAutomatable());
        // Asking for text at the default, at 0 and at 1 checks both the ends of each range and the
        // plug-in's formatting.
        EXPECT_EQ (p->getText (p->getDefaultValue(), 64), e.defaultText);
        EXPECT_EQ (p->getText (0.0f, 64), e.minText);
        EXPECT_EQ (p->getText (1.0f, 64), e.maxText);
    }

    juce::StringArray extras;
    // Everything after the first 46 is collected and must include Bypass; the whole list is
    // printed on failure.
    for (int i = 46; i < parameters.size(); ++i)
        extras.add (parameters[i]->getName (64));
    EXPECT_TRUE (extras.contains ("Bypass")) << extras.joinIntoString (", ").toStdString();
}

TEST_F (HostedPlugin, WrapperAddsMidiControllerEmulation)
{
    int emulated = 0;
    // Scans the full getParameters list rather than visibleParameters, and more than 2000 matches
    // are required.
    for (auto* p : plugin->getParameters())
        emulated += cq74::isMidiControllerEmulation (*p) ? 1 : 0;
    EXPECT_GT (emulated, 2000);
}

TEST_F (HostedPlugin, ParameterIdsAreUnique)
{
    std::set<juce::String> ids;
    // Only parameters of type HostedAudioProcessorParameter have IDs to compare; insert returning
    // false marks a duplicate, which is named in the message.
    for (auto* p : cq74::visibleParameters (*plugin))
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
            EXPECT_TRUE (ids.insert (hosted->getParameterID()).second) << p->getName (64);
    // At least 46 distinct IDs, as many as the plug-in's own parameters checked above.
    EXPECT_GE (ids.size(), 46u);
}
