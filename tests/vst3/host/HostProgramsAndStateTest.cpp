// Programs and saved state through JUCE's VST3 hosting of the built bundle.
#include "BuiltPlugin.h"

#include <gtest/gtest.h>

// Checks a factory bank of 80 programs (indices 0 to 79) by sampling the first, a middle and the
// last name. Selecting the last program must also change the Arp and Voice Mode display texts.
TEST (HostPrograms, TheHostListsTheFactoryPrograms)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    ASSERT_EQ (plugin->getNumPrograms(), 80);
    EXPECT_EQ (plugin->getProgramName (0), "Fat Brass");
    EXPECT_EQ (plugin->getProgramName (42), "Hold Arp Pad");
    EXPECT_EQ (plugin->getProgramName (79), "Corvane Arp");

    plugin->setCurrentProgram (79);
    EXPECT_EQ (plugin->getCurrentProgram(), 79);
    EXPECT_EQ (parameterNamed (*plugin, "Arp")->getCurrentValueAsText(), "Hold");
    EXPECT_EQ (parameterNamed (*plugin, "Voice Mode")->getCurrentValueAsText(), "Mono");
}

// The default of -1 makes a missing program attribute fail the check rather than read as 0. The 46
// children are one per stored parameter, and cutoff and legato are compared with their defaults.
TEST (HostState, FreshInstanceStateHoldsEveryParameterAndProgramZero)
{
    auto plugin = loadBuiltPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto state = componentState (*plugin);
    ASSERT_NE (state, nullptr);
    EXPECT_EQ (state->getTagName(), "CorvaneQuillet74");
    EXPECT_EQ (state->getIntAttribute ("program", -1), 0);
    EXPECT_EQ (state->getNumChildElements(), 46);
    EXPECT_FLOAT_EQ ((float) state->getChildByAttribute ("id", "cutoff")->getDoubleAttribute ("value"), 0.6f);
    EXPECT_DOUBLE_EQ (state->getChildByAttribute ("id", "legato")->getDoubleAttribute ("value"), 1.0);
}

// Program 23 is chosen first, and then every visible parameter except Bypass and Program is
// randomised with a fixed seed. The restored instance must therefore report program 23 even though
// its values no longer match that program.
TEST (HostState, RoundTripThroughTheHost)
{
    auto saving = loadBuiltPlugin();
    ASSERT_NE (saving, nullptr);
    saving->setCurrentProgram (23);

    juce::Random random (3);
    for (auto* p : cq74::visibleParameters (*saving))
        if (p->getName (64) != "Bypass" && p->getName (64) != "Program")
            p->setValueNotifyingHost (random.nextFloat());

    juce::MemoryBlock state;
    saving->getStateInformation (state);

    auto restored = loadBuiltPlugin();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (restored->getCurrentProgram(), 23);
    const auto expected = cq74::visibleParameters (*saving);
    const auto actual = cq74::visibleParameters (*restored);
    ASSERT_EQ (expected.size(), actual.size());
    for (int i = 0; i < 46; ++i)
        EXPECT_EQ (actual[i]->getCurrentValueAsText(), expected[i]->getCurrentValueAsText()) << expected[i]->getName (64);
}
