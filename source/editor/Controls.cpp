// Every front-panel control and the parameter it is bound to.
#include "CorvaneQuilletEditor.h"

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;
}

// Stores the legend data that bakeBackground draws, configures and binds the slider, and registers
// the knob in `knobs`; the bake only sees knobs registered here.
void CorvaneQuilletEditor::setupKnob (Knob& knob, const char* parameterId,
                                      const juce::String& caption, const juce::String& minText, const juce::String& maxText,
                                      bool bipolar, juce::StringArray choices)
{
    knob.caption = caption;
    knob.minText = minText;
    knob.maxText = maxText;
    knob.bipolar = bipolar;
    knob.choices = std::move (choices);

    auto& slider = knob.slider;
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);

    if (! knob.choices.isEmpty())
    {
        // Up to four positions fit on a narrower arc with room for their names.
        const auto halfArc = knob.choices.size() <= 4 ? 1.6 : 2.36;
        // The arc is centred on straight up. A full turn is added so both angles stay positive, as
        // JUCE's slider expects. A half-arc of 1.6 radians is about 92°; 2.36 radians is about
        // 135°.
        slider.setRotaryParameters ((float) (twoPi - halfArc), (float) (twoPi + halfArc), true);
        // A lower number means fewer pixels of drag for the full range: 120 here against 240 for
        // continuous knobs, so stepped knobs move twice as fast.
        slider.setMouseDragSensitivity (120);
    }
    else
    {
        slider.setRotaryParameters ((float) (twoPi - 2.36), (float) (twoPi + 2.36), true);
        // The bubble lives on the panel so that it scales with the window.
        slider.setPopupDisplayEnabled (true, true, &panel, 2000);
        slider.setMouseDragSensitivity (240);
    }

    // The attachment takes over the slider's range and value from the parameter.
    knob.sliderAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
        processorRef.apvts, parameterId, slider);

    // After the attachment, which would otherwise make every knob return to
    // its default: only knobs with a centre return, and they return to 0.
    slider.setDoubleClickReturnValue (bipolar, 0.0);

    panel.addAndMakeVisible (slider);
    knobs.push_back (&knob);
}

void CorvaneQuilletEditor::setupToggle (Toggle& toggle, const char* parameterId, int positions,
                                        const juce::String& caption, juce::StringArray labels)
{
    // The position count goes to the switch itself and is also read back by drawToggleLegends to
    // slot the labels.
    toggle.control = std::make_unique<MiniToggle> (*processorRef.apvts.getParameter (parameterId), positions);
    toggle.caption = caption;
    toggle.labels = std::move (labels);

    panel.addAndMakeVisible (*toggle.control);
    toggles.push_back (&toggle);
}

