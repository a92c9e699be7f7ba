// The block callback and its MIDI handling.
#include "processor/CorvaneQuilletProcessor.h"
#include "SoftClip.h"

#include <algorithm>

void CorvaneQuilletProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;

    const int n = buffer.getNumSamples();
    buffer.clear();

    arpModeTransition();
    voiceModeTransition();
    applySettings (readSettings(), true);

    if (buffer.getNumChannels() < 1)
        return;

    float* out = buffer.getWritePointer (0);
    int prev = 0;

    for (const auto event : midi)
    {
        const int pos = std::clamp (event.samplePosition, 0, n);
        renderVoice (out, prev, pos);
        handleMidi (event.data, event.numBytes);
        prev = pos;
    }

    renderVoice (out, prev, n);
    dcBlocker.process (out, n);

    lfoLevel.store (voices[0].lfoValue, std::memory_order_relaxed);

    if (buffer.getNumChannels() < 2)
        return; // a mono bus carries the dry voices only

    float* left = buffer.getWritePointer (0);
    float* right = buffer.getWritePointer (1);
    std::copy (left, left + n, right);

    if (! delayLeft.empty())
        processDelay (left, right, n);
    processReverb (left, right, n);

    for (float* channel : { left, right })
        for (int i = 0; i < n; ++i)
            channel[i] = softClip (channel[i]);
}

// The host's bypass is silent, but keys still come and go: a key let go while
// bypassed must not drone when the bypass ends.
void CorvaneQuilletProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    buffer.clear();

    for (const auto event : midi)
        handleMidi (event.data, event.numBytes);

    for (auto& voice : voices)
        if (! voice.gate)
            voice.silence();
    // The fast paths keep one decimation history for all voices: what the
    // silenced ones left in it must not ring on either. Held voices lose only
    // their last 64 internal samples there, a fade-in of a third of a millisecond.
    voiceRenderer.reset();
    dcBlocker.reset(); // it heard silence too
}

void CorvaneQuilletProcessor::handleMidi (const juce::uint8* data, int size) noexcept
{
    if (data == nullptr || size < 1)
        return;

    const int status = data[0] & 0xf0;
    const auto byte = [data, size] (int i) { return i < size ? (int) (data[i] & 0x7f) : 0; };

    switch (status)
    {
        case 0x90:
            if (size >= 3)
                handleKey (byte (1), byte (2) > 0);
            break;

        case 0x80:
            if (size >= 2)
                handleKey (byte (1), false);
            break;

        case 0xe0:
            if (size >= 3)
            {
                const int bend = byte (1) | (byte (2) << 7);
                pitchBend = (float) (bend - 8192) * 2.0f / 8192.0f;
                applySettings (readSettings(), false);
            }
            break;

        case 0xb0:
            if (size >= 3)
            {
                const int controller = byte (1);
                if (controller == 1)
                {
                    for (auto& voice : voices)
                        voice.modWheel = (float) byte (2) / 127.0f;
                }
                else if (controller == 120 || controller == 123)
                {
                    releaseAllVoices();
                    arpReset();
                    heldKeys.clear();
                }
            }
            break;

        default:
            break;
    }
}
