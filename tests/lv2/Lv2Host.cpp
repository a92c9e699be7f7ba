/*
 * Hosts one LV2 plug-in through lilv for tests. World points lilv at the specifications and the
 * built bundle's folder, finds the plug-in, and reads its writable parameters and presets.
 * Instance instantiates the plug-in with URID map and unmap, options and bounded-block features,
 * connects every port to its own buffers and activates it. Each run packs patch:Set objects and
 * MIDI into an atom sequence, runs the plug-in, and parses the patch:Set objects it writes back
 * into a map of reported values. World's one UridMap serves every Instance, so URIDs agree across
 * saving, restoring and parsing, and rms and pitchOf measure the returned audio.
 */
#include "Lv2Host.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/midi/midi.h>
#include <lv2/options/options.h>
#include <lv2/parameters/parameters.h>
#include <lv2/patch/patch.h>
#include <lv2/presets/presets.h>
#include <lv2/state/state.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace lv2test
{
namespace
{
constexpr const char* rdfsLabel = "http://www.w3.org/2000/01/rdf-schema#label";

// Rounds a byte count up to the next multiple of 8, as atom bodies are padded: 3 becomes 8, 8
// stays 8, 9 becomes 16.
std::uint32_t padded (std::uint32_t size)
{
    return (size + 7u) & ~7u;
}

// A node that frees itself.
struct Node
{
    explicit Node (LilvNode* n) : node (n) {}
    ~Node() { lilv_node_free (node); }
    Node (const Node&) = delete;
    Node& operator= (const Node&) = delete;
    // Converts implicitly, so a Node can be passed wherever lilv wants a const node, while the
    // Node keeps ownership.
    operator const LilvNode*() const { return node; }
    LilvNode* node;
};

// Takes the first value of predicate on subject from the loaded world, or NaN when there is none,
// so an absent minimum, maximum or default shows as NaN rather than zero.
float floatOf (LilvWorld* world, const LilvNode* subject, const char* predicate)
{
    const Node p (lilv_new_uri (world, predicate));
    const Node value (lilv_world_get (world, subject, p, nullptr));
    return value.node != nullptr ? lilv_node_as_float (value) : std::nanf ("");
}

// Same lookup as floatOf, giving an empty string when the predicate is absent.
std::string stringOf (LilvWorld* world, const LilvNode* subject, const char* predicate)
{
    const Node p (lilv_new_uri (world, predicate));
    const Node value (lilv_world_get (world, subject, p, nullptr));
    return value.node != nullptr ? lilv_node_as_string (value) : std::string();
}

// Appends an atom (header and body, padded) to a sequence buffer held as bytes.
void appendAtom (std::vector<std::uint8_t>& out, std::uint32_t type, const void* body, std::uint32_t size)
{
    // The header holds the unpadded body size, and zeros after the body keep the next atom on an
    // 8-byte boundary. Example: a 3-byte MIDI body adds 8 + 3 + 5 = 16 bytes.
    const LV2_Atom header { size, type };
    const auto* h = reinterpret_cast<const std::uint8_t*> (&header);
    out.insert (out.end(), h, h + sizeof (header));
    const auto* b = static_cast<const std::uint8_t*> (body);
    out.insert (out.end(), b, b + size);
    out.resize (out.size() + (padded (size) - size), 0);
}
}

//==============================================================================
UridMap::UridMap()
{
    // Each handle is this object's address, so the UridMap must stay where it is while a plug-in
    // holds these features. The lambdas capture nothing, so they convert to the plain function
    // pointers LV2 expects.
    mapData.handle = this;
    mapData.map = [] (LV2_URID_Map_Handle handle, const char* uri) { return static_cast<UridMap*> (handle)->map (uri); };
    unmapData.handle = this;
    unmapData.unmap = [] (LV2_URID_Unmap_Handle handle, LV2_URID urid) { return static_cast<UridMap*> (handle)->unmap (urid); };
}

LV2_URID UridMap::map (const std::string& uri)
{
    // Numbers are handed out from 1 in order of first request, and a repeated URI finds its
    // existing entry, which emplace leaves untouched. Example: mapping a, b, a gives 1, 2, 1.
    const auto [it, added] = ids.emplace (uri, (LV2_URID) uris.size() + 1);
    if (added)
        uris.push_back (uri);
    return it->second;
}

const char* UridMap::unmap (LV2_URID urid) const
{
    // URID n is stored at index n - 1, so 0 and numbers never handed out give nullptr.
    return urid >= 1 && urid <= uris.size() ? uris[urid - 1].c_str() : nullptr;
}

//==============================================================================
World::World (const std::string& bundlePath, const std::string& specifications) : lilv (lilv_world_new())
{
    // Discovery as hosts do it, through an LV2 path: the system's specifications
    // and the folder of the built bundle, so that an installed copy in ~/.lv2
    // cannot stand in for it.
    const auto folder = bundlePath.substr (0, bundlePath.find_last_of ('/'));
    // Without a '/', find_last_of gives npos and the whole path is taken as the folder. The two
    // entries are joined with ':', the separator LV2_PATH uses.
    const Node path (lilv_new_string (lilv, (specifications + ":" + folder).c_str()));
    lilv_world_set_option (lilv, LILV_OPTION_LV2_PATH, path);
    lilv_world_load_all (lilv);
    const Node uri (lilv_new_uri (lilv, pluginUri));
    // found stays null when no loaded bundle has the URI, which is why callers test plugin()
    // before instantiating.
    found = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (lilv), uri);
}

