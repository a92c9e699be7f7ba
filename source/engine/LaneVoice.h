#pragma once

// The voice DSP of MonoVoice::render written once over a lane type (Lanes.h):
// lane v of every register is voice v of a group. The state is copied from the
// MonoVoice objects at the start of a call and back at its end, so note handling
// keeps working on MonoVoice alone. Branches that differ between voices
// (envelope stages, wraps, sync, drift draws) become masks and selects;
// branches on the settings are the same for every lane and stay branches.
//
// Internal linkage (see Lanes.h): each kernel translation unit gets its own copy.
#include "FastMath.h"
#include "VoiceKernels.h"

namespace ovm
{
namespace
{
// 18. The filter's output: band pass, or the mode's morph from low pass
// through notch to high pass; then 19, the VCA.
template <typename F>
F filterOutput (const VoiceUniforms& u, F lp, F bp, F hp, F env1) noexcept
{
    F y;
    if (u.bandPass)
        y = bp;
    else if (u.filterMode < 0.0f)
        y = lp;
    else if (u.filterMode > 1.0f)
        y = hp;
    else if (u.filterMode < 0.5f)
        y = lp + F (2.0f * u.filterMode) * hp;
    else
        y = F (2.0f - 2.0f * u.filterMode) * lp + hp;
    return u.vcaOn ? y : y * env1;
}

template <typename L>
struct LaneVoice
{
    using F = typename L::F;
    using D = typename L::D;
    using U = typename L::U;
    static constexpr std::size_t lanes = L::width;

    // Structure of arrays, one entry per lane.
    float vco1Phase[lanes], vco1Drift[lanes], vco1DriftTarget[lanes];
    float vco2Phase[lanes], vco2Drift[lanes], vco2DriftTarget[lanes];
    std::uint32_t vco1DriftSeed[lanes], vco2DriftSeed[lanes];
    float filterBand[lanes], filterLow[lanes];
    double env1Stage[lanes], env1Level[lanes], env2Stage[lanes], env2Level[lanes];
    double pitch[lanes], targetPitch[lanes], lfoPhase[lanes], vibratoPhase[lanes];
    float lfoValue[lanes], vibratoDepth[lanes];
    float audible[lanes]; // 1 for a voice, 0 for an unused lane

    // Unused lanes hold a silent default voice: finite, and masked off at the output.
    void gather (MonoVoice* const* voices, int count, const VoiceUniforms& u) noexcept
    {
        for (std::size_t v = 0; v < lanes; ++v)
        {
            vco1Phase[v] = vco1Drift[v] = vco1DriftTarget[v] = 0.0f;
            vco2Phase[v] = vco2Drift[v] = vco2DriftTarget[v] = 0.0f;
            vco1DriftSeed[v] = vco2DriftSeed[v] = 1;
            filterBand[v] = filterLow[v] = 0.0f;
            env1Stage[v] = env1Level[v] = env2Stage[v] = env2Level[v] = 0.0;
            pitch[v] = targetPitch[v] = 60.0;
            lfoPhase[v] = vibratoPhase[v] = 0.0;
            lfoValue[v] = vibratoDepth[v] = 0.0f;
            audible[v] = 0.0f;
        }

        for (std::size_t v = 0; v < (std::size_t) count && v < lanes; ++v)
        {
            const MonoVoice& voice = *voices[v];
            vco1Phase[v] = voice.vco1Phase;
            vco1Drift[v] = voice.vco1Drift;
            vco1DriftTarget[v] = voice.vco1DriftTarget;
            vco1DriftSeed[v] = voice.vco1DriftSeed;
            vco2Phase[v] = voice.vco2Phase;
            vco2Drift[v] = voice.vco2Drift;
            vco2DriftTarget[v] = voice.vco2DriftTarget;
            vco2DriftSeed[v] = voice.vco2DriftSeed;
            filterBand[v] = voice.filterBand;
            filterLow[v] = voice.filterLow;
            env1Stage[v] = voice.env1.stage;
            env1Level[v] = voice.env1.level;
            env2Stage[v] = voice.env2.stage;
            env2Level[v] = voice.env2.level;
            pitch[v] = voice.pitch;
            targetPitch[v] = voice.targetPitch;
            lfoPhase[v] = voice.lfoPhase;
            lfoValue[v] = voice.lfoValue;
            vibratoPhase[v] = voice.vibratoPhase;
            vibratoDepth[v] = voice.modWheel > u.vibratoDepth ? voice.modWheel : u.vibratoDepth;
            audible[v] = 1.0f;
        }
    }

