/*
 * Declares the arrow key: a direction fixed at construction, a pressed flag held between mouse
 * down and up, and an onClick callback the owner assigns.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A small arrow key that steps through the programs.
class StepButton : public juce::Component
{
public:
    explicit StepButton (bool pointsRight);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    std::function<void()> onClick;
    const bool pointsRight;
    bool pressed = false;
};
