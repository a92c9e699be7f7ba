/*
 * Dispatches the first command-line argument by name to one of the three subcommands and passes on
 * the remaining arguments. Arguments are decoded as UTF-8. An empty list or an unknown name prints
 * the usage to stderr and exits with 2 before JUCE is initialised. A known command runs while a
 * GUI initialiser is in scope, and its return value becomes the process exit code.
 */
#include "Commands.h"

#include <juce_events/juce_events.h>

#include <iostream>
#include <map>

namespace
{
using Command = int (*) (const juce::StringArray&);

// Lookup is by exact, case-sensitive name.
const std::map<juce::String, Command> commands {
    { "info", cq74::infoCommand },
    { "render", cq74::renderCommand },
    { "screenshot", cq74::screenshotCommand },
};

int usage()
{
    std::cerr << "usage: cq74 COMMAND ARGS...\n"
                 "  info BUNDLE    the plug-in's description and parameters as a host sees them\n"
                 "                 (BUNDLE is a .vst3 or an .lv2 bundle)\n"
                 "  render BUNDLE [--midi FILE.mid] [--out FILE.wav] [--program N] [--rate HZ]\n"
                 "                [--block N] [--tempo BPM] [--tail SECONDS]\n"
                 "                 plays a MIDI file (or a demo phrase) and writes a 24-bit stereo WAV\n"
                 "  screenshot BUNDLE OUT.png [--scale S] [--click X,Y] [--drag X,Y,DY]\n"
                 "                 the editor in a window, after the given clicks and drags, as a PNG\n";
    return 2;
}
}

int main (int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.isEmpty() || commands.find (args[0]) == commands.end())
        return usage();

    // Initialising only after validation keeps usage errors cheap, and the scope keeps JUCE
    // running until the command returns.
    juce::ScopedJuceInitialiser_GUI juce;
    const auto command = commands.at (args[0]);
    // The subcommand name is removed because each command takes only its own arguments.
    args.remove (0);
    return command (args);
}
