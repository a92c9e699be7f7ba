#pragma once

#include "processor/CorvaneQuilletProcessor.h"

// Parameters in their own units, written as a host writes them.
inline void setPlainValue (juce::RangedAudioParameter& parameter, float plainValue)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plainValue));
}

inline void setParameter (CorvaneQuilletProcessor& p, const char* id, float plainValue)
{
    setPlainValue (*p.apvts.getParameter (id), plainValue);
}

inline float rawParameter (CorvaneQuilletProcessor& p, const char* id)
{
    return p.apvts.getRawParameterValue (id)->load();
}
