// The settings snapshot (readSettings, applySettings) and prepareToPlay.
#include "processor/CorvaneQuilletProcessor.h"

#include <cmath>

VoiceSettings CorvaneQuilletProcessor::readSettings() const noexcept
{
    // Truncation toward zero, so a raw 1.9 gives 1.
    const auto index = [this] (Param::Index p) { return (int) raw (p); }; // truncation toward zero

    VoiceSettings s;
    // Shifts the raw range by two octaves: raw 3 gives +1, raw 0 gives -2.
    s.vco1Octave = raw (Param::range1) - 2.0f;
    s.vco1Detune = raw (Param::freq1);
    s.vco1Mod = raw (Param::mod1);
    s.vco1Width = raw (Param::pw1);
    s.vco1ModSource = index (Param::src1);
    s.vco2Octave = raw (Param::range2) - 2.0f;
    s.vco2Detune = raw (Param::freq2);
    s.vco2Mod = raw (Param::mod2);
    s.vco2Width = raw (Param::pw2);
    s.vco2ModSource = index (Param::src2);
    // Switch parameters count as on above 0.5.
    s.sync = raw (Param::sync) > 0.5f;
    s.vco1Level = raw (Param::mix1);
    s.vco2Level = raw (Param::mix2);
    s.cutoff = raw (Param::cutoff);
    s.resonance = raw (Param::res);
    s.filterMode = raw (Param::mode);
    s.bandPass = raw (Param::bp) > 0.5f;
    s.filterMod = raw (Param::vcfMod);
    s.filterModSource = index (Param::vcfSrc);
    // Halved, so a raw track of 1 gives keyTrack 0.5; at note 72, filterCutoff's exponent then
    // raises the cutoff by half an octave.
    s.keyTrack = raw (Param::track) * 0.5f;
    s.attack1 = raw (Param::a1);
    s.decay1 = raw (Param::d1);
    s.sustain1 = raw (Param::s1);
    s.attack2 = raw (Param::a2);
    s.decay2 = raw (Param::d2);
    s.sustain2 = raw (Param::s2);
    s.lfoRate = raw (Param::lfo);
    s.vcaOn = raw (Param::vca) > 0.5f;
    s.glide = raw (Param::glide);
    s.tune = raw (Param::tune);
    s.volume = raw (Param::volume);
    s.drift = raw (Param::drift);
    s.transposeOctaves = raw (Param::transpose) - 2.0f;
    // True when the legato raw value is 0 or 2, because |0 - 1| and |2 - 1| exceed 0.5; false at
    // 1.
    s.retrigger = std::abs (raw (Param::legato) - 1.0f) > 0.5f;
    s.vibratoRate = raw (Param::vibRate);
    s.vibratoDepth = raw (Param::vibAmt);
    s.bendSemitones = pitchBend;
    return s;
}

void CorvaneQuilletProcessor::applySettings (const VoiceSettings& settings, bool withOutputGain) noexcept
{
    // Raw value 2 (above 1.5) gives every voice 0.9, and the other modes give 1.8.
    const float gain = raw (Param::legato) > 1.5f ? 0.9f : 1.8f;

    for (auto& voice : voices)
    {
        voice.applySettings (settings);
        if (withOutputGain)
            voice.outputGain = gain;
    }
}

void CorvaneQuilletProcessor::prepareToPlay (double newSampleRate, int)
{
    sampleRate = newSampleRate;

    for (int v = 0; v < (int) voices.size(); ++v)
        voices[(size_t) v].prepare ((float) newSampleRate, v);
    voiceRenderer.reset();

    // -1 matches no MIDI note, so voiceOn's reuse search finds nothing after a reset.
    for (auto& note : voiceNote)
        note = -1;

    arpReset();
    heldKeys.clear();

    dcBlocker.prepare (newSampleRate);

    delaySampleRate = (float) newSampleRate;
    // Holds 2.1 s plus four samples: at 48 kHz this is floor(100800) + 4 = 100804.
    const auto length = (size_t) std::floor (newSampleRate * 2.1) + 4;
    delayLeft.assign (length, 0.0f);
    delayRight.assign (length, 0.0f);
    delayWriteIndex = 0;
    delayFeedbackState[0] = delayFeedbackState[1] = 0.0f;
    delaySmoothedTime = -1.0f;

    reverb.setSampleRate (newSampleRate);
    reverb.reset();
}
