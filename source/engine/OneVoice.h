#pragma once

// One voice with the four internal samples of a host sample side by side in
// one SSE2 register. What depends on the previous internal sample (envelopes,
// glide, LFO, vibrato and oscillator phases, drift, the filter) runs step by
// step in scalars; the costly rest (pitch, exp2, tan, sin, waveforms, the input
// tanh, the output mix) depends only on those and runs four steps at once.
// The steps are the lane kernel's own (LaneVoice.h), in scalars or in lanes.
//
// The filter's feedback is the longest chain of dependent operations in the
// voice, so it runs one host sample behind the rest, its four steps spread
// between the independent work of the next host sample: the processor then
// executes both at once instead of waiting for the chain.
//
// Internal linkage (see Lanes.h): included by the SSE2 and the AVX2 kernels,
// the latter with fused multiply-adds. For the same reason it calls no inline
// function of the voice (Envelope::process): the linker could keep the AVX2
// copy of it for the reference voice too.
#include "LaneVoice.h"

namespace ovm
{
namespace
{
using Steps = LaneVoice<ScalarLanes>;
using Lanes4 = LaneVoice<Sse2Lanes>;

inline F4 load (const float* p) noexcept { return Sse2Lanes::loadF (p); }

// Four floats just written one by one: a 16-byte load of them cannot take its
// data from the four pending stores and waits until they reach the cache,
// stalling everything behind it (it cost a sixth of the voice's time). Four
// loads of one float each are forwarded at once.
inline F4 loadScalars (const float* p) noexcept
{
    const __m128 a = _mm_load_ss (p), b = _mm_load_ss (p + 1), c = _mm_load_ss (p + 2), d = _mm_load_ss (p + 3);
    return _mm_movelh_ps (_mm_unpacklo_ps (a, b), _mm_unpacklo_ps (c, d));
}

// The filter's work for one host sample: its inputs, hp = input + fromBand x
// band + fromLow x low (the division and all that does not depend on the state
// taken out of the loop), and its outputs.
struct FilterSteps
{
    alignas (16) float g[4], hpInput[4], hpFromBand[4], hpFromLow[4], env1[4];
    alignas (16) float hp[4], bp[4], lp[4];

    void step (int k, float& band, float& low) noexcept
    {
        hp[k] = mulAdd (hpFromBand[k], band, mulAdd (hpFromLow[k], low, hpInput[k]));
        const float gh = g[k] * hp[k];
        bp[k] = band + gh;
        lp[k] = mulAdd (g[k], bp[k], low);
        band = 2.0f * fastTanh (mulAdd (0.5f, band, gh)); // 0.5 (bp + g hp)
        low = mulAdd (g[k], bp[k], lp[k]);
    }

    // 18-19. Output mode and VCA, four at once, added to out[0..4).
    void output (const VoiceUniforms& u, float* out) const noexcept
    {
        const F4 y = filterOutput (u, loadScalars (lp), loadScalars (bp), loadScalars (hp), load (env1));
        Sse2Lanes::store (out, load (out) + y);
    }
};

// The envelope rules for one lane, where branches cost less than computing
// every stage: the stage (idle, attack, decay, release) picks its target and
// rate, the arithmetic of LaneVoice::stepEnvelope; stage changes are rare.
struct EnvelopeSteps
{
    double target[4], rate[4];

    EnvelopeSteps (double attackCoef, double decayCoef, double sustain) noexcept
        : target { 0.0, 1.25, sustain, 0.0 }, rate { 0.0, attackCoef, decayCoef, decayCoef }
    {
    }

