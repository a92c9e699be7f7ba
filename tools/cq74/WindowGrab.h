#pragma once

#include <juce_graphics/juce_graphics.h>

namespace cq74
{
// Keeps X protocol errors (a plug-in asking for an atom a bare X server does
// not know, say) from terminating the host.
void ignoreXErrors();

// What the X server shows where a mapped top-level window is: the window with
// the windows embedded in it (a plug-in's editor) and anything popped up over it.
juce::Image grabWindow (void* nativeWindowHandle);
}