World::~World()
{
    lilv_world_free (lilv);
}

// Reads the plug-in's patch:writable nodes, then each node's label and range from the world. An id
// whose URI starts with the plug-in's URI plus ':' loses that prefix, so <plugin>:cutoff becomes
// cutoff; any other URI is kept whole.
std::vector<World::Parameter> World::parameters() const
{
    std::vector<Parameter> result;
    const Node writable (lilv_new_uri (lilv, LV2_PATCH__writable));
    auto* nodes = lilv_plugin_get_value (found, writable);
    const std::string prefix = std::string (pluginUri) + ":";
    LILV_FOREACH (nodes, i, nodes)
    {
        const auto* node = lilv_nodes_get (nodes, i);
        const std::string uri = lilv_node_as_uri (node);
        // rfind from position 0 can only match at the start, so this is a prefix test.
        result.push_back ({ uri.rfind (prefix, 0) == 0 ? uri.substr (prefix.size()) : uri,
                            stringOf (lilv, node, rdfsLabel),
                            floatOf (lilv, node, LV2_CORE__minimum),
                            floatOf (lilv, node, LV2_CORE__maximum),
                            floatOf (lilv, node, LV2_CORE__default) });
    }
    lilv_nodes_free (nodes);
    return result;
}

std::vector<std::pair<std::string, std::string>> World::presets() const
{
    std::vector<std::pair<std::string, std::string>> result;
    const Node presetClass (lilv_new_uri (lilv, LV2_PRESETS__Preset));
    // Presets are the plug-in's related resources of class pset:Preset.
    auto* nodes = lilv_plugin_get_related (found, presetClass);
    LILV_FOREACH (nodes, i, nodes)
    {
        const auto* node = lilv_nodes_get (nodes, i);
        // Loads the preset's own data so that its rdfs:label can be read next.
        lilv_world_load_resource (lilv, node);
        result.emplace_back (lilv_node_as_uri (node), stringOf (lilv, node, rdfsLabel));
    }
    lilv_nodes_free (nodes);

    // The number is the run of digits that ends the URI, so .../preset12 gives 12. A URI without
    // trailing digits gives atoi of an empty string, which is 0, and a URI made only of digits is
    // read whole.
    const auto number = [] (const std::string& uri) { return std::atoi (uri.substr (uri.find_last_not_of ("0123456789") + 1).c_str()); };
    // Numeric order puts 9 before 10, which string order would not. std::sort is not stable, so
    // presets with equal numbers come in no set order.
    std::sort (result.begin(), result.end(), [&] (const auto& a, const auto& b) { return number (a.first) < number (b.first); });
    return result;
}

