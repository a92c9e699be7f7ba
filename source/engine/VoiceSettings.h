#pragma once

#include <cstdint>

// The plain record of the 37 voice parameters after conversion. The
// processor fills one per snapshot (readSettings) and copies it into every voice
// (applySettings). Plain C++: the voice code does not depend on JUCE.
struct VoiceSettings
{
    float vco1Octave = 0.0f;        // range1 index - 2
    float vco1Detune = 0.0f;        // freq1, semitones
    float vco1Mod = 0.0f;           // mod1, -1..+1 (negative: pitch, positive: pulse width)
    float vco1Width = 0.5f;         // pw1
    int vco1ModSource = 0;          // src1: 0 ENV 1, 1 LFO
    float vco2Octave = 0.0f;        // range2 index - 2
    float vco2Detune = 0.0f;        // freq2, semitones
    float vco2Mod = 0.0f;           // mod2
    float vco2Width = 0.5f;         // pw2
    int vco2ModSource = 0;          // src2: 0 ENV 2, 1 LFO
    bool sync = false;              // sync > 0.5
    float vco1Level = -0.8f;        // mix1 (negative: saw, positive: pulse)
    float vco2Level = 0.0f;         // mix2
    float cutoff = 0.6f;            // cutoff, 0..1
    float resonance = 0.2f;         // res
    float filterMode = 0.0f;        // mode: 0 LP, 0.5 notch, 1 HP
    bool bandPass = false;          // bp > 0.5
    float filterMod = 0.3f;         // vcfMod
    int filterModSource = 0;        // vcfSrc: 0 ENV 2, 1 LFO
    float keyTrack = 0.5f;          // track index * 0.5
    float attack1 = 0.005f;         // a1, seconds
    float decay1 = 0.3f;            // d1
    float sustain1 = 0.8f;          // s1
    float attack2 = 0.005f;         // a2
    float decay2 = 0.4f;            // d2
    float sustain2 = 0.3f;          // s2
    float lfoRate = 4.0f;           // lfo, Hz
    bool vcaOn = false;             // vca > 0.5 ("ON")
    float glide = 0.0f;             // glide, seconds
    float tune = 0.0f;              // tune, semitones
    float volume = 0.7f;            // volume, linear
    float drift = 0.25f;            // drift, 0..1
    float transposeOctaves = 0.0f;  // transpose index - 2
    bool retrigger = false;         // |legato index - 1| > 0.5 (Mono and Poly)
    float vibratoRate = 5.5f;       // vibRate, Hz
    float vibratoDepth = 0.0f;      // vibAmt, 0..1
    float bendSemitones = 0.0f;     // the processor's pitchBend
};
