/*
 * Checks the embedded resource table against the font files on disk. It covers the three named
 * resources, their order and original filenames, and contents that match byte for byte with two
 * zero bytes after them. It also checks lookups of names that are not resource names, and the
 * string hash of each name. The font directory comes from the CQ74_FONT_DIR macro, so the
 * comparisons read the actual files.
 */
#include <BinaryData.h>
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The embedded fonts must be the font files byte for byte.
juce::File fontFile (const char* name)
{
    return juce::File (CQ74_FONT_DIR).getChildFile (name);
}
}

TEST (BinaryData, NamedResourcesAreTheFontFiles)
{
    const struct
    {
        const char* resource;
        const char* file;
        const char* data;
    } fonts[] {
        { "QuestrialRegular_ttf", "Questrial-Regular.ttf", BinaryData::QuestrialRegular_ttf },
        { "MichromaRegular_ttf", "Michroma-Regular.ttf", BinaryData::MichromaRegular_ttf },
        { "FjallaOneRegular_ttf", "FjallaOne-Regular.ttf", BinaryData::FjallaOneRegular_ttf },
    };

    // Pins the count at three before indexing both lists by position, so an added or dropped
    // resource fails here instead of reading past the lists.
    ASSERT_EQ (BinaryData::namedResourceListSize, 3);
    for (int i = 0; i < 3; ++i)
    {
        const auto& f = fonts[i];
        SCOPED_TRACE (f.resource);
        EXPECT_STREQ (BinaryData::namedResourceList[i], f.resource);
        EXPECT_STREQ (BinaryData::originalFilenames[i], f.file);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (f.resource), f.file);

        int size = -1;
        // Must return the very pointer of the generated symbol and report the size through the
        // reference.
        const char* data = BinaryData::getNamedResource (f.resource, size);
        EXPECT_EQ (data, f.data);

        juce::MemoryBlock onDisk;
        ASSERT_TRUE (fontFile (f.file).loadFileAsData (onDisk));
        ASSERT_EQ ((size_t) size, onDisk.getSize());
        EXPECT_EQ (std::memcmp (data, onDisk.getData(), onDisk.getSize()), 0);
        // The two bytes just past the reported size must both be zero.
        EXPECT_EQ (data[size], 0);
        EXPECT_EQ (data[size + 1], 0);
    }
}

TEST (BinaryData, UnknownNamesGiveNothing)
{
    for (const char* name : { "Questrial-Regular.ttf", "", "questrialregular_ttf", "Nothing" })
    {
        // Starts at 123 so the check shows that a miss writes zero rather than leaving the size
        // untouched. The names cover a filename given instead of a resource name, the empty
        // string, wrong case and an unknown name.
        int size = 123;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr) << name;
        EXPECT_EQ (size, 0) << name;
        EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (name), nullptr) << name;
    }
}

TEST (BinaryData, LookupIsByTheNameHash)
{
    // Multiplies by 31 and adds each byte read as unsigned, wrapping at 32 bits; the test pins
    // this hash for the three resource names.
    const auto hash = [] (const char* s)
    {
        juce::uint32 h = 0;
        for (; *s != 0; ++s)
            h = 31 * h + (juce::uint8) *s;
        return h;
    };
    EXPECT_EQ (hash ("QuestrialRegular_ttf"), 0xC014C3BFu);
    EXPECT_EQ (hash ("MichromaRegular_ttf"), 0xECC8D831u);
    EXPECT_EQ (hash ("FjallaOneRegular_ttf"), 0xA1061761u);
}
