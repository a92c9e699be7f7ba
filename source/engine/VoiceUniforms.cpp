/*
 * Turns one voice's settings snapshot, internal rate, and envelope and glide coefficients into the
 * flat VoiceUniforms record. Octave counts become semitones, per-second rates become per-sample
 * increments, and source selectors become booleans.
 */
#include "VoiceUniforms.h"

#include <algorithm>
#include <cmath>

namespace ovm
{
VoiceUniforms VoiceUniforms::of (const MonoVoice& voice) noexcept
{
    const VoiceSettings& s = voice.settings;
    const float R = voice.internalRate;

    VoiceUniforms u {};
    u.lfoIncrement = (double) s.lfoRate / R;
    u.vibratoIncrement = (double) s.vibratoRate / R;
    u.vibratoDepth = s.vibratoDepth;
    u.transposeSemitones = 12.0f * s.transposeOctaves;
    u.bendSemitones = s.bendSemitones;
    u.tune = s.tune;
    u.vco1Octave = 12.0f * s.vco1Octave;
    u.vco1Detune = s.vco1Detune;
    u.vco1Mod = s.vco1Mod;
    u.vco1Width = s.vco1Width;
    // Any selector value other than 1 picks the envelope.
    u.vco1ModFromLfo = s.vco1ModSource == 1;
    u.vco2Octave = 12.0f * s.vco2Octave;
    u.vco2Detune = s.vco2Detune;
    u.vco2Mod = s.vco2Mod;
    u.vco2Width = s.vco2Width;
    u.vco2ModFromLfo = s.vco2ModSource == 1;
    u.sync = s.sync;
    // Drift up to 0.25 leaves the coefficient at 1 / (0.8 R); drift 1 makes it four times that.
    u.driftCoef = (1.0f + 4.0f * std::max (0.0f, s.drift - 0.25f)) / (0.8f * R);
    // Depth rises steeply: drift 0.25 gives 3, and drift 0.5 gives about 9.5.
    u.driftDepth = s.drift > 0.0f ? 3.0f * std::pow (4.0f * s.drift, 1.66f) : 0.0f;
    u.vco1Level = s.vco1Level;
    u.vco2Level = s.vco2Level;
    u.cutoffBase = filterCutoffBase (s.cutoff);
    u.keyTrack = s.keyTrack;
    u.filterMod = s.filterMod;
    u.maxCutoff = 0.45f * R;
    // Resonance 0 gives damping 2, and resonance 1 gives 0.1.
    u.damping = 2.0f - 1.9f * s.resonance;
    u.filterModFromLfo = s.filterModSource == 1;
    u.bandPass = s.bandPass;
    u.vcaOn = s.vcaOn;
    u.filterMode = s.filterMode;
    // Envelope and glide coefficients are read from the voice as it stands, not from s.
    u.attack1 = voice.env1.attackCoef;
    u.decay1 = voice.env1.decayCoef;
    u.sustain1 = voice.env1.sustain;
    u.attack2 = voice.env2.attackCoef;
    u.decay2 = voice.env2.decayCoef;
    u.sustain2 = voice.env2.sustain;
    u.glideCoef = voice.glideCoef;
    u.frequencyScale = 440.0f / R;
    u.inverseRate = 1.0f / R;
    return u;
}
}
