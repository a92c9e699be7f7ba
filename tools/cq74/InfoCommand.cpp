/*
 * Prints what a host sees of a plug-in bundle: its description, MIDI abilities, tail length, every
 * input and output bus, and a table of visible parameters. infoCommand takes exactly one argument,
 * loads it through loadPlugin at 48 kHz with 512-sample blocks, and returns 2 on wrong usage, 1
 * with loadPlugin's error text when loading fails, and 0 otherwise. printBuses is called once for
 * inputs and once for outputs.
 */
#include "Commands.h"
#include "PluginHost.h"

#include <iostream>

namespace
{
void printBuses (juce::AudioPluginInstance& plugin, bool isInput)
{
    for (int i = 0; i < plugin.getBusCount (isInput); ++i)
    {
        const auto* bus = plugin.getBus (isInput, i);
        std::cout << (isInput ? "input bus:  " : "output bus: ") << bus->getName()
                  << " (" << bus->getCurrentLayout().getDescription() << ", "
                  << bus->getNumberOfChannels() << " channels)\n";
    }
}
}

namespace cq74
{
int infoCommand (const juce::StringArray& args)
{
    if (args.size() != 1)
    {
        std::cerr << "usage: cq74 info BUNDLE\n";
        return 2;
    }

    juce::String error;
    // A relative path is resolved against the working directory, while an absolute one is used as
    // given.
    auto plugin = loadPlugin (juce::File::getCurrentWorkingDirectory().getChildFile (args[0]), 48000.0, 512, error);
    if (plugin == nullptr)
    {
        std::cerr << "error: " << error << "\n";
        return 1;
    }

    const auto description = plugin->getPluginDescription();
    std::cout << "name:       " << description.name << "\n"
              << "vendor:     " << description.manufacturerName << "\n"
              << "version:    " << description.version << "\n"
              << "category:   " << description.category << "\n"
              << "instrument: " << (description.isInstrument ? "yes" : "no") << "\n"
              << "midi in:    " << (plugin->acceptsMidi() ? "yes" : "no") << "\n"
              << "midi out:   " << (plugin->producesMidi() ? "yes" : "no") << "\n"
              << "tail:       " << plugin->getTailLengthSeconds() << " s\n";
    printBuses (*plugin, true);
    printBuses (*plugin, false);

    const auto parameters = visibleParameters (*plugin);
    // The hidden count is all parameters minus the visible ones.
    std::cout << "\nparameters: " << parameters.size() << " shown, "
              << plugin->getParameters().size() - parameters.size() << " MIDI controller emulations hidden\n";

    for (auto* parameter : parameters)
    {
        // The index is right-aligned in 4 columns and the name padded to 22. Min and max are the
        // display texts at normalised 0 and 1.
        std::cout << juce::String (parameter->getParameterIndex()).paddedLeft (' ', 4) << "  "
                  << parameter->getName (64).paddedRight (' ', 22)
                  << "  default " << parameter->getText (parameter->getDefaultValue(), 64).quoted()
                  << "  min " << parameter->getText (0.0f, 64).quoted()
                  << "  max " << parameter->getText (1.0f, 64).quoted() << "\n";
    }
    return 0;
}
}
