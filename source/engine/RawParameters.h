#pragma once

#include <atomic>

// Indices of the 46 parameters in creation order (the order of
// ParameterIds::all). The processor caches a pointer to each parameter's atomic
// raw value once, in its constructor, so that the audio thread reads parameters
// without string look-ups.
namespace Param
{
enum Index : int
{
    range1, freq1, mod1, src1, pw1,
    range2, freq2, mod2, src2, pw2,
    sync, mix1, mix2, cutoff, res, mode, bp, vcfMod, vcfSrc, track,
    a1, d1, s1, a2, d2, s2,
    lfo, vca, glide, tune, volume, drift, transpose, legato,
    arp, arpRate, arpOct, arpMode, vibRate, vibAmt,
    dlyTime, dlyFb, dlyMix, revSize, revTone, revMix,
    count
};
}
