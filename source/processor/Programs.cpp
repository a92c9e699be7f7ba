/*
 * Exposes the factory presets through the host's program interface. parameterValues flattens a
 * preset into ParameterIds order. setCurrentProgram looks each value's parameter up by ID and sets
 * it with host notification. Indices outside the preset table change nothing and have no name.
 */
#include "CorvaneQuilletProcessor.h"
#include "FactoryPresets.h"

// Element i must be the plain value for ParameterIds::all[i]. Choices become their index and
// switches become 0 or 1, which convertTo0to1 then maps through each parameter's range.
std::array<float, ParameterIds::count> parameterValues (const Preset& p)
{
    // These must stay equal to the tune and drift defaults in createLayout.
    constexpr float tune = 0.0f, drift = 0.25f;
    return { (float) p.range1, p.freq1, p.mod1, (float) p.src1, p.pw1,
             (float) p.range2, p.freq2, p.mod2, (float) p.src2, p.pw2,
             p.sync ? 1.0f : 0.0f, p.mix1, p.mix2, p.cutoff, p.res, p.mode, p.bp ? 1.0f : 0.0f,
             p.vcfMod, (float) p.vcfSrc, (float) p.track,
             p.a1, p.d1, p.s1, p.a2, p.d2, p.s2,
             p.lfo, (float) p.vca, p.glide, tune, p.volume, drift,
             (float) p.transpose, (float) p.legato, (float) p.arp, (float) p.arpRate, (float) p.arpOct, (float) p.arpMode,
             p.vibRate, p.vibAmt, p.dlyTime, p.dlyFb, p.dlyMix, p.revSize, p.revTone, p.revMix };
}

namespace
{
bool isProgram (int index)
{
    // The unsigned cast turns a negative index into a huge value, so one compare rejects both
    // ends. For example, -1 fails just like 80.
    return (unsigned) index < kPresets.size();
}
}

int CorvaneQuilletProcessor::getNumPrograms() { return (int) kPresets.size(); }
int CorvaneQuilletProcessor::getCurrentProgram() { return currentProgram; }

void CorvaneQuilletProcessor::setCurrentProgram (int index)
{
    if (! isProgram (index))
        return;

    // Recorded before the values are pushed, so getCurrentProgram already reports the new program
    // while listeners react.
    currentProgram = index;
    const auto values = parameterValues (kPresets[(size_t) index]);

    // Each parameter is its own complete host edit.
    for (int i = 0; i < ParameterIds::count; ++i)
    {
        // A name missing from the layout yields null and is skipped.
        if (auto* parameter = apvts.getParameter (ParameterIds::all[i]))
        {
            parameter->beginChangeGesture();
            // Normalises the plain value. For example, transpose index 2 of five choices becomes
            // 2/4 = 0.5.
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (values[(size_t) i]));
            parameter->endChangeGesture();
        }
    }
}

const juce::String CorvaneQuilletProcessor::getProgramName (int index)
{
    return isProgram (index) ? juce::String (kPresets[(size_t) index].name) : juce::String();
}

// Factory names are fixed; renaming has no effect.
void CorvaneQuilletProcessor::changeProgramName (int, const juce::String&)
{
}
