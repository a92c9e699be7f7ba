#pragma once

// The string IDs of the 46 parameters, in creation order. Programs, the saved
// state, the engine and the editor all name parameters by these.
namespace ParameterIds
{
inline constexpr const char* all[] = {
    "range1", "freq1", "mod1", "src1", "pw1",
    "range2", "freq2", "mod2", "src2", "pw2",
    "sync", "mix1", "mix2", "cutoff", "res", "mode", "bp", "vcfMod", "vcfSrc", "track",
    "a1", "d1", "s1", "a2", "d2", "s2",
    "lfo", "vca", "glide", "tune", "volume", "drift", "transpose", "legato",
    "arp", "arpRate", "arpOct", "arpMode", "vibRate", "vibAmt",
    "dlyTime", "dlyFb", "dlyMix", "revSize", "revTone", "revMix",
};

inline constexpr int count = (int) (sizeof (all) / sizeof (all[0]));
inline constexpr int versionHint = 1;
}
