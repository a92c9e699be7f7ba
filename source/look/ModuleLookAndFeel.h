/*
 * Declares the LookAndFeel_V4 overrides behind the panel's look, with their bodies spread over
 * ModuleLookAndFeel.cpp, ComboBoxDrawing.cpp, KnobDrawing.cpp and ResizerDrawing.cpp. drawComboBox
 * and positionComboBoxText work as a pair: the label gets empty bounds, and drawComboBox paints
 * the box's text itself.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The front panel's machined knobs, red segment display, dark popup menus and metal resizer.
class ModuleLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ModuleLookAndFeel();
    ~ModuleLookAndFeel() override;

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle,
                           float rotaryEndAngle, juce::Slider&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    // Brightens the wedge on hover, and more while dragging.
    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;
};
