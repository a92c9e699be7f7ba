#pragma once

// A small LV2 host on lilv, the library most Linux hosts are built on: it finds
// the built bundle by the plug-in's URI, instantiates it with the features a
// host offers, plays MIDI and parameter changes through the control atom port,
// and saves and restores state through LV2 State.
#include <lilv/lilv.h>
#include <lv2/urid/urid.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lv2test
{
inline constexpr const char* pluginUri = "https://torvessa.com/plugins/corvane-quillet-74";

// URIDs for the whole process, as a host's symbol map gives them.
class UridMap
{
public:
    UridMap();
    LV2_URID map (const std::string& uri);
    const char* unmap (LV2_URID urid) const;

    LV2_URID_Map* mapFeature() { return &mapData; }
    LV2_URID_Unmap* unmapFeature() { return &unmapData; }

private:
    std::map<std::string, LV2_URID> ids;
    std::vector<std::string> uris;
    LV2_URID_Map mapData {};
    LV2_URID_Unmap unmapData {};
};

// The lilv world with the bundle loaded, and the plug-in in it.
class World
{
public:
    explicit World (const std::string& bundlePath = CQ74_LV2_BUNDLE, const std::string& specifications = CQ74_LV2_SPECIFICATIONS);
    ~World();
    World (const World&) = delete;
    World& operator= (const World&) = delete;

    const LilvPlugin* plugin() const { return found; }
    LilvWorld* world() const { return lilv; }
    UridMap& urids() { return map; }

    // The plug-in's parameters (patch:writable), in the order it lists them.
    struct Parameter
    {
        std::string id; // the part of the URI after the plug-in's own
        std::string label;
        float minimum = 0.0f, maximum = 0.0f, defaultValue = 0.0f;
    };
    std::vector<Parameter> parameters() const;

    // Factory presets: their URIs and labels, ordered by URI number.
    std::vector<std::pair<std::string, std::string>> presets() const;

    std::string parameterUri (const std::string& id) const { return std::string (pluginUri) + ":" + id; }

private:
    LilvWorld* lilv = nullptr;
    const LilvPlugin* found = nullptr;
    UridMap map;
};

struct MidiEvent
{
    int frame;
    std::vector<std::uint8_t> bytes;
};

struct ParameterChange
{
    int frame;
    std::string id;
    float value;
};

// One instance with every port connected.
class Instance
{
public:
    Instance (World& world, double sampleRate, int maxBlock);
    ~Instance();
    Instance (const Instance&) = delete;
    Instance& operator= (const Instance&) = delete;

    bool valid() const { return instance != nullptr; }

    // Runs one block; the events' frames are relative to it.
    void run (int frames, const std::vector<MidiEvent>& midi = {}, const std::vector<ParameterChange>& changes = {});

    // Runs `total` frames in blocks, the events' frames counted from the start.
    // Returns the two output channels.
    std::vector<std::vector<float>> play (int total, const std::vector<MidiEvent>& midi = {},
                                          const std::vector<ParameterChange>& changes = {});

    // Sets the lv2:enabled control port.
    void setEnabled (bool on) { enabled = on ? 1.0f : 0.0f; }

    // Parameter values the plug-in reported through patch:Set on its output port.
    const std::map<std::string, float>& reportedValues() const { return reported; }

    LilvState* saveState();
    void restoreState (const LilvState* state);

    const std::vector<float>& channel (int c) const { return audio[(size_t) c]; }

private:
    void readOutput();

    World& world;
    double rate;
    int blockLimit;
    LilvInstance* instance = nullptr;
    std::vector<std::vector<float>> audio;
    std::vector<std::uint64_t> input, output; // atom sequences, 64-bit aligned
    uint32_t inputIndex = 0;
    float latency = 0.0f, freeWheeling = 0.0f, enabled = 1.0f;
    std::map<std::string, float> reported;

    std::int32_t maxBlockOption = 0;
    float rateOption = 0.0f;
    struct Features;
    std::unique_ptr<Features> features;
};

// Frequency of the strongest period (autocorrelation) of `samples` between 50 Hz and 2 kHz.
double pitchOf (const std::vector<float>& samples, int from, int length, double sampleRate);

double rms (const std::vector<float>& samples, int from, int length);
}
