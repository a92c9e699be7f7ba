// Voice allocation and note handling.
#include "processor/CorvaneQuilletProcessor.h"

#include <algorithm>

namespace
{
// Erases every copy of note with the erase-remove idiom; a note that is not present leaves the
// vector unchanged.
void removeAll (std::vector<int>& notes, int note) noexcept
{
    notes.erase (std::remove (notes.begin(), notes.end(), note), notes.end());
}
}

// Removing the key before appending it keeps heldKeys free of duplicates and in press order: a
// repeated key-down moves the note to the end, and a key-up drops it.
void CorvaneQuilletProcessor::handleKey (int note, bool down) noexcept
{
    removeAll (heldKeys, note);
    if (down)
        heldKeys.push_back (note); // capacity 128 reserved, notes unique: never allocates

    if ((int) raw (Param::arp) != 0)
    {
        if (down)
            arpKeyDown (note);
        else
            arpKeyUp (note);
        return;
    }

    if (down)
        voiceOn (note);
    else
        voiceOff (note);
}

void CorvaneQuilletProcessor::voiceOn (int note) noexcept
{
    // In mono modes voice 0 takes every note, and its own note stack decides which note sounds.
    if (! isPoly())
    {
        voices[0].noteOn (note);
        voiceNote[0] = note;
        return;
    }

    constexpr int count = (int) std::tuple_size_v<decltype (voices)>;
    int chosen = -1;

    // 1. A repeated note reuses its voice.
    for (int v = 0; v < count && chosen < 0; ++v)
        if (voiceNote[v] == note)
            chosen = v;

    // 2. The lowest-numbered free voice.
    for (int v = 0; v < count && chosen < 0; ++v)
        if (! voices[(size_t) v].isActive())
            chosen = v;

    // 3. The quietest released voice; ties go to the lowest number.
    if (chosen < 0)
    {
        // Starts above the 1.0 that an attack is clamped to, so the first released voice always
        // wins. The strict < leaves a tie with the lower-numbered voice.
        double lowest = 2.0;
        for (int v = 0; v < count; ++v)
        {
            const auto& voice = voices[(size_t) v];
            if (! voice.gate && voice.env1.level < lowest)
            {
                lowest = voice.env1.level;
                chosen = v;
            }
        }
    }

    // 4. The oldest note, ages compared as unsigned 32-bit numbers.
    if (chosen < 0)
    {
        // Reached only when every voice is gated; the smallest age is the oldest. For example,
        // ages 5, 3 and 9 pick voice 1.
        chosen = 0;
        for (int v = 1; v < count; ++v)
            if ((std::uint32_t) voiceAge[v] < (std::uint32_t) voiceAge[chosen])
                chosen = v;
    }

    auto& voice = voices[(size_t) chosen];
    // Emptying the stack and dropping the gate makes noteOn start from a voice with no held note,
    // not from the previous note's stack.
    voice.noteStack.clear();
    voice.gate = false;
    voice.noteOn (note);
    voiceNote[chosen] = note;
    // The increment is done in unsigned arithmetic, so it wraps instead of overflowing a signed
    // int.
    noteCounter = (int) ((std::uint32_t) noteCounter + 1u);
    voiceAge[chosen] = noteCounter;
}

void CorvaneQuilletProcessor::voiceOff (int note) noexcept
{
    if (! isPoly())
    {
        voices[0].noteOff (note);
        return;
    }

    // Only a gated voice still assigned to this note is released; a voice already taken by another
    // note keeps sounding.
    for (size_t v = 0; v < voices.size(); ++v)
        if (voiceNote[v] == note && voices[v].gate)
            voices[v].noteOff (note);
}

void CorvaneQuilletProcessor::renderVoices (float* out, int start, int end) noexcept
{
    if (end <= start)
        return;

    // Pointers to the voices to render. Mono mode always passes voice 0, even when it is idle.
    std::array<ovm::MonoVoice*, std::tuple_size_v<decltype (voices)>> rendered {};
    size_t count = 0;
    if (! isPoly())
        rendered[count++] = &voices[0];
    else
        for (auto& voice : voices)
            if (voice.isActive())
                rendered[count++] = &voice;

    voiceRenderer.render (rendered.data(), (int) count, out + start, end - start);
}

void CorvaneQuilletProcessor::releaseAllVoices() noexcept
{
    for (auto& voice : voices)
        voice.release();
}

void CorvaneQuilletProcessor::voiceModeTransition() noexcept
{
    const int mode = (int) raw (Param::legato);
    // Only crossing into or out of mode 2 resets anything: 0 to 1 changes nothing, while 1 to 2
    // releases all voices, resets the arpeggiator and forgets held keys.
    if ((mode == 2) != (lastVoiceMode == 2))
    {
        releaseAllVoices();
        arpReset();
        heldKeys.clear();
    }
    lastVoiceMode = mode;
}
