#pragma once

namespace ovm
{
// The notes held on one voice, newest last. A fixed array instead of
// a growing vector: a note is removed before it is appended again, so at most
// the 128 MIDI notes can be on it, and the audio thread never allocates.
struct NoteStack
{
    static constexpr int capacity = 128;

    int notes[capacity] {};
    int size = 0;

    bool empty() const noexcept { return size == 0; }
    void clear() noexcept { size = 0; }
    int newest() const noexcept { return notes[size - 1]; }

    void remove (int note) noexcept
    {
        int kept = 0;
        for (int i = 0; i < size; ++i)
            if (notes[i] != note)
                notes[kept++] = notes[i];
        size = kept;
    }

    void push (int note) noexcept
    {
        if (size < capacity)
            notes[size++] = note;
    }
};
}
