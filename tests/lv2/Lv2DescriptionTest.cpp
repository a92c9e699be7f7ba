// The built LV2 bundle as lilv reads it: the plug-in under its URI, its ports,
// the processor's own parameters and the factory programs as presets.
#include "Lv2Host.h"
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/midi/midi.h>
#include <lv2/options/options.h>
#include <lv2/ui/ui.h>
#include <lv2/urid/urid.h>

#include <set>

namespace
{
// Owns a LilvNodes collection and frees it on destruction. Copying is deleted so the collection is
// freed only once.
struct NodeList
{
    explicit NodeList (LilvNodes* n) : nodes (n) {}
    ~NodeList() { lilv_nodes_free (nodes); }
    NodeList (const NodeList&) = delete;
    NodeList& operator= (const NodeList&) = delete;

    // Collects the nodes' URIs into a set, so comparisons ignore order and duplicates.
    std::set<std::string> uris() const
    {
        std::set<std::string> result;
        LILV_FOREACH (nodes, i, nodes)
            result.insert (lilv_node_as_uri (lilv_nodes_get (nodes, i)));
        return result;
    }

    LilvNodes* nodes;
};

// Loads the bundle through lv2test::World. Nodes made with uri are kept in owned and freed in
// TearDown after each test.
class Lv2Bundle : public testing::Test
{
protected:
    lv2test::World world;

    // Returns the new node for use in lilv queries while the fixture keeps ownership of it.
    LilvNode* uri (const char* text) { return owned.emplace_back (lilv_new_uri (world.world(), text)); }

    int portsOf (const char* kind, const char* direction)
    {
        // Counts the ports that belong to both classes, for example audio ports that are also
        // outputs.
        return (int) lilv_plugin_get_num_ports_of_class (world.plugin(), uri (kind), uri (direction), nullptr);
    }

    void TearDown() override
    {
        for (auto* node : owned)
            lilv_node_free (node);
    }

    std::vector<LilvNode*> owned;
};
}

TEST_F (Lv2Bundle, ThePluginIsFoundByItsUriWithTheFeaturesHostsOffer)
{
    // A fatal check, since the later calls assume the plugin was found.
    ASSERT_NE (world.plugin(), nullptr) << "no " << lv2test::pluginUri << " in " << CQ74_LV2_BUNDLE;
    EXPECT_TRUE (lilv_plugin_verify (world.plugin()));

    // The name node returned here is freed by the caller, hence the lilv_node_free two lines
    // below.
    auto* name = lilv_plugin_get_name (world.plugin());
    EXPECT_STREQ (lilv_node_as_string (name), "Corvane Quillet 74");
    lilv_node_free (name);
    EXPECT_STREQ (lilv_node_as_uri (lilv_plugin_class_get_uri (lilv_plugin_get_class (world.plugin()))),
                  LV2_CORE__InstrumentPlugin);

    // Set equality, so a required feature missing from the list or added to it both fail.
    EXPECT_EQ (NodeList (lilv_plugin_get_required_features (world.plugin())).uris(),
               (std::set<std::string> { LV2_URID__map, LV2_OPTIONS__options, LV2_BUF_SIZE__boundedBlockLength }));

    const NodeList uis (lilv_plugin_get_uis (world.plugin()));
    // Exactly one UI must be listed before the first one is taken and checked to be an X11 UI.
    ASSERT_EQ (lilv_nodes_size (uis.nodes), 1u);
    const auto* ui = lilv_uis_get (uis.nodes, lilv_uis_begin (uis.nodes));
    EXPECT_TRUE (lilv_ui_is_a (ui, uri (LV2_UI__X11UI)));
}

