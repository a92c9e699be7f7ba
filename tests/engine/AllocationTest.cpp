// The audio thread never allocates: processBlock over a busy MIDI stream in
// every voice mode and arpeggiator mode, counted by replacing the global
// operator new and delete for this test binary. They count only while
// `counting` is set, around processBlock, and only on the thread that set it
// (JUCE's own background threads may allocate meanwhile); everything else
// allocates as usual.
#include "EngineAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
thread_local bool counting = false;
std::atomic<int> allocations { 0 };
std::atomic<int> deallocations { 0 };

void* allocate (std::size_t size)
{
    if (counting)
        allocations.fetch_add (1, std::memory_order_relaxed);
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (counting)
        allocations.fetch_add (1, std::memory_order_relaxed);
    const auto a = (std::size_t) alignment;
    if (void* p = std::aligned_alloc (a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}

void release (void* p) noexcept
{
    if (p != nullptr && counting)
        deallocations.fetch_add (1, std::memory_order_relaxed);
    std::free (p);
}
}

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void operator delete (void* p) noexcept { release (p); }
void operator delete[] (void* p) noexcept { release (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete (void* p, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { release (p); }
#if defined(__cpp_sized_deallocation) // clang leaves sized deallocation off unless asked
void operator delete (void* p, std::size_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t) noexcept { release (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { release (p); }
#endif

namespace
{
struct Counting
{
    Counting() { counting = true; }
    ~Counting() { counting = false; }
};

// A busy stream for one block: notes on and off (including all 128 keys held
// at once), pitch bends, the mod wheel and, now and then, all notes off.
void fillBlock (juce::MidiBuffer& midi, juce::Random& random, int blockSize, int block)
{
    midi.clear();
    for (int e = 0; e < 24; ++e)
    {
        const int pos = random.nextInt (blockSize);
        const int note = random.nextInt (128);
        switch (random.nextInt (6))
        {
            case 0: case 1: midi.addEvent (juce::MidiMessage::noteOn (1 + random.nextInt (16), note, (juce::uint8) (1 + random.nextInt (127))), pos); break;
            case 2: midi.addEvent (juce::MidiMessage::noteOff (1, note), pos); break;
            case 3: midi.addEvent (juce::MidiMessage::pitchWheel (1, random.nextInt (16384)), pos); break;
            case 4: midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, random.nextInt (128)), pos); break;
            default: midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 0), pos); break;
        }
    }
    if (block % 7 == 3)
        for (int note = 0; note < 128; ++note)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 90), blockSize / 2);
    if (block % 11 == 10)
        midi.addEvent (juce::MidiMessage::allNotesOff (1), blockSize - 1);
    if (block % 13 == 12)
        midi.addEvent (juce::MidiMessage::allSoundOff (1), 0);
}
}

TEST (Allocation, CountingWorks)
{
    allocations = 0;
    {
        Counting c;
        std::vector<int> v (10);
        v.push_back (1);
    }
    EXPECT_GE (allocations.load(), 1);
}

TEST (Allocation, NoneInProcessBlock)
{
    CorvaneQuilletProcessor p;
    setParameter (p, "dlyMix", 0.5f);
    setParameter (p, "revMix", 0.5f);
    setParameter (p, "arpRate", 5.0f);
    setParameter (p, "arpOct", 3.0f);
    p.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    juce::Random random (74);
    int block = 0;

    for (int voiceMode : { 0, 1, 2, 0, 2, 1 })
    {
        for (int arp : { 0, 1, 2, 1, 0, 2, 0 })
        {
            for (int order : { 0, 1, 2, 3 })
            {
                // Parameter changes come from another thread in real life; they are not counted.
                setParameter (p, "legato", (float) voiceMode);
                setParameter (p, "arp", (float) arp);
                setParameter (p, "arpMode", (float) order);
                setParameter (p, "vca", (float) (block % 2));

                for (int i = 0; i < 4; ++i, ++block)
                {
                    fillBlock (midi, random, 512, block);
                    allocations = 0;
                    deallocations = 0;
                    {
                        Counting c;
                        if (i == 3) // the host's bypass still takes the keys
                            p.processBlockBypassed (buffer, midi);
                        else
                            p.processBlock (buffer, midi);
                    }
                    ASSERT_EQ (allocations.load(), 0) << "block " << block << ", mode " << voiceMode << ", arp " << arp;
                    ASSERT_EQ (deallocations.load(), 0) << "block " << block;
                }
            }
        }
    }

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (c, i)));
}