    void scatter (MonoVoice* const* voices, int count) const noexcept
    {
        for (std::size_t v = 0; v < (std::size_t) count && v < lanes; ++v)
        {
            MonoVoice& voice = *voices[v];
            voice.vco1Phase = vco1Phase[v];
            voice.vco1Drift = vco1Drift[v];
            voice.vco1DriftTarget = vco1DriftTarget[v];
            voice.vco1DriftSeed = vco1DriftSeed[v];
            voice.vco2Phase = vco2Phase[v];
            voice.vco2Drift = vco2Drift[v];
            voice.vco2DriftTarget = vco2DriftTarget[v];
            voice.vco2DriftSeed = vco2DriftSeed[v];
            voice.filterBand = filterBand[v];
            voice.filterLow = filterLow[v];
            voice.env1.stage = (int) env1Stage[v];
            voice.env1.level = env1Level[v];
            voice.env2.stage = (int) env2Stage[v];
            voice.env2.level = env2Level[v];
            voice.pitch = pitch[v];
            voice.lfoPhase = lfoPhase[v];
            voice.lfoValue = lfoValue[v];
            voice.vibratoPhase = vibratoPhase[v];
        }
    }

    // Envelope rules of Envelope::process, in double precision as there. Each
    // stage moves the level a fraction of the way to its own target: attack to
    // 1.25, decay to the sustain level, release to 0 (level - c level, the same
    // arithmetic), idle by nothing. The stage changes are rare: most steps skip them.
    static void stepEnvelope (D& stage, D& level, D attackCoef, D decayCoef, D sustain) noexcept
    {
        const auto attack = isEqual (stage, D (1.0));
        const auto release = isEqual (stage, D (3.0));
        const D target = select (attack, D (1.25), select (isEqual (stage, D (2.0)), sustain, D (0.0)));
        const D coef = select (attack, attackCoef, select (isEqual (stage, D (0.0)), D (0.0), decayCoef));
        level = level + (target - level) * coef;

        const auto attackDone = attack && level >= D (1.0);
        const auto releaseDone = release && level < D (0.00001);
        if (anyOf (attackDone || releaseDone))
        {
            level = select (attackDone, D (1.0), select (releaseDone, D (0.0), level));
            stage = select (attackDone, D (2.0), select (releaseDone, D (0.0), stage));
        }
    }

    // PolyBLEP residual for a discontinuity at phase 0; invDt = 1 / dt.
    static F blep (F t, F dt, F invDt) noexcept
    {
        const F u1 = t * invDt;
        const F u2 = (t - F (1.0f)) * invDt;
        const F rising = F (2.0f) * u1 - u1 * u1 - F (1.0f);
        const F falling = u2 * u2 + F (2.0f) * u2 + F (1.0f);
        return select (t < dt, rising, select (t > F (1.0f) - dt, falling, F (0.0f)));
    }

    // Mixer contribution of one oscillator with level `level` (the same in every lane).
    static F mix (float level, F t, F dt, F invDt, F width) noexcept
    {
        if (level > -0.04f && level < 0.04f)
            return F (0.0f);
        const F b = blep (t, dt, invDt);
        if (level < 0.0f)
            return F (-level) * (F (2.0f) * t - F (1.0f) - b);
        F t2 = t - width;
        t2 = select (t2 < F (0.0f), t2 + F (1.0f), t2);
        const F pulse = select (t < width, F (1.0f), F (-1.0f)) + b - blep (t2, dt, invDt);
        return F (level) * (pulse - (F (2.0f) * width - F (1.0f)));
    }

    // The bipolar modulation knob: pitch (negative) or pulse width (positive).
    static void modulation (float knob, F source, float baseWidth, F& fm, F& width) noexcept
    {
        fm = F (0.0f);
        width = F (baseWidth);
        if (knob < 0.0f)
            fm = F ((-knob) * 3.0f) * source * F (12.0f);
        else if (knob > 0.0f)
            width = F (baseWidth) + F (knob * 0.4f) * source;
        width = lanesMin (lanesMax (width, F (0.05f)), F (0.95f));
    }

