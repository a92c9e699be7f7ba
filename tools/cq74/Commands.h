#pragma once

#include <juce_core/juce_core.h>

// Each subcommand takes its own arguments (without the subcommand's name) and
// returns the process exit code. Errors go to stderr as one line.
namespace cq74
{
int infoCommand (const juce::StringArray& args);
int renderCommand (const juce::StringArray& args);
int screenshotCommand (const juce::StringArray& args);
}
