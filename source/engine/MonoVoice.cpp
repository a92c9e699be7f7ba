/*
 * Renders one monophonic synthesizer voice at four times the host rate and decimates it back,
 * adding the result into the caller's buffer. prepare sets internalRate and clears the filter, FIR
 * ring, envelopes and note stack. applySettings converts times into one-pole coefficients at
 * internalRate, so it gives meaningful values only after prepare. noteOn and noteOff keep a stack
 * of held notes: the newest note sets the target pitch, removing the last note releases both
 * envelopes, and retrigger restarts the attacks. For every internal sample, render runs the LFO,
 * envelopes, glide, vibrato, drift, two polyBLEP oscillators with hard sync, the mixer, a
 * saturating state-variable filter and the VCA, then filters four samples into each output sample.
 */
#include "MonoVoice.h"
#include "Lcg.h"
#include "Tanh.h"
#include "VoiceUniforms.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ovm
{
namespace
{
constexpr float twoPi = 6.283185307179586f;
constexpr float pi = 3.14159265358979f;

// PolyBLEP residual for a discontinuity at phase 0.
inline float blep (float t, float dt) noexcept
{
    // Just after the wrap, u runs over [0, 1) and the residual rises from -1 to 0. Example: dt =
    // 0.1 and t = 0.05 give u = 0.5 and a residual of -0.25.
    if (t < dt)
    {
        const float u = t / dt;
        return 2.0f * u - u * u - 1.0f;
    }
    // Just before the wrap, u runs over (-1, 0] and the residual (u + 1)^2 rises from 0 to 1.
    if (t > 1.0f - dt)
    {
        const float u = (t - 1.0f) / dt;
        return u * u + 2.0f * u + 1.0f;
    }
    return 0.0f;
}

// One step of a drift generator: the LCG draws uniform values in [-1, 1); a
// new target is taken on a rare draw or when the target is exactly 0, and the
// drift value follows it with coefficient c.
inline void stepDrift (std::uint32_t& seed, float& target, float& value, float c) noexcept
{
    seed = nextSeed (seed);
    // A uniform draw above 0.9996 has probability 0.0002, so a new target comes about once in 5000
    // steps.
    if (seedToUniform (seed) > 0.9996f || std::equal_to<float>() (target, 0.0f)) // exactly 0: draw at once
    {
        seed = nextSeed (seed);
        target = seedToUniform (seed);
    }
    // One-pole follower: c = 1 jumps straight to the target and c = 0 holds the value.
    value += (target - value) * c;
}

struct Oscillator
{
    float saw, pulse;
};

// Saw and pulse at phase t with polyBLEP corrections.
inline Oscillator waveforms (float t, float dt, float width) noexcept
{
    const float b = blep (t, dt);
    // The pulse falls at phase width; t2 is the phase measured from that edge, wrapped into [0,
    // 1). The pulse rise at phase 0 adds b, while the falling saw subtracts it.
    float t2 = t - width;
    if (t2 < 0.0f)
        t2 += 1.0f;
    return { 2.0f * t - 1.0f - b, (t < width ? 1.0f : -1.0f) + b - blep (t2, dt) };
}

// Mixer contribution of one oscillator with level L.
inline float mixContribution (float level, const Oscillator& o, float width) noexcept
{
    // Magnitudes below 0.04 are a dead zone. A negative level selects the saw at |level|; a
    // positive level selects the pulse with its mean 2w - 1 removed, so width 0.25 has -0.5
    // subtracted.
    if (std::abs (level) < 0.04f)
        return 0.0f;
    if (level < 0.0f)
        return -level * o.saw;
    return level * (o.pulse - (2.0f * width - 1.0f));
}

// Bipolar modulation knob: negative is pitch modulation in semitones,
// positive widens the pulse; the width is clamped in every case.
inline void modulation (float knob, float source, float baseWidth, float& fm, float& width) noexcept
{
    // Example: knob -0.5 with source 1 gives fm = 18 semitones; knob 0.5 with source 1 and base
    // width 0.5 gives width 0.7.
    fm = 0.0f;
    width = baseWidth;
    if (knob < 0.0f)
        fm = (-knob) * 3.0f * source * 12.0f;
    else if (knob > 0.0f)
        width = baseWidth + knob * 0.4f * source;
    width = std::clamp (width, 0.05f, 0.95f);
}
}

float smoothingCoefficient (float tau, float rate) noexcept
{
    // Per-sample coefficient of a one-pole with time constant tau seconds. Example: tau = 0.0005
    // at rate 192000 is 96 samples, giving about 0.0104.
    return 1.0f - std::exp (-1.0f / (tau * rate));
}

MonoVoice::MonoVoice()
{
    const auto& h = decimationCoefficients();
    std::copy (h.begin(), h.end(), firCoeffs);
}

void MonoVoice::applySettings (const VoiceSettings& s) noexcept
{
    settings = s;
    const float R = internalRate;

    // exp(-4.6) is about 0.01, so dividing the decay time by 4.6 makes the exponential cover 99%
    // of its distance in that time. The 0.0005 floor keeps tau above zero when a time is set to 0.
    env1.attackCoef = smoothingCoefficient (std::max (s.attack1 / 1.6f, 0.0005f), R);
    env1.decayCoef = smoothingCoefficient (std::max (s.decay1 / 4.6f, 0.0005f), R);
    env1.sustain = s.sustain1;

    env2.attackCoef = smoothingCoefficient (std::max (s.attack2 / 1.6f, 0.0005f), R);
    env2.decayCoef = smoothingCoefficient (std::max (s.decay2 / 4.6f, 0.0005f), R);
    env2.sustain = s.sustain2;

    // At or below the same 0.0005 threshold that noteOn uses, the coefficient is 1 and the pitch
    // reaches its target in one internal sample.
    glideCoef = s.glide <= 0.0005f ? 1.0f : smoothingCoefficient (s.glide / 4.6f, R);
}

void MonoVoice::prepare (float hostSampleRate, int index) noexcept
{
    // Four times the host rate matches the four internal samples render computes for each output
    // sample.
    internalRate = 4.0f * hostSampleRate;
    filterBand = 0.0f;
    filterLow = 0.0f;
    std::fill (std::begin (firHistory), std::end (firHistory), 0.0f);
    firIndex = 0;
    env1.reset();
    env2.reset();
    noteStack.clear();
    gate = false;
    started = false;
    vco1DriftSeed = (std::uint32_t) (20264 + 7919 * index);
    vco2DriftSeed = (std::uint32_t) (203494 + 104729 * index);
    // The starting phase steps by sevenths with the index: index 0 starts at 1/7, index 6 at 0,
    // and index 7 at 1/7 again.
    vco1Phase = (float) ((index + 1) % 7) / 7.0f;
}

void MonoVoice::noteOn (int note) noexcept
{
    // Removing before pushing makes a repeated note move to the top instead of being held twice.
    noteStack.remove (note);
    noteStack.push (note);
    targetPitch = (float) note;

    // The first note after prepare, or any note with glide off, jumps to its pitch. Later notes
    // glide from the current pitch, because started stays set after release.
    if (! started || settings.glide <= 0.0005f)
    {
        pitch = note;
        started = true;
    }

    // A note played while another is held leaves the envelopes running unless retrigger is on.
    if (! gate || settings.retrigger)
    {
        env1.startAttack();
        env2.startAttack();
    }
    gate = true;
}

void MonoVoice::noteOff (int note) noexcept
{
    noteStack.remove (note);

    if (noteStack.empty())
    {
        gate = false;
        env1.startRelease();
        env2.startRelease();
        return;
    }

    // Pitch returns to the most recent note still held, and the gate stays open.
    targetPitch = (float) noteStack.newest();
    if (settings.retrigger)
    {
        env1.startAttack();
        env2.startAttack();
    }
}

void MonoVoice::release() noexcept
{
    noteStack.clear();
    gate = false;
    env1.startRelease();
    env2.startRelease();
}

void MonoVoice::silence() noexcept
{
    // Stops sound at once by zeroing envelope and filter state; the note stack, gate and pitch are
    // left as they are.
    env1.stage = env2.stage = Envelope::Idle;
    env1.level = env2.level = 0.0;
    filterBand = filterLow = 0.0f;
    std::fill (std::begin (firHistory), std::end (firHistory), 0.0f);
}

void MonoVoice::render (float* out, int n) noexcept
{
    const VoiceSettings& S = settings;
    const float R = internalRate;

    // Values that cannot change during one call, computed once; every
    // per-sample expression below is the voice's own.
    const VoiceUniforms u = VoiceUniforms::of (*this);
    // The mod wheel and the vibrato setting do not add: the larger of the two is used.
    const float vibratoDepth = std::max (modWheel, S.vibratoDepth);
    const float k = u.damping;

    for (int i = 0; i < n; ++i)
    {
        float oversampled[4];

        for (float& y : oversampled)
        {
            // 1. LFO
            lfoPhase += u.lfoIncrement;
            // Subtracting 1 once keeps the phase in [0, 1) as long as the increment is below 1.
            if (lfoPhase >= 1.0)
                lfoPhase -= 1.0;
            const float lfoAt = (float) lfoPhase;
            // Triangle: phase 0 gives -1, 0.25 gives 0, 0.5 gives +1 and 0.75 gives 0.
            lfoValue = lfoAt < 0.5f ? 4.0f * lfoAt - 1.0f : 3.0f - 4.0f * lfoAt;

            // 2-3. Envelopes
            env1.process();
            env2.process();

            // 4. Glide
            pitch += (targetPitch - pitch) * glideCoef;

            // 5. Vibrato
            vibratoPhase += u.vibratoIncrement;
            if (vibratoPhase >= 1.0)
                vibratoPhase -= 1.0;
            // Without depth the sine would be multiplied by 0: skipping it changes nothing.
            const float vib = vibratoDepth > 0.0f ? std::sin (twoPi * (float) vibratoPhase) : 0.0f;

            // 6. Note pitch
            const float m = (float) pitch + 12.0f * S.transposeOctaves + S.bendSemitones + 0.5f * vibratoDepth * vib;

            // 7-8. Modulation sources and knobs
            const float src1 = S.vco1ModSource == 1 ? lfoValue : (float) env1.level;
            const float src2 = S.vco2ModSource == 1 ? lfoValue : (float) env2.level;
            float fm1, width1, fm2, width2;
            modulation (S.vco1Mod, src1, S.vco1Width, fm1, width1);
            modulation (S.vco2Mod, src2, S.vco2Width, fm2, width2);

            // 9-13. Drift and oscillator pitches
            stepDrift (vco1DriftSeed, vco1DriftTarget, vco1Drift, u.driftCoef);
            const float p1 = 12.0f * S.vco1Octave + (m + S.tune) + S.vco1Detune + fm1 + u.driftDepth * vco1Drift * 0.01f;
            stepDrift (vco2DriftSeed, vco2DriftTarget, vco2Drift, u.driftCoef);
            const float p2 = 12.0f * S.vco2Octave + (m + S.tune) + S.vco2Detune + fm2 + u.driftDepth * vco2Drift * 0.01f;

            // 14. Phase increments
            const float f1 = 440.0f * std::exp2 ((p1 - 69.0f) / 12.0f) / R;
            const float f2 = 440.0f * std::exp2 ((p2 - 69.0f) / 12.0f) / R;
            // The 0.45 cap keeps dt below one half, so the two polyBLEP windows t < dt and t > 1 -
            // dt never overlap.
            const float dt1 = std::min (f1, 0.45f);
            const float dt2 = std::min (f2, 0.45f);

            // 15. VCO 1
            const Oscillator o1 = waveforms (vco1Phase, dt1, width1);
            bool syncEvent = false;
            float syncFraction = 0.0f;
            vco1Phase += dt1;
            if (vco1Phase >= 1.0f)
            {
                vco1Phase -= 1.0f;
                if (S.sync)
                {
                    syncEvent = true;
                    // The fraction of a sample elapsed since VCO 1 wrapped. Example: dt1 = 0.1
                    // with 0.03 left after the wrap gives 0.3, so VCO 2 restarts at 0.3 of its own
                    // increment.
                    syncFraction = vco1Phase / dt1;
                }
            }

            // 16. VCO 2, hard-synced to VCO 1
            const Oscillator o2 = waveforms (vco2Phase, dt2, width2);
            vco2Phase += dt2;
            if (vco2Phase >= 1.0f)
                vco2Phase -= 1.0f;
            if (syncEvent)
            {
                // f2 is not limited like dt2: at extreme pitches the restart lies past a whole cycle.
                vco2Phase = f2 * syncFraction;
                vco2Phase -= std::floor (vco2Phase);
            }

            // 17. Mixer
            const float in = (mixContribution (S.vco1Level, o1, width1) + mixContribution (S.vco2Level, o2, width2)) * 0.55f;

            // 18. VCF
            const float fsrc = S.filterModSource == 1 ? lfoValue : (float) env2.level;
            const float fc = filterCutoff (u.cutoffBase, m, S.keyTrack, S.filterMod, fsrc, u.maxCutoff);
            // g = tan(pi fc / R) is the prewarped gain of the trapezoidal state-variable filter,
            // which solves the high-pass output without a delay in the loop; k is the damping.
            const float g = std::tan (pi * fc / R);
            // Dividing by 0.9 keeps the soft clipper's slope at 1 near zero.
            const float x = ovm::tanh (0.9f * in) / 0.9f;
            const float hp = (x - (g + k) * filterBand - filterLow) / (1.0f + k * g + g * g);
            const float bp = filterBand + g * hp;
            const float lp = filterLow + g * bp;
            // Saturating the band state: 2 tanh(v / 2) is close to v for small values and bounded
            // by ±2.
            filterBand = 2.0f * ovm::tanh (0.5f * (bp + g * hp));
            filterLow = lp + g * bp;

            float out1;
            if (S.bandPass)
                out1 = bp;
            else
            {
                const float z = S.filterMode;
                // Morph: z = 0 gives low-pass, z = 0.25 gives lp + 0.5 hp, z = 0.75 gives 0.5 lp +
                // hp, and z = 1 gives high-pass; values outside [0, 1] are pinned to the ends.
                if (z < 0.0f)
                    out1 = lp;
                else if (z > 1.0f)
                    out1 = hp;
                else if (z < 0.5f)
                    out1 = lp + 2.0f * z * hp;
                else
                    out1 = (2.0f - 2.0f * z) * lp + hp;
            }

            // 19. VCA
            if (! S.vcaOn)
                out1 *= (float) env1.level;
            y = out1;
        }

        // 20. Decimation: the ring holds the last 64 internal samples; after the
        // four writes firIndex points at the oldest one.
        for (float y : oversampled)
        {
            firHistory[firIndex] = y;
            // The mask wrap works only when decimationTaps is a power of two.
            firIndex = (firIndex + 1) & (decimationTaps - 1);
        }

        // The two loops walk the ring from oldest to newest, so firCoeffs[0] pairs with the oldest
        // sample and the last coefficient with the newest.
        float sum = 0.0f;
        int j = 0;
        for (int h = firIndex; h < decimationTaps; ++h, ++j)
            sum += firCoeffs[j] * firHistory[h];
        for (int h = 0; h < firIndex; ++h, ++j)
            sum += firCoeffs[j] * firHistory[h];

        // Adds rather than stores, so several voices can sum into one buffer that the caller has
        // cleared.
        out[i] += sum * S.volume * outputGain;
    }
}
}
