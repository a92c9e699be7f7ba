// The arpeggiator.
#include "processor/CorvaneQuilletProcessor.h"
#include "engine/Lcg.h"

#include <algorithm>
#include <cmath>

namespace
{
// Step length in quarter notes for each arpRate index.
constexpr double beats[] = { 1.0, 0.5, 1.0 / 3.0, 0.25, 1.0 / 6.0, 0.125 };

// These are values of the arp parameter. Any value other than these two arpeggiates only the keys
// that are held down.
constexpr int arpOff = 0, arpHold = 2;

// Inserts `note` in ascending order unless it is there already.
void insertSorted (std::vector<int>& notes, int note) noexcept
{
    // lower_bound returns the first element not less than note, so inserting there keeps the order
    // ascending. A note that is already present is skipped.
    const auto at = std::lower_bound (notes.begin(), notes.end(), note);
    if (at == notes.end() || *at != note)
        notes.insert (at, note); // capacity 128 reserved, notes unique: never allocates
}

void removeAll (std::vector<int>& notes, int note) noexcept
{
    notes.erase (std::remove (notes.begin(), notes.end(), note), notes.end());
}
}

// arpKeys tracks the physically held keys. arpNotes holds the notes being stepped through, which
// in hold mode outlive their keys.
void CorvaneQuilletProcessor::arpKeyDown (int note) noexcept
{
    // In hold mode, the first key pressed after all keys are up starts a new chord.
    if ((int) raw (Param::arp) == arpHold && arpKeys.empty())
        arpNotes.clear(); // a new chord replaces the latched one

    insertSorted (arpKeys, note);
    insertSorted (arpNotes, note);

    // The phase is forced to 1.0 only when nothing is sounding, so a key added to a running
    // pattern does not restart it.
    if (arpNotes.size() == 1 && arpNote < 0)
        arpPhase = 1.0; // the first step fires at this key's own sample
}

void CorvaneQuilletProcessor::arpKeyUp (int note) noexcept
{
    removeAll (arpKeys, note);
    if ((int) raw (Param::arp) != arpHold)
        removeAll (arpNotes, note);
}

void CorvaneQuilletProcessor::arpReset() noexcept
{
    arpNotes.clear();
    arpKeys.clear();
    arpPhase = 0.0;
    arpNote = -1;
    arpIndex = -1;
    arpDirection = 1;
}

// The parameter is compared with the mode seen on the previous call, so each change is handled
// once.
void CorvaneQuilletProcessor::arpModeTransition() noexcept
{
    const int mode = (int) raw (Param::arp);
    const int old = lastArpMode;

    if (mode != old)
    {
        // Switching on: the voices played directly are released, and the held keys are then fed in
        // as the first chord.
        if (old == arpOff)
        {
            releaseAllVoices();
            arpReset();
            for (int key : heldKeys)
            {
                insertSorted (arpKeys, key);
                insertSorted (arpNotes, key);
                if (arpNotes.size() == 1 && arpNote < 0)
                    arpPhase = 1.0;
            }
        }
        else if (mode == arpOff)
        {
            // Switching off: the arpeggiated note stops, and every held key sounds again as a
            // direct voice.
            if (arpNote >= 0)
                voiceOff (arpNote);
            arpReset();
            for (int key : heldKeys)
                voiceOn (key);
        }
        else if (old == arpHold)
        {
            arpNotes.assign (arpKeys.begin(), arpKeys.end()); // latched notes whose keys are up go
        }
    }

    lastArpMode = mode;
}

double CorvaneQuilletProcessor::arpStepSamples() const noexcept
{
    double bpm = 120.0;
    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto tempo = position->getBpm(); tempo && std::isfinite (*tempo))
                bpm = std::clamp (*tempo, 30.0, 300.0);

    const int rate = std::clamp ((int) raw (Param::arpRate), 0, 5);
    return 60.0 * sampleRate / bpm * beats[rate];
}

int CorvaneQuilletProcessor::arpNextIndex (int total, int order) noexcept
{
    const int i = arpIndex;
    int next = 0;

    switch (order)
    {
        case 1: // Down
            next = (i <= 0 || i >= total) ? total - 1 : i - 1;
            break;

        // Up/Down with total 3, starting from -1, runs 0 1 2 1 0 1 2: on overshooting an end, the
        // direction flips and steps back from i.
        case 2: // Up/Down, without repeating the end notes
            if (total == 1)
                next = 0;
            else if (i < 0 || i >= total)
            {
                next = 0;
                arpDirection = 1;
            }
            else
            {
                next = i + arpDirection;
                if (next >= total || next < 0)
                {
                    arpDirection = -arpDirection;
                    next = i + arpDirection;
                }
            }
            break;

        case 3: // Random
            arpRandomState = ovm::nextSeed (arpRandomState);
            // Uses the state above its low 8 bits, reduced modulo total.
            next = (int) ((arpRandomState >> 8) % (std::uint32_t) total);
            break;

        default: // Up, and any unknown order
            next = (i < 0 || i + 1 >= total) ? 0 : i + 1;
            break;
    }

    arpIndex = next;
    return next;
}

void CorvaneQuilletProcessor::renderVoice (float* out, int start, int end) noexcept
{
    if ((int) raw (Param::arp) == arpOff || start >= end)
    {
        renderVoices (out, start, end);
        return;
    }

    const int octaves = std::max (1, (int) raw (Param::arpOct) + 1);
    const int order = (int) raw (Param::arpMode);
    // The phase is counted in steps. The note is released at 0.5, half a step, and the next one
    // fires at 1.0.
    const double step = 1.0 / std::max (1.0, arpStepSamples());

    // segment is where the unrendered span starts. Rendering up to j before each voiceOn or
    // voiceOff places the event exactly at sample j.
    int segment = start;
    double phase = arpPhase;

    for (int j = start; j < end; ++j)
    {
        if (arpNote >= 0 && phase >= 0.5)
        {
            renderVoices (out, segment, j);
            voiceOff (arpNote);
            arpNote = -1;
            segment = j;
        }

        if (arpNote < 0 && phase >= 1.0)
        {
            // Keeps only the overshoot past the step edge, so step timing does not drift.
            phase -= std::floor (phase);
            if (arpNotes.empty())
                phase = 1.0;
            else
            {
                const int n = (int) arpNotes.size();
                const int i = arpNextIndex (n * octaves, order);
                // i % n picks the chord note and i / n the octave. With n = 3 and octaves = 2, i =
                // 4 gives arpNotes[1] + 12, clamped to 0..127.
                const int note = std::clamp (arpNotes[(size_t) (i % n)] + 12 * (i / n), 0, 127);
                renderVoices (out, segment, j);
                voiceOn (note);
                arpNote = note;
                segment = j;
                phase += step;
            }
        }
        else if (arpNote < 0 && arpNotes.empty())
            phase = 1.0; // wait at the edge so that a new key fires at once
        else
            phase += step;

        arpPhase = phase;
    }

    renderVoices (out, segment, end);
}
