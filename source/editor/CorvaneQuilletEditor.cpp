/*
 * Builds the front panel. Controls are created and laid out in design units on one child
 * component, the faceplate art is baked once, and the window size is restored from a scale kept in
 * the processor's state tree. Each resize sets the panel's transform to the width ratio and writes
 * that ratio back to the state. A 33 ms timer refreshes the LFO lamp and follows program changes
 * made elsewhere. Construction order matters: the layout precedes the bake, which reads control
 * bounds, and the resizer comes last because resized stores the scale only once it exists.
 */
#include "CorvaneQuilletEditor.h"

namespace
{
constexpr int designWidth = 1490;
constexpr int designHeight = 840;
constexpr float defaultScale = 0.8f;
constexpr float smallestScale = 0.55f;
constexpr float largestScale = 1.5f;
// These are 0.55 and 1.5 times the design size: 1490 × 0.55 = 819.5, rounded to 820, and 840 ×
// 0.55 = 462; 1490 × 1.5 = 2235 and 840 × 1.5 = 1260.
constexpr int smallestWidth = 820, smallestHeight = 462;
constexpr int largestWidth = 2235, largestHeight = 1260;
// The lamp repaints only when its level moves by more than this.
constexpr float ledThreshold = 0.02f;
const juce::Identifier uiScaleProperty { "uiScale" };
}

CorvaneQuilletEditor::CorvaneQuilletEditor (CorvaneQuilletProcessor& p)
    : AudioProcessorEditor (p), processorRef (p)
{
    setLookAndFeel (&lnf);

    setupControls();

    transposeLeds = std::make_unique<TransposeLeds> (*processorRef.apvts.getParameter ("transpose"));
    panel.addAndMakeVisible (*transposeLeds);
    panel.addAndMakeVisible (lfoLed);

    setupProgramSelector();

    panel.image = &background;
    addAndMakeVisible (panel);
    panel.setBounds (0, 0, designWidth, designHeight);

    layOutPanel();
    bakeBackground();

    const auto scale = (float) processorRef.apvts.state.getProperty (uiScaleProperty, defaultScale);

    setResizable (true, false);
    setResizeLimits (smallestWidth, smallestHeight, largestWidth, largestHeight);
    getConstrainer()->setFixedAspectRatio ((double) designWidth / designHeight);

    resizer = std::make_unique<juce::ResizableCornerComponent> (this, getConstrainer());
    addAndMakeVisible (*resizer);

    // A stored scale outside 0.55 to 1.5 snaps to the nearest limit size; the default of 0.8 gives
    // 1192 × 672.
    const auto size = scale < smallestScale  ? juce::Point<int> (smallestWidth, smallestHeight)
                      : scale > largestScale ? juce::Point<int> (largestWidth, largestHeight)
                                             : juce::Point<int> (juce::roundToInt (designWidth * scale),
                                                                 juce::roundToInt (designHeight * scale));

    // The limits have already given the window the smallest size; setSize with
    // that same size would not call resized, leaving the resizer unplaced.
    if (getWidth() == size.x && getHeight() == size.y)
        resized();
    else
        setSize (size.x, size.y);

    startTimer (33);
}

CorvaneQuilletEditor::~CorvaneQuilletEditor()
{
    stopTimer();
    setLookAndFeel (nullptr);
}

void CorvaneQuilletEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1b1410));
}

void CorvaneQuilletEditor::resized()
{
    const auto scale = (float) getWidth() / designWidth;
    panel.setTransform (juce::AffineTransform::scale (scale));

    // The resizer is the last thing construction makes: sizes applied before
    // it exists are provisional and must not overwrite the stored scale.
    if (resizer == nullptr)
        return;

    // The corner grows with the scale and is clamped to 18–30 units. At 0.8 it is 30; at 0.55 it
    // is 30 × 0.55 / 0.8 ≈ 20.6, rounded to 21.
    const auto side = juce::jlimit (18, 30, juce::roundToInt (30.0f * scale / defaultScale));
    resizer->setBounds (getWidth() - side, getHeight() - side, side, side);
    processorRef.apvts.state.setProperty (uiScaleProperty, (double) scale, nullptr);
}

void CorvaneQuilletEditor::timerCallback()
{
    // Negative LFO levels show as an unlit lamp.
    const auto level = std::max (processorRef.getLfoLevel(), 0.0f);
    if (std::abs (level - lfoLed.level) > ledThreshold)
    {
        lfoLed.level = level;
        lfoLed.repaint();
    }

    // Only changes made outside the box are picked up here, since the box updates shownProgram
    // itself.
    if (processorRef.getCurrentProgram() != shownProgram)
        showCurrentProgram();
}
