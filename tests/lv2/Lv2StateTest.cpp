// Saved state and presets through LV2 State, as lilv-based hosts store them in
// a session: the plug-in's values as it reports them after a restore.
#include "Lv2Host.h"

#include <gtest/gtest.h>

namespace
{
// A state as a session file holds it: serialised to Turtle and read back.
LilvState* throughASessionFile (lv2test::World& world, const LilvState* state)
{
    // Serialises the state under a fixed URI with no directory and parses the text back, returning
    // nullptr if serialising fails. The caller owns the returned state.
    auto& urids = world.urids();
    char* text = lilv_state_to_string (world.world(), urids.mapFeature(), urids.unmapFeature(), state,
                                       "urn:cq74-test:state", nullptr);
    if (text == nullptr)
        return nullptr;
    auto* read = lilv_state_new_from_string (world.world(), urids.mapFeature(), text);
    // lilv's text is released with lilv_free once it has been parsed.
    lilv_free (text);
    return read;
}

// Lets State release a LilvState through lilv_state_free when it goes out of scope.
struct StateDeleter
{
    void operator() (LilvState* s) const { lilv_state_free (s); }
};
using State = std::unique_ptr<LilvState, StateDeleter>;
}

TEST (Lv2State, ASavedSessionRestoresEveryValueIntoAnotherInstance)
{
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);

    // Plain values in each parameter's own units, away from their defaults.
    const std::vector<lv2test::ParameterChange> edits {
        { 0, "range1", 0.0f }, { 0, "freq2", -3.5f }, { 0, "sync", 1.0f }, { 0, "cutoff", 0.25f },
        { 0, "a1", 1.5f }, { 0, "lfo", 12.0f }, { 0, "legato", 2.0f }, { 0, "arpRate", 5.0f },
        { 0, "dlyTime", 0.8f }, { 0, "revMix", 0.4f },
    };

    lv2test::Instance saving (world, 48000.0, 512);
    ASSERT_TRUE (saving.valid());
    // One 512-frame run delivers every edit at frame 0 before the state is saved.
    saving.run (512, {}, edits);
    const State saved (saving.saveState());
    ASSERT_NE (saved, nullptr);
    const State reloaded (throughASessionFile (world, saved.get()));
    ASSERT_NE (reloaded, nullptr);
    // The Turtle round trip must leave the state equal to the one saved.
    EXPECT_TRUE (lilv_state_equals (saved.get(), reloaded.get()));

    // This instance uses a different rate and block size from the one that saved.
    lv2test::Instance restored (world, 96000.0, 256);
    ASSERT_TRUE (restored.valid());
    restored.restoreState (reloaded.get());
    // The run makes the plug-in report its values through patch:Set, which are parsed into
    // reportedValues.
    restored.run (256);

    const auto& values = restored.reportedValues();
    // 46 reported values in all are expected.
    EXPECT_EQ (values.size(), 46u);
    for (const auto& edit : edits)
    {
        ASSERT_EQ (values.count (edit.id), 1u) << edit.id;
        EXPECT_NEAR (values.at (edit.id), edit.value, 1.0e-4f) << edit.id;
    }
    for (const auto& p : world.parameters())
    {
        const bool edited = std::any_of (edits.begin(), edits.end(), [&] (const auto& e) { return e.id == p.id; });
        // values.at throws for a parameter that was not reported, which fails the test.
        EXPECT_TRUE (edited || std::abs (values.at (p.id) - p.defaultValue) < 1.0e-4f) << p.id << " keeps its default";
    }
}

TEST (Lv2State, APresetLoadsItsProgram)
{
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    const auto presets = world.presets();
    // 80 presets are expected, and the last one in numeric order is used.
    ASSERT_EQ (presets.size(), 80u);

    // The last program: Hold arpeggio in Mono, as the VST3 host sees it too.
    auto* uri = lilv_new_uri (world.world(), presets.back().first.c_str());
    const State preset (lilv_state_new_from_world (world.world(), world.urids().mapFeature(), uri));
    lilv_node_free (uri);
    ASSERT_NE (preset, nullptr);

    lv2test::Instance plugin (world, 48000.0, 512);
    ASSERT_TRUE (plugin.valid());
    plugin.restoreState (preset.get());
    plugin.run (512);
    const auto& values = plugin.reportedValues();
    ASSERT_EQ (values.count ("arp"), 1u);
    // Exact comparisons, since the preset's values are expected back unchanged.
    EXPECT_EQ (values.at ("arp"), 2.0f);
    EXPECT_EQ (values.at ("legato"), 0.0f);

    // Saved after the preset, the state restores the same values elsewhere.
    const State saved (plugin.saveState());
    // copy is restored from the saved state and must report every value the preset gave, within
    // 1e-4.
    lv2test::Instance copy (world, 48000.0, 512);
    copy.restoreState (saved.get());
    copy.run (512);
    for (const auto& [id, value] : values)
        EXPECT_NEAR (copy.reportedValues().at (id), value, 1.0e-4f) << id;
}

TEST (Lv2State, AStateOfAnotherPluginChangesNothing)
{
    lv2test::World world;
    ASSERT_NE (world.plugin(), nullptr);
    // A preset that applies to another plug-in, carrying one state property under this plug-in's
    // URI.
    auto* foreign = lilv_state_new_from_string (world.world(), world.urids().mapFeature(),
                                                "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n"
                                                "<urn:cq74-test:foreign> a <http://lv2plug.in/ns/ext/presets#Preset> ;\n"
                                                "  <http://lv2plug.in/ns/lv2core#appliesTo> <urn:cq74-test:other> ;\n"
                                                "  state:state [ <https://torvessa.com/plugins/corvane-quillet-74:StateString> \"bm90IGEgc3RhdGU=\" ] .\n");
    ASSERT_NE (foreign, nullptr);
    const State state (foreign);

    lv2test::Instance plugin (world, 48000.0, 512);
    ASSERT_TRUE (plugin.valid());
    plugin.restoreState (state.get());
    plugin.run (512);
    EXPECT_TRUE (plugin.reportedValues().empty()) << "an unreadable block leaves every parameter alone";

    // The instance must still play: note 60 at 48000 Hz must be audible in the second half of half
    // a second.
    const auto audio = plugin.play (24000, { { 0, { 0x90, 60, 100 } } });
    EXPECT_GT (lv2test::rms (audio[0], 12000, 12000), 0.01);
}
