/*
 * Checks how the processor saves and restores its state. A saved block is a magic number, a
 * little-endian length, the UTF-8 XML text and a closing zero byte. The XML is a root holding the
 * program number and one PARAM child per parameter. Helpers build blocks three ways: save from the
 * processor, blockOf from XML text through copyXmlToBinary, and rawBlock with a correct header
 * around arbitrary text, so broken XML can reach setStateInformation. Tests compare values()
 * snapshots and listener counts to show which blocks change nothing.
 */
#include "ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
// If the text does not parse, the returned block stays empty.
juce::MemoryBlock blockOf (const juce::String& xmlText)
{
    juce::MemoryBlock block;
    if (auto xml = juce::parseXML (xmlText))
        juce::AudioProcessor::copyXmlToBinary (*xml, block);
    return block;
}

// A block with a correct header around any text.
juce::MemoryBlock rawBlock (const juce::String& text)
{
    juce::MemoryBlock block;
    {
        juce::MemoryOutputStream out (block, false);
        // The same magic number that FreshStateBlockLayout reads back. The stream writes ints
        // little-endian, the order the tests read with littleEndianInt.
        out.writeInt (0x21324356);
        // The length counts only the text bytes, not the closing zero written after them.
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
    }
    return block;
}

juce::String xmlTextOf (const juce::MemoryBlock& block)
{
    // Skips the 8 header bytes and drops the closing zero, so the text is 9 bytes shorter than the
    // block.
    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
}

struct SavedState : ProcessorFixture, testing::Test
{
    juce::MemoryBlock save()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    void restore (const juce::MemoryBlock& block) { processor.setStateInformation (block.getData(), (int) block.getSize()); }

    void restore (const juce::String& xmlText) { restore (blockOf (xmlText)); }

    // Moves every parameter and the program away from their defaults.
    void changeEverything()
    {
        // The program comes first and the three parameters go on top of it. The state then differs
        // from defaults both in program number and in values the program does not set, and later
        // checks expect program 17 to remain current.
        processor.setCurrentProgram (17);
        set ("cutoff", 0.123f);
        set ("tune", -0.5f);
        set ("legato", 2.0f);
    }
};

// The root may carry attributes; only the text before the first space closes the tag. So
// "SomethingElse program=\"3\"" closes as "</SomethingElse>".
juce::String withParams (const juce::String& root, const juce::String& children)
{
    return "<" + root + ">" + children + "</" + juce::String (root).upToFirstOccurrenceOf (" ", false, false) + ">";
}
}

TEST_F (SavedState, FreshStateBlockLayout)
{
    const auto block = save();
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    // The length field counts the bytes between the 8-byte header and the closing zero.
    EXPECT_EQ ((size_t) juce::ByteOrder::littleEndianInt (bytes + 4), block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = xmlTextOf (block);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <CorvaneQuillet74 program=\"0\">")) << text;
    // The XML is saved on a single line.
    EXPECT_FALSE (text.containsChar ('\n'));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumChildElements(), 46);

    juce::StringArray ids;
    for (auto* child : xml->getChildWithTagNameIterator ("PARAM"))
    {
        ids.add (child->getStringAttribute ("id"));
        const auto* parameter = processor.apvts.getParameter (ids.strings.getLast());
        ASSERT_NE (parameter, nullptr);
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"),
                         parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }

    auto sorted = ids;
    sorted.sort (false); // plain character order: capitals first
    EXPECT_EQ (ids, sorted);
    EXPECT_LT (ids.indexOf ("arpMode"), ids.indexOf ("arpOct"));
}

TEST_F (SavedState, RoundTripIntoAFreshInstance)
{
    changeEverything();
    set ("arpOct", 3.0f);
    set ("bp", 1.0f);
    const auto block = save();

    ProcessorFixture other;
    // Captured before restoring, so the number of values that differ from a fresh instance can be
    // counted for the notification check.
    const auto defaults = other.values();
    other.processor.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (other.values(), values());
    EXPECT_EQ (other.processor.getCurrentProgram(), 17);

    // Replacing the tree announces each value that changed; then every value is announced once more.
    int changed = 0;
    for (size_t i = 0; i < defaults.size(); ++i)
        changed += juce::exactlyEqual (defaults[i], values()[i]) ? 0 : 1;
    EXPECT_EQ (other.parameterChanges, changed + 46);
}

TEST_F (SavedState, UnreadableBlocksChangeNothing)
{
    changeEverything();
    const auto good = save();
    const auto before = values();

    auto withLength = [&] (int length)
    {
        auto b = good;
        // Written little-endian, the header's byte order, whatever the host's byte order.
        const auto le = juce::ByteOrder::swapIfBigEndian ((juce::uint32) length);
        std::memcpy (static_cast<char*> (b.getData()) + 4, &le, 4);
        return b;
    };
    auto truncated = [&] (size_t size) { return juce::MemoryBlock (good.getData(), size); };
    auto wrongMagic = good;
    // Flipping one bit of the first byte breaks the magic number.
    static_cast<char*> (wrongMagic.getData())[0] ^= 0x40;

    const struct
    {
        const char* what;
        juce::MemoryBlock block;
    } cases[] {
        { "empty", {} },
        { "four bytes", truncated (4) },
        { "eight bytes", truncated (8) },
        { "wrong magic", wrongMagic },
        { "length zero", withLength (0) },
        { "negative length", withLength (-5) },
        { "cut in the middle", truncated (good.getSize() / 2) },
        { "malformed xml", rawBlock ("<CorvaneQuillet74><PARAM id=\"cutoff\" value=\"0.2\"></CorvaneQuillet74>") },
        { "not xml", rawBlock ("hello") },
        { "foreign root", blockOf (withParams ("SomethingElse program=\"3\"", "<PARAM id=\"cutoff\" value=\"0.2\"/>")) },
        { "root with a longer name", blockOf (withParams ("CorvaneQuillet745", "<PARAM id=\"cutoff\" value=\"0.2\"/>")) },
    };

    // Every case starts from the same state, because none of them may change anything.
    for (const auto& c : cases)
    {
        resetCounts();
        restore (c.block);
        EXPECT_EQ (values(), before) << c.what;
        EXPECT_EQ (processor.getCurrentProgram(), 17) << c.what;
        EXPECT_EQ (parameterChanges, 0) << c.what;
    }

    // A null pointer with size zero is ignored as well.
    processor.setStateInformation (nullptr, 0);
    EXPECT_EQ (values(), before);
}

