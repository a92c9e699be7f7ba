/*
 * Fuzzes state restoration. A good state block is taken at program 42 and then mutated 20000 times
 * by a seeded generator. Each mutated block is fed to setStateInformation on a second processor
 * while a background thread keeps calling processBlock on that same processor. Every restore must
 * leave all parameter values finite. Blocks that the local restorable check rejects must also
 * leave the values and the current program exactly as they were. Audio output must stay finite
 * throughout, and the count of rejected blocks must fall in a band, which shows the mutations
 * yield both garbage and readable states.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace
{
// Keeps the audio thread busy while states are restored on this one.
struct AudioThread
{
    // Prepares the processor before the thread starts, so run never calls processBlock on an
    // unprepared processor; stop and finite are already initialised when the lambda begins.
    explicit AudioThread (CorvaneQuilletProcessor& p) : processor (p)
    {
        processor.prepareToPlay (48000.0, 256);
        thread = std::thread ([this] { run(); });
    }

    // stop must be set before join, or run's loop never ends and join blocks forever.
    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        int block = 0;
        while (! stop)
        {
            midi.clear();
            // Each block starts a note cycling through 24 semitones from 48 and releases the note
            // started 12 blocks earlier, since (block + 12) % 24 equals (block - 12) % 24; e.g.
            // block 13 starts 61 and releases 49, which block 1 started. Event positions vary
            // within the 256-sample block.
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block % 24, (juce::uint8) 100), block % 256);
            midi.addEvent (juce::MidiMessage::noteOff (1, 48 + (block + 12) % 24), (block * 7) % 256);
            processor.processBlock (buffer, midi);
            // One non-finite sample in any block clears finite for good; nothing sets it back to
            // true.
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    if (! std::isfinite (buffer.getSample (c, i)))
                        finite = false;
            ++block;
        }
    }

    CorvaneQuilletProcessor& processor;
    std::atomic<bool> stop { false };
    std::atomic<bool> finite { true };
    std::thread thread;
};

juce::MemoryBlock withHeader (const juce::MemoryBlock& text)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    // Same layout as the good block: a magic word, the text length, the text and a trailing zero
    // byte. Reading a good block's text from byte 8 up to its last byte would therefore read back
    // exactly this text.
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getSize());
    out.write (text.getData(), text.getSize());
    out.writeByte (0);
    return block;
}

juce::MemoryBlock mutate (const juce::MemoryBlock& good, const juce::String& goodText, juce::Random& random)
{
    auto block = good;
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    const auto size = (int) block.getSize();

    // Eight cases with equal odds: cases 0 to 2 damage the binary framing, 3 to 6 damage the XML
    // text, and the default yields short random bytes.
    switch (random.nextInt (8))
    {
        case 0: // bit flips anywhere, the header included
            for (int i = random.nextInt (8) + 1; --i >= 0;)
                bytes[random.nextInt (size)] ^= (juce::uint8) (1 << random.nextInt (8));
            return block;
        case 1: // truncation
            // Keeps a prefix of 0 to size - 1 bytes, so at least the trailing zero byte is always
            // lost.
            return { block.getData(), (size_t) random.nextInt (size) };
        case 2: // a wild length field
        {
            const auto length = random.nextInt();
            // Overwrites the length word at bytes 4 to 7 with any int, negatives included, and
            // leaves the text intact.
            std::memcpy (bytes + 4, &length, 4);
            return block;
        }
        case 3: // spliced text: a piece of the XML moved elsewhere
        {
            const auto from = random.nextInt (goodText.length()), to = random.nextInt (goodText.length());
            const auto piece = goodText.substring (from, from + random.nextInt (200));
            const auto spliced = goodText.substring (0, to) + piece + goodText.substring (to);
            juce::MemoryBlock result;
            // A splice that still parses is re-encoded with a proper header; one that does not is
            // returned as bare UTF-8 with no header.
            if (auto xml = juce::parseXML (spliced))
                juce::AudioProcessor::copyXmlToBinary (*xml, result);
            else
                result.append (spliced.toRawUTF8(), spliced.getNumBytesAsUTF8());
            return result;
        }
        case 4: // values replaced by junk
        {
            // Prefixes every value with a number and an 'e', e.g. value="0.5" becomes
            // value="-37e0.5"; if the result fails to parse, the good block is returned unchanged.
            auto text = goodText.replace ("value=\"", "value=\"" + juce::String (random.nextInt (2000) - 1000) + "e");
            if (auto xml = juce::parseXML (text))
                juce::AudioProcessor::copyXmlToBinary (*xml, block);
            return block;
        }
        case 5: // every value a number that is not finite
        {
            const char* const spellings[] { "nan", "-nan", "inf", "-inf", "Infinity", "1e999" };
            // The old value is pushed into a new was attribute, so value="0.5" becomes value="inf"
            // was="0.5" and the XML stays well-formed.
            const auto text = goodText.replace ("value=\"", "value=\"" + juce::String (spellings[random.nextInt (6)]) + "\" was=\"");
            return withHeader ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });
        }
        case 6: // elements nested around the depth the reader accepts, or far beyond it
        {
            // One time in five this picks 100 to 3099 levels and otherwise 0 to 63, so depths fall
            // on both sides of the 32-level limit that restorable applies.
            const int depth = random.nextInt (5) == 0 ? 100 + random.nextInt (3000) : random.nextInt (64);
            const auto at = goodText.indexOf ("<PARAM");
            const auto text = goodText.substring (0, at) + juce::String::repeatedString ("<x>", depth)
                            + juce::String::repeatedString ("</x>", depth) + goodText.substring (at);
            return withHeader ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });
        }
        default: // random bytes
        {
            // Length 0 to 63 bytes, with no header.
            juce::MemoryBlock noise ((size_t) random.nextInt (64));
            random.fillBitsRandomly (noise.getData(), noise.getSize());
            return noise;
        }
    }
}

int depthOf (const juce::XmlElement& e)
{
    // A leaf counts as 1, so a root whose child has one child of its own has depth 3.
    int deepest = 0;
    for (const auto* child : e.getChildIterator())
        deepest = std::max (deepest, depthOf (*child));
    return 1 + deepest;
}

// The reader refuses anything nested deeper than 32 levels before parsing it.
bool restorable (const juce::MemoryBlock& block)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    // Blocks that fail any of these conditions (readable framing and XML, a root tag matched
    // case-insensitively, depth at most 32) are the ones the test requires to leave the processor
    // untouched.
    return xml != nullptr && xml->getTagName().equalsIgnoreCase ("CorvaneQuillet74") && depthOf (*xml) <= 32;
}
}

TEST (StateFuzz, GarbageNeverCrashesAndInvalidBlocksChangeNothing)
{
    ProcessorFixture source;
    source.processor.setCurrentProgram (42);
    juce::MemoryBlock good;
    source.processor.getStateInformation (good);
    // Skips the 8-byte header and drops the trailing zero byte, leaving only the XML text.
    const auto goodText = juce::String::fromUTF8 (static_cast<const char*> (good.getData()) + 8, (int) good.getSize() - 9);

    ProcessorFixture target;
    // Declared after target, so it is destroyed first: the thread is joined while the processor it
    // refers to still exists.
    AudioThread audio (target.processor);
    // A fixed seed makes the 20000 mutations identical on every run, so the iteration number in a
    // failure message names a reproducible block.
    juce::Random random (74);
    int invalid = 0;

    for (int i = 0; i < 20000; ++i)
    {
        const auto block = mutate (good, goodText, random);
        // The snapshot is compared only when the block turns out to be one the local check
        // rejects.
        const auto before = target.values();
        const auto program = target.processor.getCurrentProgram();

        target.processor.setStateInformation (block.getData(), (int) block.getSize());

        for (const float value : target.values())
            ASSERT_TRUE (std::isfinite (value)) << "iteration " << i;

        // Blocks judged restorable may change the values freely; only finiteness is required of
        // them.
        if (! restorable (block))
        {
            ++invalid;
            ASSERT_EQ (target.values(), before) << "iteration " << i;
            ASSERT_EQ (target.processor.getCurrentProgram(), program) << "iteration " << i;
        }
    }

    EXPECT_TRUE (audio.finite);
    EXPECT_GT (invalid, 5000); // the mutations really do produce garbage
    EXPECT_LT (invalid, 19000); // and plenty of readable states too
}
