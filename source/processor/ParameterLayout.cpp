/*
 * Builds the instrument's 46 host parameters for the value tree state. Small helpers wrap JUCE's
 * float, choice and bool parameter types. Each parameter gets a versioned ID, and each float gets
 * display text from ValueTexts. The parameters are added in exactly the order of
 * ParameterIds::all. String IDs must match those names, because programs and the saved state find
 * parameters by ID.
 */
#include "CorvaneQuilletProcessor.h"
#include "ValueTexts.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using Attributes = juce::AudioParameterFloatAttributes;

// Every parameter carries the same ParameterIds::versionHint, so all IDs share one version number.
juce::ParameterID id (const juce::String& name)
{
    return { name, ParameterIds::versionHint };
}

// The lambda captures the plain function pointer and ignores the maximum-length argument, so the
// text is never shortened by this function.
Attributes textAs (juce::String (*format) (float))
{
    return Attributes().withStringFromValueFunction ([format] (float v, int) { return format (v); });
}

// Interval 0 makes the range continuous. A skew below 1 gives more travel to low values. For the
// time range (0.001 to 10, skew 0.3), half travel gives 0.001 + 9.999 × 0.5^(1/0.3), about 0.99 s.
juce::NormalisableRange<float> range (float min, float max, float skew = 1.0f)
{
    return { min, max, 0.0f, skew };
}

void addFloat (Layout& layout, const juce::String& paramId, const juce::String& name,
               juce::NormalisableRange<float> r, float defaultValue, const Attributes& attributes)
{
    // The attributes carry only the text function or a label; the range and default are passed
    // separately.
    layout.add (std::make_unique<juce::AudioParameterFloat> (id (paramId), name, r, defaultValue, attributes));
}

void addChoice (Layout& layout, const juce::String& paramId, const juce::String& name,
                const juce::StringArray& choices, int defaultIndex)
{
    // defaultIndex counts from 0 into choices.
    layout.add (std::make_unique<juce::AudioParameterChoice> (id (paramId), name, choices, defaultIndex));
}

void addBool (Layout& layout, const juce::String& paramId, const juce::String& name)
{
    // Every switch starts off.
    layout.add (std::make_unique<juce::AudioParameterBool> (id (paramId), name, false));
}
}