TEST_F (SavedState, LengthBeyondTheDataDecodesWhatIsThere)
{
    set ("cutoff", 0.3f);
    auto block = save();
    // The length field claims four times the block's size. The restore still decodes the XML that
    // is present and picks up cutoff 0.3.
    const auto le = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (block.getSize() * 4));
    std::memcpy (static_cast<char*> (block.getData()) + 4, &le, 4);

    ProcessorFixture other;
    other.processor.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_FLOAT_EQ (other.value ("cutoff"), 0.3f);
}

TEST_F (SavedState, SingleParameterStateSetsTheRestToDefaults)
{
    changeEverything();
    // The root has one child and no program attribute. Every absent parameter returns to its
    // default, and the program becomes 0.
    restore (withParams ("CorvaneQuillet74", "<PARAM id=\"cutoff\" value=\"0.2\"/>"));

    EXPECT_FLOAT_EQ (value ("cutoff"), 0.2f);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    for (const auto* id : ParameterIds::all)
    {
        if (juce::String (id) == "cutoff")
            continue;
        auto* p = processor.apvts.getParameter (id);
        EXPECT_FLOAT_EQ (value (id), p->convertFrom0to1 (p->getDefaultValue())) << id;
    }

    // The missing parameters come back as children on the next save.
    const auto xml = juce::parseXML (xmlTextOf (save()));
    EXPECT_EQ (xml->getNumChildElements(), 46);
}

TEST_F (SavedState, ValuesAreClampedAndSnapped)
{
    const struct
    {
        const char* id;
        const char* stored;
        float expected;
    } cases[] {
        { "legato", "7", 2.0f },
        { "legato", "-3", 0.0f },
        { "range1", "1.4", 1.0f },
        { "range1", "1.6", 2.0f },
        { "cutoff", "12", 1.0f },
        { "pw1", "0", 0.1f },
        { "tune", "abc", 0.0f },
        { "a1", "abc", 0.001f },
        { "sync", "0.7", 1.0f },
        { "cutoff", "nan", 0.0f },
        { "dlyTime", "inf", 0.02f },
        { "legato", "-inf", 0.0f },
        { "sync", "nan", 0.0f },
        { "freq1", "1e39", 7.0f },
    };

    for (const auto& c : cases)
    {
        restore (withParams ("CorvaneQuillet74", juce::String ("<PARAM id=\"") + c.id + "\" value=\"" + c.stored + "\"/>"));
        EXPECT_FLOAT_EQ (value (c.id), c.expected) << c.id << " = " << c.stored;
    }
}

TEST_F (SavedState, RootTagIgnoresCaseAndProgramIsKeptAsRead)
{
    // A lowercase root is accepted. Program 200 is kept as read, though only 0..79 exist.
    restore (withParams ("corvanequillet74 program=\"200\"", "<PARAM id=\"cutoff\" value=\"0.25\"/>"));
    EXPECT_FLOAT_EQ (value ("cutoff"), 0.25f);
    EXPECT_EQ (processor.getCurrentProgram(), 200);

    // Selecting 200 is ignored like any out-of-range program, so neither the number nor cutoff
    // changes.
    processor.setCurrentProgram (200);
    EXPECT_EQ (processor.getCurrentProgram(), 200);
    EXPECT_FLOAT_EQ (value ("cutoff"), 0.25f);

    // A program attribute that is not a number reads as 0.
    restore (withParams ("CorvaneQuillet74 program=\"x\"", ""));
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST_F (SavedState, UnknownParametersAreKeptAndWrittenBack)
{
    // Extra root attributes and PARAM children with unknown IDs stay in the state.
    restore (withParams ("CorvaneQuillet74 program=\"4\" uiScale=\"1.25\"",
                         "<PARAM id=\"future\" value=\"3\"/><PARAM id=\"res\" value=\"0.9\"/>"));
    EXPECT_FLOAT_EQ (value ("res"), 0.9f);

    const auto xml = juce::parseXML (xmlTextOf (save()));
    ASSERT_NE (xml, nullptr);
    // The 46 parameters plus the unknown "future" child.
    EXPECT_EQ (xml->getNumChildElements(), 47);
    EXPECT_NE (xml->getChildByAttribute ("id", "future"), nullptr);
    EXPECT_EQ (xml->getDoubleAttribute ("uiScale"), 1.25);
    EXPECT_EQ (xml->getIntAttribute ("program"), 4);
}
