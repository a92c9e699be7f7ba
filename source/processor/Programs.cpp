#include "CorvaneQuilletProcessor.h"

int CorvaneQuilletProcessor::getNumPrograms() { return 1; }
int CorvaneQuilletProcessor::getCurrentProgram() { return currentProgram; }

void CorvaneQuilletProcessor::setCurrentProgram (int index)
{
    if ((unsigned) index < (unsigned) getNumPrograms())
        currentProgram = index;
}

const juce::String CorvaneQuilletProcessor::getProgramName (int index)
{
    // Hosts and the validator expect every listed program to have a name.
    return (unsigned) index < (unsigned) getNumPrograms() ? juce::String ("Init") : juce::String();
}

void CorvaneQuilletProcessor::changeProgramName (int, const juce::String&)
{
}