    // Draws and follows the drift target, as stepDrift in MonoVoice.cpp.
    static void stepDrift (U& seed, F& target, F& value, F coef) noexcept
    {
        seed = nextSeed (seed);
        const auto redraw = seedToUniform (seed) > F (0.9996f) || isEqual (target, F (0.0f));
        if (anyOf (redraw)) // rare: about once in 2500 steps
        {
            const U again = nextSeed (seed);
            seed = select (redraw, again, seed);
            target = select (redraw, seedToUniform (again), target);
        }
        value = value + (target - value) * coef;
    }

    void render (const VoiceUniforms& u, float* oversampled, int n) noexcept
    {
        F ph1 = L::loadF (vco1Phase), drift1 = L::loadF (vco1Drift), driftTarget1 = L::loadF (vco1DriftTarget);
        F ph2 = L::loadF (vco2Phase), drift2 = L::loadF (vco2Drift), driftTarget2 = L::loadF (vco2DriftTarget);
        U seed1 = L::loadU (vco1DriftSeed), seed2 = L::loadU (vco2DriftSeed);
        F band = L::loadF (filterBand), low = L::loadF (filterLow);
        D stage1 = L::loadD (env1Stage), level1 = L::loadD (env1Level);
        D stage2 = L::loadD (env2Stage), level2 = L::loadD (env2Level);
        D glided = L::loadD (pitch);
        const D target = L::loadD (targetPitch);
        D lfo = L::loadD (lfoPhase);
        D vibPhase = L::loadD (vibratoPhase);
        F lfoOut = L::loadF (lfoValue);
        const F vibDepth = L::loadF (vibratoDepth);
        const auto isVoice = L::loadF (audible) > F (0.5f);

        float anyDepth = 0.0f;
        for (float d : vibratoDepth)
            anyDepth = d > anyDepth ? d : anyDepth;
        const bool vibrato = anyDepth > 0.0f;

        const D attack1 (u.attack1), decay1 (u.decay1), sustain1 (u.sustain1);
        const D attack2 (u.attack2), decay2 (u.decay2), sustain2 (u.sustain2);
        const F driftCoef (u.driftCoef);

        for (int i = 0; i < 4 * n; ++i)
        {
            // 1. LFO
            lfo = lfo + D (u.lfoIncrement);
            lfo = select (lfo >= D (1.0), lfo - D (1.0), lfo);
            const F lfoAt = toFloat (lfo);
            lfoOut = select (lfoAt < F (0.5f), F (4.0f) * lfoAt - F (1.0f), F (3.0f) - F (4.0f) * lfoAt);

            // 2-3. Envelopes
            stepEnvelope (stage1, level1, attack1, decay1, sustain1);
            stepEnvelope (stage2, level2, attack2, decay2, sustain2);
            const F env1 = toFloat (level1);
            const F env2 = toFloat (level2);

            // 4. Glide
            glided = glided + (target - glided) * D (u.glideCoef);

            // 5-6. Vibrato and note pitch
            vibPhase = vibPhase + D (u.vibratoIncrement);
            vibPhase = select (vibPhase >= D (1.0), vibPhase - D (1.0), vibPhase);
            const F vib = vibrato ? fastSinTwoPi (toFloat (vibPhase)) : F (0.0f);
            const F m = toFloat (glided) + F (u.transposeSemitones) + F (u.bendSemitones) + F (0.5f) * vibDepth * vib;

            // 7-8. Modulation
            F fm1, width1, fm2, width2;
            modulation (u.vco1Mod, u.vco1ModFromLfo ? lfoOut : env1, u.vco1Width, fm1, width1);
            modulation (u.vco2Mod, u.vco2ModFromLfo ? lfoOut : env2, u.vco2Width, fm2, width2);

            // 9-13. Drift and oscillator pitches
            stepDrift (seed1, driftTarget1, drift1, driftCoef);
            const F p1 = F (u.vco1Octave) + (m + F (u.tune)) + F (u.vco1Detune) + fm1 + F (u.driftDepth) * drift1 * F (0.01f);
            stepDrift (seed2, driftTarget2, drift2, driftCoef);
            const F p2 = F (u.vco2Octave) + (m + F (u.tune)) + F (u.vco2Detune) + fm2 + F (u.driftDepth) * drift2 * F (0.01f);

            // 14. Phase increments
            const F f1 = F (u.frequencyScale) * fastExp2 ((p1 - F (69.0f)) * F (1.0f / 12.0f));
            const F f2 = F (u.frequencyScale) * fastExp2 ((p2 - F (69.0f)) * F (1.0f / 12.0f));
            const F dt1 = lanesMin (f1, F (0.45f));
            const F dt2 = lanesMin (f2, F (0.45f));
            const F invDt1 = F (1.0f) / dt1;
            const F invDt2 = F (1.0f) / dt2;

            // 15-17. Oscillators, sync and mixer
            F in = mix (u.vco1Level, ph1, dt1, invDt1, width1) + mix (u.vco2Level, ph2, dt2, invDt2, width2);
            in = in * F (0.55f);

            ph1 = ph1 + dt1;
            const auto wrapped1 = ph1 >= F (1.0f);
            ph1 = select (wrapped1, ph1 - F (1.0f), ph1);
            ph2 = ph2 + dt2;
            ph2 = select (ph2 >= F (1.0f), ph2 - F (1.0f), ph2);
            if (u.sync)
            {
                // Unclamped f2 may carry the reset phase past a whole cycle:
                // keep its fraction (x - floor x, exact for x >= 0 as below).
                F reset = f2 * (ph1 * invDt1);
                reset = reset - roundNearest (reset);
                reset = select (reset < F (0.0f), reset + F (1.0f), reset);
                ph2 = select (wrapped1, reset, ph2);
            }

            // 18. VCF
            const F fsrc = u.filterModFromLfo ? lfoOut : env2;
            const F exponent = (m - F (60.0f)) * F (u.keyTrack) * F (1.0f / 12.0f) + F (6.0f * u.filterMod) * fsrc;
            const F fc = lanesMin (lanesMax (F (u.cutoffBase) * fastExp2 (exponent), F (15.0f)), F (u.maxCutoff));
            const F g = fastTanPi (fc * F (u.inverseRate));
            const F k (u.damping);
            const F x = fastTanh (F (0.9f) * in) * F (1.0f / 0.9f);
            const F hp = (x - (g + k) * band - low) / (F (1.0f) + k * g + g * g);
            const F bp = band + g * hp;
            const F lp = low + g * bp;
            band = F (2.0f) * fastTanh (F (0.5f) * (bp + g * hp));
            low = lp + g * bp;

            const F y = filterOutput (u, lp, bp, hp, env1);
            oversampled[i] += laneSum (select (isVoice, y, F (0.0f)));
        }

        L::store (vco1Phase, ph1);
        L::store (vco1Drift, drift1);
        L::store (vco1DriftTarget, driftTarget1);
        L::store (vco1DriftSeed, seed1);
        L::store (vco2Phase, ph2);
        L::store (vco2Drift, drift2);
        L::store (vco2DriftTarget, driftTarget2);
        L::store (vco2DriftSeed, seed2);
        L::store (filterBand, band);
        L::store (filterLow, low);
        L::store (env1Stage, stage1);
        L::store (env1Level, level1);
        L::store (env2Stage, stage2);
        L::store (env2Level, level2);
        L::store (pitch, glided);
        L::store (lfoPhase, lfo);
        L::store (lfoValue, lfoOut);
        L::store (vibratoPhase, vibPhase);
    }
};

// Renders the voices in groups of the lane width.
template <typename L>
void renderInGroups (MonoVoice* const* voices, int count, const VoiceUniforms& u, float* oversampled, int n) noexcept
{
    for (int first = 0; first < count; first += L::width)
    {
        const int inGroup = count - first < L::width ? count - first : L::width;
        LaneVoice<L> group;
        group.gather (voices + first, inGroup, u);
        group.render (u, oversampled, n);
        group.scatter (voices + first, inGroup);
    }
}
}
}