TEST_F (Lv2Bundle, StereoOutMidiInNoAudioIn)
{
    ASSERT_NE (world.plugin(), nullptr);
    // Two audio outputs, no audio inputs and one atom input.
    EXPECT_EQ (portsOf (LV2_CORE__AudioPort, LV2_CORE__OutputPort), 2);
    EXPECT_EQ (portsOf (LV2_CORE__AudioPort, LV2_CORE__InputPort), 0);
    EXPECT_EQ (portsOf (LV2_ATOM__AtomPort, LV2_CORE__InputPort), 1);

    // The stereo outputs are found by their port-groups left and right designations.
    const auto* left = lilv_plugin_get_port_by_designation (world.plugin(), uri (LV2_CORE__OutputPort),
                                                            uri ("http://lv2plug.in/ns/ext/port-groups#left"));
    const auto* right = lilv_plugin_get_port_by_designation (world.plugin(), uri (LV2_CORE__OutputPort),
                                                             uri ("http://lv2plug.in/ns/ext/port-groups#right"));
    EXPECT_NE (left, nullptr);
    EXPECT_NE (right, nullptr);

    const auto* control = lilv_plugin_get_port_by_designation (world.plugin(), uri (LV2_CORE__InputPort), uri (LV2_CORE__control));
    ASSERT_NE (control, nullptr);
    // The control-designated input port must accept MIDI events.
    EXPECT_TRUE (lilv_port_supports_event (world.plugin(), control, uri (LV2_MIDI__MidiEvent)));
}

TEST_F (Lv2Bundle, TheProcessorsParametersWithTheirNamesRangesAndDefaults)
{
    ASSERT_NE (world.plugin(), nullptr);
    const auto parameters = world.parameters();
    // The bundle must expose 46 parameters before they are indexed by id.
    ASSERT_EQ (parameters.size(), 46u);

    std::map<std::string, lv2test::World::Parameter> byId;
    for (const auto& p : parameters)
        byId[p.id] = p;

    CorvaneQuilletProcessor processor;
    // Each id in ParameterIds::all must appear once with the processor's name, range ends and
    // default.
    for (const auto* id : ParameterIds::all)
    {
        SCOPED_TRACE (id);
        const auto* expected = processor.apvts.getParameter (id);
        ASSERT_NE (expected, nullptr);
        ASSERT_EQ (byId.count (id), 1u);
        const auto& actual = byId[id];
        const auto& range = expected->getNormalisableRange();
        EXPECT_EQ (actual.label, expected->getName (1024).toStdString());
        EXPECT_FLOAT_EQ (actual.minimum, range.start);
        EXPECT_FLOAT_EQ (actual.maximum, range.end);
        // The stored default is normalised, so it is converted to the plain range first. The 1e-5
        // tolerance allows for float rounding.
        EXPECT_NEAR (actual.defaultValue, expected->convertFrom0to1 (expected->getDefaultValue()), 1.0e-5f);
    }

    // What saved sessions hold: IDs, not positions.
    EXPECT_EQ (byId["legato"].label, "Voice Mode");
    // Checked by id, since the earlier loop matched parameters by id and not by position.
    EXPECT_FLOAT_EQ (byId["legato"].defaultValue, 1.0f);
    EXPECT_FLOAT_EQ (byId["legato"].maximum, 2.0f);
    EXPECT_FLOAT_EQ (byId["cutoff"].defaultValue, 0.6f);
}

TEST_F (Lv2Bundle, TheFactoryProgramsArePresetsInTheirOrder)
{
    ASSERT_NE (world.plugin(), nullptr);
    const auto presets = world.presets();
    CorvaneQuilletProcessor processor;
    // The preset count must equal the processor's program count, and presets must follow program
    // order by index, as the loop below checks name by name.
    ASSERT_EQ ((int) presets.size(), processor.getNumPrograms());
    ASSERT_EQ (presets.size(), 80u);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ (presets[(size_t) i].second, processor.getProgramName (i).toStdString()) << presets[(size_t) i].first;
    EXPECT_EQ (presets.front().second, "Fat Brass");
    EXPECT_EQ (presets.back().second, "Corvane Arp");
}