//==============================================================================
struct Instance::Features
{
    // The feature entries, the options they point to and the null-terminated list live together on
    // the heap, so their addresses hold for the instance's life. lilv gets them again on save and
    // restore.
    LV2_Feature map, unmap, options, bounded;
    std::vector<LV2_Options_Option> optionList;
    std::vector<const LV2_Feature*> list;
};

Instance::Instance (World& w, double sampleRate, int maxBlock)
    : world (w), rate (sampleRate), blockLimit (maxBlock), audio (2, std::vector<float> ((size_t) maxBlock)),
      input (4096), output (16384), maxBlockOption (maxBlock), rateOption ((float) sampleRate),
      features (std::make_unique<Features>())
{
    auto& urids = world.urids();
    auto& f = *features;
    // The options point at maxBlockOption and rateOption inside this Instance, which is why
    // copying is deleted. The all-zero entry ends the list.
    f.optionList = {
        { LV2_OPTIONS_INSTANCE, 0, urids.map (LV2_BUF_SIZE__maxBlockLength), sizeof (std::int32_t), urids.map (LV2_ATOM__Int), &maxBlockOption },
        { LV2_OPTIONS_INSTANCE, 0, urids.map (LV2_PARAMETERS__sampleRate), sizeof (float), urids.map (LV2_ATOM__Float), &rateOption },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };
    f.map = { LV2_URID__map, urids.mapFeature() };
    f.unmap = { LV2_URID__unmap, urids.unmapFeature() };
    f.options = { LV2_OPTIONS__options, f.optionList.data() };
    f.bounded = { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    // The trailing nullptr ends the feature array.
    f.list = { &f.map, &f.unmap, &f.options, &f.bounded, nullptr };

    // With no plug-in, or if instantiation fails, instance stays null, valid() is false and no
    // port is connected.
    if (world.plugin() == nullptr)
        return;
    instance = lilv_plugin_instantiate (world.plugin(), rate, f.list.data());
    if (instance == nullptr)
        return;

    auto* lilvWorld = world.world();
    const Node audioPort (lilv_new_uri (lilvWorld, LV2_CORE__AudioPort));
    const Node atomPort (lilv_new_uri (lilvWorld, LV2_ATOM__AtomPort));
    const Node inputPort (lilv_new_uri (lilvWorld, LV2_CORE__InputPort));
    const Node controlPort (lilv_new_uri (lilvWorld, LV2_CORE__ControlPort));

    // Ports are taken in index order. The first two audio ports, of either direction, get the two
    // buffers, so the same buffers serve input and output. Atom inputs use input and atom outputs
    // use output, and inputIndex keeps the last atom input so run can reconnect it after growing
    // the buffer.
    size_t nextAudio = 0;
    for (uint32_t i = 0; i < lilv_plugin_get_num_ports (world.plugin()); ++i)
    {
        const auto* port = lilv_plugin_get_port_by_index (world.plugin(), i);
        const bool isInput = lilv_port_is_a (world.plugin(), port, inputPort);
        void* data = nullptr;
        if (lilv_port_is_a (world.plugin(), port, audioPort) && nextAudio < audio.size())
            data = audio[nextAudio++].data();
        else if (lilv_port_is_a (world.plugin(), port, atomPort))
        {
            data = isInput ? input.data() : output.data();
            inputIndex = isInput ? i : inputIndex;
        }
        else if (lilv_port_is_a (world.plugin(), port, controlPort))
        {
            const std::string symbol = lilv_node_as_string (lilv_port_get_symbol (world.plugin(), port));
            // Control ports are told apart by symbol: enabled and freeWheeling get their own
            // members, and every other control port writes into latency.
            data = symbol == "enabled" ? &enabled : symbol == "freeWheeling" ? &freeWheeling : &latency;
        }
        lilv_instance_connect_port (instance, i, data);
    }
    // Activation comes only after every port is connected.
    lilv_instance_activate (instance);
}

Instance::~Instance()
{
    if (instance != nullptr)
    {
        // Deactivation precedes freeing and happens only when instantiation succeeded.
        lilv_instance_deactivate (instance);
        lilv_instance_free (instance);
    }
}

void Instance::run (int frames, const std::vector<MidiEvent>& midi, const std::vector<ParameterChange>& changes)
{
    auto& urids = world.urids();

    // Events in time order: parameter changes first at equal times.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> events;
    for (const auto& change : changes)
    {
        // The first 8 bytes are the object body's id (0) and otype (patch:Set).
        std::vector<std::uint8_t> object (8);
        const std::uint32_t head[2] { 0, urids.map (LV2_PATCH__Set) };
        std::memcpy (object.data(), head, sizeof (head));
        // Each property is a key URID, a context of 0, then a 4-byte atom padded to 8, which makes
        // 24 bytes. A patch:Set body is therefore 8 + 2 * 24 = 56 bytes, and the whole atom is 64.
        const auto property = [&] (const char* key, std::uint32_t type, const void* value)
        {
            const std::uint32_t keyAndContext[2] { urids.map (key), 0 };
            const auto* k = reinterpret_cast<const std::uint8_t*> (keyAndContext);
            object.insert (object.end(), k, k + sizeof (keyAndContext));
            appendAtom (object, type, value, 4);
        };
        // The parameter is named by the URID of its full URI, the plug-in's URI plus ':' plus the
        // id.
        const std::uint32_t parameter = urids.map (world.parameterUri (change.id));
        property (LV2_PATCH__property, urids.map (LV2_ATOM__URID), &parameter);
        property (LV2_PATCH__value, urids.map (LV2_ATOM__Float), &change.value);

        std::vector<std::uint8_t> atom;
        appendAtom (atom, urids.map (LV2_ATOM__Object), object.data(), (std::uint32_t) object.size());
        events.emplace_back (change.frame, std::move (atom));
    }
    for (const auto& m : midi)
    {
        std::vector<std::uint8_t> atom;
        appendAtom (atom, urids.map (LV2_MIDI__MidiEvent), m.bytes.data(), (std::uint32_t) m.bytes.size());
        events.emplace_back (m.frame, std::move (atom));
    }
    // Changes are pushed before MIDI, and stable_sort keeps that order at equal frames, so a
    // change at frame 0 reaches the plug-in before a note at frame 0.
    std::stable_sort (events.begin(), events.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });

    // Space for the sequence header is reserved here and filled once the total size is known; its
    // unit and pad stay zero. Each event is an 8-byte frame time followed by its padded atom.
    std::vector<std::uint8_t> sequence (sizeof (LV2_Atom_Sequence), 0);
    for (const auto& [frame, atom] : events)
    {
        const std::int64_t time = frame;
        const auto* t = reinterpret_cast<const std::uint8_t*> (&time);
        sequence.insert (sequence.end(), t, t + sizeof (time));
        sequence.insert (sequence.end(), atom.begin(), atom.end());
    }
    LV2_Atom_Sequence header {};
    // The atom size leaves out its own 8-byte header.
    header.atom.size = (std::uint32_t) (sequence.size() - sizeof (LV2_Atom));
    header.atom.type = urids.map (LV2_ATOM__Sequence);
    std::memcpy (sequence.data(), &header, sizeof (header));
    // input holds 64-bit words, so its capacity in bytes is size * 8, 32768 at first. A longer
    // sequence grows it to whole words, and the port is reconnected because the buffer may have
    // moved.
    if (sequence.size() > input.size() * 8)
    {
        input.resize ((sequence.size() + 7) / 8);
        lilv_instance_connect_port (instance, inputIndex, input.data());
    }
    std::memcpy (input.data(), sequence.data(), sequence.size());

    // The output port's capacity, as hosts announce it: an empty chunk of that size.
    LV2_Atom capacity { (std::uint32_t) (output.size() * 8 - sizeof (LV2_Atom)), urids.map (LV2_ATOM__Chunk) };
    // The plug-in reads this size before writing its sequence over it: 16384 words give 131064
    // bytes after the header.
    std::memcpy (output.data(), &capacity, sizeof (capacity));

    // Reported values are parsed right after each run, before the next run overwrites the output
    // buffer.
    lilv_instance_run (instance, (uint32_t) frames);
    readOutput();
}