juce::AudioProcessorValueTreeState::ParameterLayout CorvaneQuilletProcessor::createLayout()
{
    // Shared attribute objects, reused by many parameters below.
    const auto percentText = textAs (ValueTexts::percent);
    const auto signedPercentText = textAs (ValueTexts::signedPercent);
    const auto timeText = textAs (ValueTexts::time);
    const auto semitoneText = textAs (ValueTexts::semitone);
    // One range for all four envelope times and their skew, so ENV 1 and ENV 2 controls behave
    // alike.
    const auto timeRange = range (0.001f, 10.0f, 0.3f);

    Layout layout;

    // Both oscillators get the same five parameters. Their IDs end in the oscillator number,
    // giving "range1" to "pw2" as ParameterIds expects.
    for (int n = 1; n <= 2; ++n)
    {
        const auto prefix = "VCO " + juce::String (n) + " ";
        const auto suffix = juce::String (n);
        // Default index 2 selects "8'".
        addChoice (layout, "range" + suffix, prefix + "Range", { "32'", "16'", "8'", "4'" }, 2);
        addFloat (layout, "freq" + suffix, prefix + "Frequency", range (-7.0f, 7.0f), 0.0f, semitoneText);
        addFloat (layout, "mod" + suffix, prefix + "Modulation", range (-1.0f, 1.0f), 0.0f, signedPercentText);
        // The envelope choice names its own oscillator's envelope, so VCO 2 offers "ENV 2".
        addChoice (layout, "src" + suffix, prefix + "Mod Source", { "ENV " + suffix, "LFO" }, 0);
        addFloat (layout, "pw" + suffix, prefix + "Pulse Width", range (0.1f, 0.9f), 0.5f, percentText);
    }

    addBool (layout, "sync", "VCO 2 Sync");
    addFloat (layout, "mix1", "VCF Input VCO 1", range (-1.0f, 1.0f), -0.8f, signedPercentText);
    addFloat (layout, "mix2", "VCF Input VCO 2", range (-1.0f, 1.0f), 0.0f, signedPercentText);
    // Stored as 0 to 1; ValueTexts::cutoff turns it into a frequency only for display.
    addFloat (layout, "cutoff", "VCF Frequency", range (0.0f, 1.0f), 0.6f, textAs (ValueTexts::cutoff));
    addFloat (layout, "res", "VCF Resonance", range (0.0f, 1.0f), 0.2f, percentText);
    addFloat (layout, "mode", "VCF Mode", range (0.0f, 1.0f), 0.0f, textAs (ValueTexts::filterMode));
    addBool (layout, "bp", "VCF Band Pass");
    addFloat (layout, "vcfMod", "VCF Modulation", range (-1.0f, 1.0f), 0.3f, signedPercentText);
    addChoice (layout, "vcfSrc", "VCF Mod Source", { "ENV 2", "LFO" }, 0);
    addChoice (layout, "track", "VCF Key Track", { "Off", "Half", "Full" }, 1);

    for (int n = 1; n <= 2; ++n)
    {
        const auto prefix = "ENV " + juce::String (n) + " ";
        const auto suffix = juce::String (n);
        addFloat (layout, "a" + suffix, prefix + "Attack", timeRange, 0.005f, timeText);
        // The two envelopes differ only in their decay and sustain defaults.
        addFloat (layout, "d" + suffix, prefix + "Decay", timeRange, n == 1 ? 0.3f : 0.4f, timeText);
        addFloat (layout, "s" + suffix, prefix + "Sustain", range (0.0f, 1.0f), n == 1 ? 0.8f : 0.3f, percentText);
    }

    // LFO rate has no text function; the host shows the number with the "Hz" label.
    addFloat (layout, "lfo", "LFO Rate", range (0.05f, 20.0f, 0.35f), 4.0f, Attributes().withLabel ("Hz"));
    addChoice (layout, "vca", "VCA", { "ENV 1", "ON" }, 0);
    addFloat (layout, "glide", "Glide", range (0.0f, 2.0f, 0.4f), 0.0f, timeText);
    // The tune default 0 and the drift default 0.25 equal the constants parameterValues writes for
    // every program.
    addFloat (layout, "tune", "Tune", range (-1.0f, 1.0f), 0.0f, semitoneText);
    addFloat (layout, "volume", "Volume", range (0.0f, 1.0f), 0.7f, percentText);
    addFloat (layout, "drift", "Drift", range (0.0f, 1.0f), 0.25f, textAs (ValueTexts::drift));
    // Index 2 is "0", no transposition.
    addChoice (layout, "transpose", "Transpose", { "-2 Oct", "-1 Oct", "0", "+1 Oct", "+2 Oct" }, 2);
    // Defaults to Legato.
    addChoice (layout, "legato", "Voice Mode", { "Mono", "Legato", "Poly" }, 1);
    addChoice (layout, "arp", "Arp", { "Off", "On", "Hold" }, 0);
    addChoice (layout, "arpRate", "Arp Rate", { "1/4", "1/8", "1/8T", "1/16", "1/16T", "1/32" }, 3);
    addChoice (layout, "arpOct", "Arp Octaves", { "1", "2", "3", "4" }, 0);
    addChoice (layout, "arpMode", "Arp Mode", { "Up", "Down", "Up/Down", "Random" }, 0);
    addFloat (layout, "vibRate", "Vibrato Rate", range (0.5f, 10.0f, 0.6f), 5.5f, textAs (ValueTexts::rate));
    addFloat (layout, "vibAmt", "Vibrato Depth", range (0.0f, 1.0f), 0.0f, textAs (ValueTexts::cent));
    addFloat (layout, "dlyTime", "Delay Time", range (0.02f, 1.5f, 0.5f), 0.375f, timeText);
    // Feedback stops at 0.9, below 1.
    addFloat (layout, "dlyFb", "Delay Feedback", range (0.0f, 0.9f), 0.35f, percentText);
    addFloat (layout, "dlyMix", "Delay Mix", range (0.0f, 1.0f), 0.0f, percentText);
    addFloat (layout, "revSize", "Reverb Size", range (0.0f, 1.0f), 0.5f, percentText);
    addFloat (layout, "revTone", "Reverb Tone", range (0.0f, 1.0f), 0.5f, percentText);
    addFloat (layout, "revMix", "Reverb Mix", range (0.0f, 1.0f), 0.0f, percentText);

    return layout;
}
