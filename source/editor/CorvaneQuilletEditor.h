#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "look/MiniToggle.h"
#include "look/ModuleLookAndFeel.h"
#include "look/RedLed.h"
#include "look/StepButton.h"
#include "look/TransposeLeds.h"
#include "processor/CorvaneQuilletProcessor.h"

// The front panel. Everything is laid out once in a fixed 1490 x 840 design
// space on `panel`; resizing only scales the panel as one picture.
class CorvaneQuilletEditor final : public juce::AudioProcessorEditor,
                                   private juce::Timer
{
public:
    explicit CorvaneQuilletEditor (CorvaneQuilletProcessor&);
    ~CorvaneQuilletEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    struct Knob
    {
        juce::Slider slider;
        juce::String caption;
        juce::String minText;
        juce::String maxText;
        bool bipolar = false;
        bool compactEnds = false;
        juce::StringArray choices;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;
    };

    struct Toggle
    {
        std::unique_ptr<MiniToggle> control;
        juce::String caption;
        juce::StringArray labels;
    };

    struct Box
    {
        juce::Rectangle<int> bounds;
        juce::String title;
    };

    // Carries every control in design units and shows the baked faceplate.
    struct Panel : juce::Component
    {
        const juce::Image* image = nullptr;

        void paint (juce::Graphics&) override;

    private:
        const juce::Image& imageFor (float pixelsPerUnit);

        // `image` averaged down to the design size, made on first use.
        juce::Image halfSize;
    };

private:
    void setupKnob (Knob&, const char* parameterId,
                    const juce::String& caption, const juce::String& minText, const juce::String& maxText,
                    bool bipolar, juce::StringArray choices = {});
    void setupToggle (Toggle&, const char* parameterId, int positions,
                      const juce::String& caption, juce::StringArray labels);
    void setupControls();
    void setupProgramSelector();
    void showCurrentProgram();
    void layOutPanel();
    void bakeBackground();

    CorvaneQuilletProcessor& processorRef;
    ModuleLookAndFeel lnf;

    Knob freq1, range1, pw1, mod1, freq2, range2, pw2, mod2;
    Toggle src1, src2, sync;
    Knob cutoff, res, mode, vcfMod, mix1, mix2;
    Toggle bp, vcfSrc, track;
    Knob a1, d1, s1, a2, d2, s2, lfo, glide, tune, volume, drift;
    Toggle vca;
    Knob vibRate, vibAmt, dlyTime, dlyFb, dlyMix, revSize, revTone, revMix;
    Toggle legato, arp, arpOct, arpRate, arpMode;

    std::unique_ptr<TransposeLeds> transposeLeds;
    RedLed lfoLed;
    juce::ComboBox programBox;
    // The processor's program as the box last showed it. The timer follows
    // changes of this only: a choice in the box reaches the processor
    // asynchronously, and resetting the box before it arrives would undo it.
    int shownProgram = 0;
    StepButton prevProgram { false };
    StepButton nextProgram { true };

    std::vector<Box> boxes;
    std::vector<Knob*> knobs;
    std::vector<Toggle*> toggles;

    juce::Image background;
    Panel panel;
    std::unique_ptr<juce::ResizableCornerComponent> resizer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CorvaneQuilletEditor)
};
