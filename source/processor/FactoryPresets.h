#pragma once

#include "ParameterIds.h"

#include <array>

// One factory program: plain values in each parameter's own units, choices as
// indices. Tune and drift are not stored: every program resets them.
struct Preset
{
    const char* name;
    int range1;
    float freq1, mod1;
    int src1;
    float pw1;
    int range2;
    float freq2, mod2;
    int src2;
    float pw2;
    bool sync;
    float mix1, mix2, cutoff, res, mode;
    bool bp;
    float vcfMod;
    int vcfSrc, track;
    float a1, d1, s1, a2, d2, s2, lfo;
    int vca;
    float glide, volume;
    int transpose, legato, arp, arpRate, arpOct, arpMode;
    float vibRate, vibAmt, dlyTime, dlyFb, dlyMix, revSize, revTone, revMix;
};

extern const std::array<Preset, 80> kPresets;

// The 46 parameter values a program sets, in creation order, as stored.
std::array<float, ParameterIds::count> parameterValues (const Preset& p);
