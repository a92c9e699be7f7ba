#pragma once

#include <juce_core/juce_core.h>

// Any text in the saved state's block format (magic number, length, text, a
// zero byte), as a damaged or hand-made project file could hold it.
inline juce::MemoryBlock stateBlockAround (const juce::String& text)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getNumBytesAsUTF8());
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return block;
}
