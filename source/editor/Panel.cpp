#include "CorvaneQuilletEditor.h"

void CorvaneQuilletEditor::Panel::paint (juce::Graphics& g)
{
    // The art is baked at twice the design resolution, so this draws it at half size.
    if (image != nullptr)
        g.drawImage (*image, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, false);
}