// Walks the sequence the plug-in wrote and records each patch:Set in it, skipping any other event
// and returning at once if the output is not a sequence. Fields are copied out with memcpy instead
// of being read through cast pointers.
void Instance::readOutput()
{
    auto& urids = world.urids();
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (output.data());
    LV2_Atom_Sequence header;
    std::memcpy (&header, bytes, sizeof (header));
    if (header.atom.type != urids.map (LV2_ATOM__Sequence))
        return;

    const std::string prefix = std::string (pluginUri) + ":";
    // end is one past the sequence's last byte. The first event follows the 16-byte sequence
    // header, and each step skips a 16-byte event header plus the padded body.
    const auto end = sizeof (LV2_Atom) + header.atom.size;
    for (size_t at = sizeof (LV2_Atom_Sequence); at + sizeof (LV2_Atom_Event) <= end;)
    {
        LV2_Atom_Event event;
        std::memcpy (&event, bytes + at, sizeof (event));
        const auto* body = bytes + at + sizeof (event);
        at += sizeof (event) + padded (event.body.size);

        if (event.body.type != urids.map (LV2_ATOM__Object))
            continue;
        LV2_Atom_Object_Body object;
        std::memcpy (&object, body, sizeof (object));
        if (object.otype != urids.map (LV2_PATCH__Set))
            continue;

        std::string parameter;
        // Stays NaN if the object has no patch:value.
        float value = std::nanf ("");
        // Properties start after the 8-byte id and otype. Each one is a 16-byte key, context and
        // value header, followed by the padded value.
        for (size_t p = sizeof (object); p + sizeof (LV2_Atom_Property_Body) <= event.body.size;)
        {
            LV2_Atom_Property_Body property;
            std::memcpy (&property, body + p, sizeof (property));
            const auto* data = body + p + sizeof (property);
            if (property.key == urids.map (LV2_PATCH__property))
            {
                std::uint32_t urid;
                std::memcpy (&urid, data, sizeof (urid));
                // The prefix is removed as in World::parameters, so the ids of both match. An
                // unknown URID leaves the name empty, and the object is dropped.
                if (const auto* uri = urids.unmap (urid))
                    parameter = std::string (uri).substr (std::string (uri).rfind (prefix, 0) == 0 ? prefix.size() : 0);
            }
            else if (property.key == urids.map (LV2_PATCH__value))
                std::memcpy (&value, data, sizeof (value));
            p += sizeof (property) + padded (property.value.size);
        }
        // reported is never cleared: each parameter keeps its last reported value across runs.
        if (! parameter.empty())
            reported[parameter] = value;
    }
}