void CorvaneQuilletEditor::setupControls()
{
    setupKnob (freq1, "freq1", "FREQUENCY", "-5TH", "+5TH", true);
    // Empty end texts make endText draw nothing; the choices label each detent instead.
    setupKnob (range1, "range1", "RANGE", {}, {}, false, { "32'", "16'", "8'", "4'" });
    setupKnob (pw1, "pw1", "PULSE WIDTH", "10%", "90%", false);
    setupKnob (mod1, "mod1", "MODULATION", "FQ", "PW", true);
    setupToggle (src1, "src1", 2, "MOD SOURCE", { "ENV 1", "LFO" });

    setupKnob (freq2, "freq2", "FREQUENCY", "-5TH", "+5TH", true);
    setupKnob (range2, "range2", "RANGE", {}, {}, false, { "32'", "16'", "8'", "4'" });
    setupKnob (pw2, "pw2", "PULSE WIDTH", "10%", "90%", false);
    setupKnob (mod2, "mod2", "MODULATION", "FQ", "PW", true);
    setupToggle (src2, "src2", 2, "MOD SOURCE", { "ENV 2", "LFO" });
    setupToggle (sync, "sync", 2, "SYNC", { "OFF", "ON" });

    setupKnob (cutoff, "cutoff", "FREQUENCY", "LOW", "HIGH", false);
    setupKnob (res, "res", "RESONANCE", "0", "10", false);
    setupKnob (mode, "mode", "MODE", "LP", "HP", true);
    setupKnob (vcfMod, "vcfMod", "MODULATION", "-", "+", true);
    setupToggle (bp, "bp", 2, "BAND PASS", { "OFF", "BP" });
    setupToggle (vcfSrc, "vcfSrc", 2, "MOD SOURCE", { "ENV 2", "LFO" });
    setupToggle (track, "track", 3, "KEY TRACK", { "OFF", "1/2", "FULL" });
    setupKnob (mix1, "mix1", "VCO 1", "SAW", "PUL", true);
    setupKnob (mix2, "mix2", "VCO 2", "SAW", "PUL", true);

    // The envelope knobs have no end texts and show only the tick scale.
    setupKnob (a1, "a1", "ATTACK", {}, {}, false);
    setupKnob (d1, "d1", "DECAY", {}, {}, false);
    setupKnob (s1, "s1", "SUSTAIN", {}, {}, false);
    setupKnob (a2, "a2", "ATTACK", {}, {}, false);
    setupKnob (d2, "d2", "DECAY", {}, {}, false);
    setupKnob (s2, "s2", "SUSTAIN", {}, {}, false);

    setupKnob (lfo, "lfo", "RATE", "SLOW", "FAST", false);
    setupKnob (glide, "glide", "GLIDE", "0", "10", false);
    setupKnob (tune, "tune", "TUNE", "-", "+", true);
    setupKnob (volume, "volume", "VOLUME", "0", "10", false);
    setupKnob (drift, "drift", "DRIFT", "CLEAN", "MAX", false);
    setupToggle (vca, "vca", 2, "VCA", { "ENV 1", "ON" });
    setupKnob (vibRate, "vibRate", "VIB RATE", {}, {}, false);
    setupKnob (vibAmt, "vibAmt", "VIB DEPTH", {}, {}, false);

    // Toggle positions must match the label counts: for example, arpRate has 6 positions and 6
    // labels.
    setupToggle (arp, "arp", 3, "STATE", { "OFF", "ON", "HOLD" });
    setupToggle (arpOct, "arpOct", 4, "OCTAVES", { "1", "2", "3", "4" });
    setupToggle (arpRate, "arpRate", 6, "RATE", { "1/4", "1/8", "1/8T", "1/16", "1/16T", "1/32" });
    setupToggle (arpMode, "arpMode", 4, "MODE", { "UP", "DN", "U/D", "RND" });
    setupToggle (legato, "legato", 3, "VOICES", { "MONO", "LEGATO", "POLY" });

    setupKnob (dlyTime, "dlyTime", "TIME", {}, {}, false);
    setupKnob (dlyFb, "dlyFb", "REPEATS", {}, {}, false);
    setupKnob (dlyMix, "dlyMix", "MIX", {}, {}, false);
    setupKnob (revSize, "revSize", "SIZE", {}, {}, false);
    setupKnob (revTone, "revTone", "TONE", {}, {}, false);
    setupKnob (revMix, "revMix", "MIX", {}, {}, false);
}

void CorvaneQuilletEditor::setupProgramSelector()
{
    // Item ids are the index plus one because a ComboBox id of 0 means no selection. Program 0
    // named "Brass" becomes item 1, "01 BRASS".
    for (int i = 0; i < processorRef.getNumPrograms(); ++i)
        programBox.addItem (juce::String (i + 1).paddedLeft ('0', 2) + " " + processorRef.getProgramName (i).toUpperCase(),
                            i + 1);

    showCurrentProgram();

    // An empty selection gives index -1, which the processor ignores.
    programBox.onChange = [this]
    {
        processorRef.setCurrentProgram (programBox.getSelectedId() - 1);
        showCurrentProgram();
    };
    panel.addAndMakeVisible (programBox);

    const auto step = [this] (int offset)
    {
        // 64 bits: a restored project may hold any int as its program.
        const juce::int64 count = processorRef.getNumPrograms();
        // Adding count before the modulo keeps negative steps in range. With 10 programs at
        // program 0, a step of -1 gives (0 + 10 - 1) % 10 = 9.
        processorRef.setCurrentProgram ((int) ((processorRef.getCurrentProgram() + count + offset) % count));
        showCurrentProgram();
    };
    prevProgram.onClick = [step] { step (-1); };
    nextProgram.onClick = [step] { step (1); };
    panel.addAndMakeVisible (prevProgram);
    panel.addAndMakeVisible (nextProgram);
}

void CorvaneQuilletEditor::showCurrentProgram()
{
    shownProgram = processorRef.getCurrentProgram();
    // dontSendNotification keeps onChange from firing and calling setCurrentProgram again.
    programBox.setSelectedId (shownProgram + 1, juce::dontSendNotification);
    programBox.repaint();
}
