#pragma once

#include <juce_graphics/juce_graphics.h>

namespace cq74
{
// Keeps X protocol errors (a plug-in asking for an atom a bare X server does
// not know, say) from terminating the host.
void ignoreXErrors();

// The pixels of a mapped top-level window, read back from the X server, so
// that windows embedded in it (a plug-in's editor) are included.
juce::Image grabWindow (void* nativeWindowHandle);
}
