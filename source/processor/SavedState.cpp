/*
 * Saves the value tree state plus the current program index as binary XML. Restoring first rejects
 * blocks that nest too deeply or whose root tag differs from the state's type. It then cleans
 * non-finite numbers, installs the tree, and re-sends every stored parameter value to the host.
 */
#include "CorvaneQuilletProcessor.h"
#include "StateCleaning.h"

void CorvaneQuilletProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = apvts.copyState();
    // Stored on the root so the program index travels with the parameter values.
    state.setProperty ("program", currentProgram, nullptr);

    if (const auto xml = state.createXml())
        copyXmlToBinary (*xml, destData);
}

void CorvaneQuilletProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Must run before getXmlFromBinary, because the parser's recursion is the step that deep
    // nesting would break.
    if (StateCleaning::nestsTooDeeply (data, sizeInBytes))
        return;

    const auto xml = getXmlFromBinary (data, sizeInBytes);
    // Any other block leaves the current state as it is.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    auto tree = juce::ValueTree::fromXml (*xml);
    // Cleaned before replaceState, so no parameter ever receives a NaN or infinite value.
    StateCleaning::replaceNonFiniteNumbers (tree);
    // A state saved without the property restores program 0.
    currentProgram = (int) tree.getProperty ("program", 0);
    apvts.replaceState (tree);

    // replaceState already set the values silently; set them again so the host
    // and every listener hear about the restored values.
    for (const auto* paramId : ParameterIds::all)
    {
        auto* parameter = apvts.getParameter (paramId);
        // Stored values sit in children whose "id" matches the parameter; parameters absent from
        // the block keep what replaceState gave them.
        const auto child = tree.getChildWithProperty ("id", juce::String (paramId));
        if (parameter != nullptr && child.hasProperty ("value"))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) child.getProperty ("value")));
    }
}