// Events outside [0, total) are dropped. Example: a total of 1000 in blocks of 512 runs 512 and
// then 488 frames, and a note at frame 600 goes into the second block at frame 88.
std::vector<std::vector<float>> Instance::play (int total, const std::vector<MidiEvent>& midi,
                                                const std::vector<ParameterChange>& changes)
{
    std::vector<std::vector<float>> result (2);
    for (int start = 0; start < total; start += blockLimit)
    {
        const int n = std::min (blockLimit, total - start);
        std::vector<MidiEvent> blockMidi;
        for (const auto& m : midi)
            if (m.frame >= start && m.frame < start + n)
                blockMidi.push_back ({ m.frame - start, m.bytes });
        std::vector<ParameterChange> blockChanges;
        for (const auto& c : changes)
            if (c.frame >= start && c.frame < start + n)
                blockChanges.push_back ({ c.frame - start, c.id, c.value });

        run (n, blockMidi, blockChanges);
        // Only the first n samples of each buffer belong to this block.
        for (size_t c = 0; c < result.size(); ++c)
            result[c].insert (result[c].end(), audio[c].begin(), audio[c].begin() + n);
    }
    return result;
}

LilvState* Instance::saveState()
{
    // Only the enabled port is saved, as a float; every other port symbol gives nullptr and is
    // left out of the state.
    const auto portValue = [] (const char* symbol, void* self, uint32_t* size, uint32_t* type) -> const void*
    {
        auto& host = *static_cast<Instance*> (self);
        *size = sizeof (float);
        *type = host.world.urids().map (LV2_ATOM__Float);
        return std::strcmp (symbol, "enabled") == 0 ? &host.enabled : nullptr;
    };
    return lilv_state_new_from_instance (world.plugin(), instance, world.urids().mapFeature(), nullptr, nullptr, nullptr,
                                         nullptr, portValue, this, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE,
                                         features->list.data());
}