    void step (int& stage, double& level) const noexcept
    {
        level = level + (target[stage] - level) * rate[stage];
        if (stage == 1 && level >= 1.0)
        {
            level = 1.0;
            stage = 2;
        }
        else if (stage == 3 && level < 0.00001)
        {
            level = 0.0;
            stage = 0;
        }
    }
};

void renderOneVoiceInSteps (MonoVoice& voice, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    int stage1 = voice.env1.stage & 3, stage2 = voice.env2.stage & 3;
    double level1 = voice.env1.level, level2 = voice.env2.level;
    const EnvelopeSteps rules1 (u.attack1, u.decay1, u.sustain1), rules2 (u.attack2, u.decay2, u.sustain2);
    double glided = voice.pitch, lfo = voice.lfoPhase, vibPhase = voice.vibratoPhase;
    const double target = voice.targetPitch;
    float ph1 = voice.vco1Phase, drift1 = voice.vco1Drift, driftTarget1 = voice.vco1DriftTarget;
    float ph2 = voice.vco2Phase, drift2 = voice.vco2Drift, driftTarget2 = voice.vco2DriftTarget;
    std::uint32_t seed1 = voice.vco1DriftSeed, seed2 = voice.vco2DriftSeed;
    float band = voice.filterBand, low = voice.filterLow;
    const float depth = voice.modWheel > u.vibratoDepth ? voice.modWheel : u.vibratoDepth;

    alignas (16) float lfoAt[4], env2At[4], pitchAt[4], vibratoAt[4], drift1At[4], drift2At[4];
    alignas (16) float dt1[4], dt2[4], invDt1[4], f2[4], t1[4], t2[4], lfoValues[4];
    FilterSteps filters[2]; // this host sample's and the previous one's

    // Host sample i is prepared while the filter runs on sample i - 1.
    for (int i = 0; i <= n; ++i)
    {
        const bool preparing = i < n, filtering = i > 0;
        FilterSteps& next = filters[i & 1];
        FilterSteps& behind = filters[(i + 1) & 1];

        if (preparing)
        {
            // 1-5, 9, 12: the recursions, step by step.
            for (int k = 0; k < 4; ++k)
            {
                lfo += u.lfoIncrement;
                if (lfo >= 1.0)
                    lfo -= 1.0;
                lfoAt[k] = (float) lfo;
                rules1.step (stage1, level1);
                rules2.step (stage2, level2);
                next.env1[k] = (float) level1;
                env2At[k] = (float) level2;
                glided += (target - glided) * u.glideCoef;
                pitchAt[k] = (float) glided;
                vibPhase += u.vibratoIncrement;
                if (vibPhase >= 1.0)
                    vibPhase -= 1.0;
                vibratoAt[k] = (float) vibPhase;
                Steps::stepDrift (seed1, driftTarget1, drift1, u.driftCoef);
                Steps::stepDrift (seed2, driftTarget2, drift2, u.driftCoef);
                drift1At[k] = drift1;
                drift2At[k] = drift2;
            }
        }

        if (filtering)
            behind.step (0, band, low);

        F4 increment1, increment2, inverse1, inverse2, width1, width2, invDenominator, gain;
        if (preparing)
        {
            // 6-8, 10-11, 13-14 and the cutoff: four steps at once.
            const F4 lfoPhase = loadScalars (lfoAt);
            const F4 lfoOut = select (lfoPhase < F4 (0.5f), F4 (4.0f) * lfoPhase - F4 (1.0f), F4 (3.0f) - F4 (4.0f) * lfoPhase);
            Sse2Lanes::store (lfoValues, lfoOut);
            const F4 envelope1 = loadScalars (next.env1), envelope2 = loadScalars (env2At);
            const F4 vib = depth > 0.0f ? fastSinTwoPi (loadScalars (vibratoAt)) : F4 (0.0f);
            const F4 m = loadScalars (pitchAt) + F4 (u.transposeSemitones) + F4 (u.bendSemitones) + F4 (0.5f) * F4 (depth) * vib;

            F4 fm1, fm2;
            Lanes4::modulation (u.vco1Mod, u.vco1ModFromLfo ? lfoOut : envelope1, u.vco1Width, fm1, width1);
            Lanes4::modulation (u.vco2Mod, u.vco2ModFromLfo ? lfoOut : envelope2, u.vco2Width, fm2, width2);
            const F4 p1 = F4 (u.vco1Octave) + (m + F4 (u.tune)) + F4 (u.vco1Detune) + fm1 + F4 (u.driftDepth) * loadScalars (drift1At) * F4 (0.01f);
            const F4 p2 = F4 (u.vco2Octave) + (m + F4 (u.tune)) + F4 (u.vco2Detune) + fm2 + F4 (u.driftDepth) * loadScalars (drift2At) * F4 (0.01f);
            const F4 frequency1 = F4 (u.frequencyScale) * fastExp2 ((p1 - F4 (69.0f)) * F4 (1.0f / 12.0f));
            const F4 frequency2 = F4 (u.frequencyScale) * fastExp2 ((p2 - F4 (69.0f)) * F4 (1.0f / 12.0f));
            increment1 = lanesMin (frequency1, F4 (0.45f));
            increment2 = lanesMin (frequency2, F4 (0.45f));
            inverse1 = F4 (1.0f) / increment1;
            inverse2 = F4 (1.0f) / increment2;
            Sse2Lanes::store (dt1, increment1);
            Sse2Lanes::store (dt2, increment2);
            Sse2Lanes::store (invDt1, inverse1);
            Sse2Lanes::store (f2, frequency2);

            const F4 fsrc = u.filterModFromLfo ? lfoOut : envelope2;
            const F4 exponent = (m - F4 (60.0f)) * F4 (u.keyTrack) * F4 (1.0f / 12.0f) + F4 (6.0f * u.filterMod) * fsrc;
            const F4 fc = lanesMin (lanesMax (F4 (u.cutoffBase) * fastExp2 (exponent), F4 (15.0f)), F4 (u.maxCutoff));
            gain = fastTanPi (fc * F4 (u.inverseRate));
            invDenominator = F4 (1.0f) / (F4 (1.0f) + F4 (u.damping) * gain + gain * gain);
        }

        if (filtering)
            behind.step (1, band, low);

        if (preparing)
        {
            // 15-16: the phases, step by step.
            for (int k = 0; k < 4; ++k)
            {
                t1[k] = ph1;
                t2[k] = ph2;
                ph1 += dt1[k];
                const bool wrapped = ph1 >= 1.0f;
                if (wrapped)
                    ph1 -= 1.0f;
                ph2 += dt2[k];
                if (ph2 >= 1.0f)
                    ph2 -= 1.0f;
                if (wrapped && u.sync)
                {
                    const float reset = f2[k] * (ph1 * invDt1[k]);
                    const float fraction = reset - roundNearest (reset); // exact, as in LaneVoice
                    ph2 = fraction < 0.0f ? fraction + 1.0f : fraction;
                }
            }
        }

        if (filtering)
            behind.step (2, band, low);

        if (preparing)
        {
            // 15-17 waveforms and mixer, and the input saturation, four at once.
            const F4 in = (Lanes4::mix (u.vco1Level, loadScalars (t1), increment1, inverse1, width1)
                           + Lanes4::mix (u.vco2Level, loadScalars (t2), increment2, inverse2, width2)) * F4 (0.55f);
            const F4 x = fastTanh (F4 (0.9f) * in) * F4 (1.0f / 0.9f);
            Sse2Lanes::store (next.g, gain);
            Sse2Lanes::store (next.hpInput, x * invDenominator);
            Sse2Lanes::store (next.hpFromBand, -(gain + F4 (u.damping)) * invDenominator);
            Sse2Lanes::store (next.hpFromLow, -invDenominator);
        }

        if (filtering)
        {
            behind.step (3, band, low);
            behind.output (u, oversampled + 4 * (i - 1));
        }
    }

    voice.env1.stage = stage1;
    voice.env1.level = level1;
    voice.env2.stage = stage2;
    voice.env2.level = level2;
    voice.pitch = glided;
    voice.lfoPhase = lfo;
    voice.lfoValue = lfoValues[3];
    voice.vibratoPhase = vibPhase;
    voice.vco1Phase = ph1;
    voice.vco1Drift = drift1;
    voice.vco1DriftTarget = driftTarget1;
    voice.vco1DriftSeed = seed1;
    voice.vco2Phase = ph2;
    voice.vco2Drift = drift2;
    voice.vco2DriftTarget = driftTarget2;
    voice.vco2DriftSeed = seed2;
    voice.filterBand = band;
    voice.filterLow = low;
}
}
}
