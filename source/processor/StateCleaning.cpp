/*
 * Guards the restore path before and after JUCE parses a host block. xmlText reads the binary XML
 * header and text the way the loader does. nestsTooDeeply scans that text with a running depth
 * counter and never builds a tree. replaceNonFiniteNumbers fixes the parsed tree's number
 * properties in place.
 */
#include "StateCleaning.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace StateCleaning
{
namespace
{
// The header word a copyXmlToBinary block starts with.
constexpr std::uint32_t binaryXmlMagic = 0x21324356;

// Assembling byte by byte gives the same result on any machine byte order and needs no aligned
// pointer.
std::uint32_t littleEndian32 (const unsigned char* p)
{
    return (std::uint32_t) p[0] | ((std::uint32_t) p[1] << 8) | ((std::uint32_t) p[2] << 16) | ((std::uint32_t) p[3] << 24);
}

// The XML text inside the block, decoded the way getXmlFromBinary does; the
// parser stops at a zero byte, and so does the scan.
std::string_view xmlText (const void* data, int sizeInBytes)
{
    // The first 8 bytes are the header, so a block needs more than that to hold any text.
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const unsigned char*> (data);
    if (littleEndian32 (bytes) != binaryXmlMagic)
        return {};

    // The stored length is read as signed, so a length of zero or a negative one yields no text
    // and the block counts as not too deep.
    const auto length = (std::int32_t) littleEndian32 (bytes + 4);
    if (length <= 0)
        return {};

    const auto* text = reinterpret_cast<const char*> (bytes + 8);
    // The scan never passes the bytes actually given. For example, a 20-byte block claiming length
    // 100 exposes 12 bytes.
    const auto available = (size_t) std::min (sizeInBytes - 8, length);
    const auto* end = static_cast<const char*> (std::memchr (text, 0, available));
    return { text, end != nullptr ? (size_t) (end - text) : available };
}

size_t skipPast (std::string_view text, size_t from, std::string_view terminator)
{
    const auto at = text.find (terminator, from);
    // An unterminated construct consumes the rest of the text and ends the scan.
    return at == std::string_view::npos ? text.size() : at + terminator.size();
}
}

bool nestsTooDeeply (const void* data, int sizeInBytes)
{
    const auto text = xmlText (data, sizeInBytes);
    int depth = 0;

    // Each branch moves i past the construct it recognised; the loop then jumps to the next '<'.
    for (size_t i = text.find ('<'); i < text.size(); i = text.find ('<', i))
    {
        const auto rest = text.substr (i);
        // Comments, CDATA and declarations are skipped whole, so a '<' inside them never counts as
        // a tag.
        if (rest.substr (0, 4) == "<!--")
            i = skipPast (text, i + 4, "-->");
        else if (rest.substr (0, 9) == "<![CDATA[")
            i = skipPast (text, i + 9, "]]>");
        else if (rest.substr (0, 2) == "<?" || rest.substr (0, 2) == "<!")
            i = skipPast (text, i + 2, ">");
        else if (rest.substr (0, 2) == "</")
        {
            // Stray closing tags can push depth below zero; only exceeding maxDepth matters.
            --depth;
            i = skipPast (text, i + 2, ">");
        }
        else
        {
            // The check happens as a tag opens, so the first element past the limit ends the scan
            // at once.
            if (++depth > maxDepth)
                return true;

            // The start tag ends at the first '>' outside quoted attribute values.
            char quote = 0;
            size_t j = i + 1;
            for (; j < text.size(); ++j)
            {
                const char c = text[j];
                if (quote != 0)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                    break;
            }
            // A self-closing tag adds no lasting level. Since j starts at i + 1, text[j - 1] stays
            // inside the text.
            if (j < text.size() && text[j - 1] == '/')
                --depth;
            // When no '>' was found, j equals the text size and the loop ends.
            i = j;
        }
    }
    return false;
}

void replaceNonFiniteNumbers (juce::ValueTree& state)
{
    static const juce::Identifier value { "value" }, uiScale { "uiScale" };

    // uiScale is only looked for on the root.
    if (state.hasProperty (uiScale) && ! std::isfinite ((double) state.getProperty (uiScale)))
        state.removeProperty (uiScale, nullptr);

    // Only direct children are checked, which is where parameter values sit.
    for (auto child : state)
    {
        if (! child.hasProperty (value))
            continue;

        const auto number = (double) child.getProperty (value);
        if (! std::isfinite (number))
            child.setProperty (value, 0.0, nullptr);
        else if (std::abs (number) > std::numeric_limits<float>::max()) // parameters read values as floats
            child.setProperty (value, std::copysign ((double) std::numeric_limits<float>::max(), number), nullptr);
    }
}
}