void Instance::restoreState (const LilvState* state)
{
    // Only enabled is written, and only from a float-sized value, so other port values in a state
    // are ignored.
    const auto setPort = [] (const char* symbol, void* self, const void* value, uint32_t size, uint32_t)
    {
        auto& host = *static_cast<Instance*> (self);
        if (std::strcmp (symbol, "enabled") == 0 && size == sizeof (float))
            std::memcpy (&host.enabled, value, sizeof (float));
    };
    lilv_state_restore (state, instance, setPort, this, 0, features->list.data());
}

//==============================================================================
double rms (const std::vector<float>& samples, int from, int length)
{
    // With a length of 0 the result is sqrt(0 / 0), which is NaN.
    double sum = 0.0;
    for (int i = from; i < from + length; ++i)
        sum += (double) samples[(size_t) i] * samples[(size_t) i];
    return std::sqrt (sum / length);
}

// Correlates the window [from, from + length) with itself shifted by each lag from sampleRate /
// 2000 to sampleRate / 50 + 1, and normalises by the shifted window's energy. At 48000 Hz the lags
// run from 24 to 961. samples must hold at least from + length + longest + 1 values.
double pitchOf (const std::vector<float>& samples, int from, int length, double sampleRate)
{
    const int shortest = (int) (sampleRate / 2000.0), longest = (int) (sampleRate / 50.0);
    // The extra entry past longest gives the last checked lag a right neighbour, and entries below
    // shortest stay 0.
    std::vector<double> correlation ((size_t) longest + 2, 0.0);
    for (int lag = shortest; lag <= longest + 1; ++lag)
    {
        double sum = 0.0, energy = 0.0;
        for (int i = from; i < from + length; ++i)
        {
            sum += (double) samples[(size_t) i] * samples[(size_t) (i + lag)];
            energy += (double) samples[(size_t) (i + lag)] * samples[(size_t) (i + lag)];
        }
        correlation[(size_t) lag] = energy > 0.0 ? sum / energy : 0.0;
    }

    // The first peak nearly as high as the highest is the period; its
    // multiples correlate as well.
    const auto highest = *std::max_element (correlation.begin(), correlation.end());
    for (int lag = shortest + 1; lag <= longest; ++lag)
    {
        const auto c = correlation[(size_t) lag];
        // A local maximum that reaches 90% of the highest qualifies, and taking the first one
        // picks the period over its multiples.
        if (c >= 0.9 * highest && c >= correlation[(size_t) lag - 1] && c >= correlation[(size_t) lag + 1])
        {
            const auto a = correlation[(size_t) lag - 1], b = correlation[(size_t) lag + 1];
            const auto denominator = a - 2.0 * c + b;
            // A parabola through the three points shifts the peak by a fraction of a sample, and a
            // flat triple leaves the offset at 0. Example: at 48000 Hz, 440 Hz has a period of
            // about 109.09 samples, found as lag 109 with an offset near 0.09.
            const auto offset = std::abs (denominator) > 1.0e-12 ? 0.5 * (a - b) / denominator : 0.0;
            return sampleRate / (lag + offset);
        }
    }
    // Returns 0 when no lag in the range qualifies.
    return 0.0;
}
}
