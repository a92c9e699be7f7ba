#pragma once

#include "Decimation.h"
#include "Envelope.h"
#include "NoteStack.h"
#include "VoiceSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ovm
{
// One complete analogue-style voice: two oscillators with hard sync,
// a bipolar mixer, a saturating morphing state-variable filter, two envelopes,
// LFO, vibrato, glide, drift and a VCA, running at four times the host rate and
// decimated with a 64-tap FIR. Plain C++ with its state in plain floats and
// arrays; the processor reaches the fields directly.
class MonoVoice
{
public:
    MonoVoice();

    // Renders n host-rate samples and adds them to out[0..n).
    void render (float* out, int n) noexcept;

    // Copies the settings and derives the envelope and glide coefficients.
    // The output gain is set by the caller.
    void applySettings (const VoiceSettings& s) noexcept;

    // prepareToPlay's reset of this voice; `index` is the voice's
    // number 0..7, which seeds its drift generators and its VCO 1 phase.
    void prepare (float hostSampleRate, int index) noexcept;

    // Note operations.
    void noteOn (int note) noexcept;
    void noteOff (int note) noexcept;
    void release() noexcept;

    // Ends a released voice's sound at once: envelopes idle, and nothing left
    // in the filter or the decimation history to ring on.
    void silence() noexcept;

    // True while the voice must be rendered in Poly mode.
    bool isActive() const noexcept
    {
        return gate || env1.stage != Envelope::Idle || (settings.vcaOn && started);
    }

    float internalRate = 192000.0f;
    VoiceSettings settings;
    float vco1Phase = 0.0f;
    float vco1Drift = 0.0f;
    float vco1DriftTarget = 0.0f;
    std::uint32_t vco1DriftSeed = 1;
    float vco2Phase = 0.0f;
    float vco2Drift = 0.0f;
    float vco2DriftTarget = 0.0f;
    std::uint32_t vco2DriftSeed = 1;
    float filterBand = 0.0f;
    float filterLow = 0.0f;
    Envelope env1;
    Envelope env2;
    float firCoeffs[decimationTaps] {};
    float firHistory[decimationTaps] {};
    int firIndex = 0;
    NoteStack noteStack;
    bool gate = false;
    bool started = false;
    // Double precision: in float a long glide stalls short of its target, once a
    // step is smaller than half a float step (0.08 semitone short for 0.5 s at 48 kHz).
    double pitch = 60.0;
    float targetPitch = 60.0f;
    float glideCoef = 1.0f;
    // Slow LFO and vibrato rates add steps near a float step to these phases,
    // which rounding would make run several per cent off (0.05 Hz ran 4 % slow).
    double lfoPhase = 0.0;
    float lfoValue = 0.0f;
    double vibratoPhase = 0.0;
    float modWheel = 0.0f;
    float outputGain = 0.6f;
};

// The VCF cutoff in two parts: the knob's 20 x 1000^cutoff
// Hz, then key tracking around note 60 and the modulation in octaves, clamped
// to [15 Hz, maxCutoff] (0.45 x the internal rate).
inline float filterCutoffBase (float cutoff) noexcept { return 20.0f * std::pow (1000.0f, cutoff); }

inline float filterCutoff (float base, float notePitch, float keyTrack, float filterMod, float source, float maxCutoff) noexcept
{
    const float fc = base * std::exp2 ((notePitch - 60.0f) * keyTrack / 12.0f + 6.0f * filterMod * source);
    return std::clamp (fc, 15.0f, maxCutoff);
}

// 1 - exp(-1 / (tau x rate)) in single precision: the per-sample coefficient
// of a one-pole smoother with time constant tau seconds.
float smoothingCoefficient (float tau, float rate) noexcept;
}
