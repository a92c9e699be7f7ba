// The window: its stored scale, its limits and fixed ratio, the corner resizer.
#include "EditorFixture.h"

namespace
{
// Reads the window scale the editor keeps as the "uiScale" property of the processor's state tree.
class EditorWindow : public EditorFixture
{
protected:
    double storedScale() const { return processor.apvts.state.getProperty ("uiScale"); }
    bool hasStoredScale() const { return processor.apvts.state.hasProperty ("uiScale"); }
};
}

TEST_F (EditorWindow, FreshInstanceOpensAtDefaultScaleAndStoresIt)
{
    ASSERT_FALSE (hasStoredScale());
    openEditor();
    EXPECT_EQ (editor->getWidth(), 1192);
    EXPECT_EQ (editor->getHeight(), 672);
    // 1192 of 1490 is 0.8; the expected value is computed as a float ratio widened to double, so
    // it matches exactly.
    EXPECT_DOUBLE_EQ (storedScale(), (double) (1192.0f / 1490.0f));
}

TEST_F (EditorWindow, OpensAtStoredScaleWithinLimits)
{
    // Stored scales are clamped to widths 820 to 2235 (0.55 to 1.5 of 1490) with height following
    // 840 over 1490: 0.3 opens at 820 by 462 and 2.0 at 2235 by 1260, and the clamped scale is
    // stored back.
    const struct
    {
        double stored;
        int width, height;
    } cases[] {
        { 0.3, 820, 462 },
        { 0.55, 820, 462 },
        { 1.0, 1490, 840 },
        { 1.5, 2235, 1260 },
        { 2.0, 2235, 1260 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        processor.apvts.state.setProperty ("uiScale", c.stored, nullptr);
        openEditor();
        EXPECT_EQ (editor->getWidth(), c.width);
        EXPECT_EQ (editor->getHeight(), c.height);
        EXPECT_DOUBLE_EQ (storedScale(), (double) ((float) c.width / 1490.0f));
        // Reset so the next case opens a fresh editor that reads the new stored scale.
        editor.reset();
    }
}

TEST_F (EditorWindow, PanelIsScaledByWidth)
{
    processor.apvts.state.setProperty ("uiScale", 1.0, nullptr);
    openEditor();
    // The panel keeps the full design size whatever the window's scale; the window scales it
    // instead.
    EXPECT_EQ (panel().getBounds(), juce::Rectangle<int> (0, 0, 1490, 840));

    editor->setSize (820, 462);
    // Converting the panel's bounds into editor coordinates applies its transform: at width 820
    // the panel appears 820 wide and 840 x 820 / 1490, about 462.3, high.
    const auto onScreen = editor->getLocalArea (&panel(), panel().getLocalBounds().toFloat());
    EXPECT_NEAR (onScreen.getWidth(), 820.0f, 0.01f);
    EXPECT_NEAR (onScreen.getHeight(), 840.0f * 820.0f / 1490.0f, 0.01f);
}

TEST_F (EditorWindow, ResizerSideFollowsScale)
{
    const struct
    {
        // The corner is 30 pixels square at scales 0.8 and above, and 21 at 0.55.
        double stored;
        int side;
    } cases[] { { 1.0, 30 }, { 0.8, 30 }, { 0.55, 21 }, { 1.5, 30 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        processor.apvts.state.setProperty ("uiScale", c.stored, nullptr);
        openEditor();
        auto* corner = resizer();
        ASSERT_NE (corner, nullptr);
        EXPECT_EQ (corner->getBounds(),
                   juce::Rectangle<int> (editor->getWidth() - c.side, editor->getHeight() - c.side, c.side, c.side));
        EXPECT_EQ (corner->getParentComponent(), editor.get());
        // Later children are drawn in front, so the resizer must come after the panel or the panel
        // would cover it.
        EXPECT_GT (editor->getIndexOfChildComponent (corner), editor->getIndexOfChildComponent (&panel()));
        editor.reset();
    }
}

TEST_F (EditorWindow, HostResizeKeepsRatioAndLimits)
{
    openEditor();
    // Proposals too tall, too square, too wide, far too small and far too large; each must end
    // within the limits at the 1490:840 ratio, about 1.774.
    const juce::Rectangle<int> proposals[] {
        { 0, 0, 1490, 1000 }, { 0, 0, 1000, 1000 }, { 0, 0, 1800, 500 }, { 0, 0, 100, 50 }, { 0, 0, 4000, 3000 },
    };

    for (const auto& proposed : proposals)
    {
        SCOPED_TRACE (proposed.toString());
        editor->setBoundsConstrained (proposed);
        EXPECT_GE (editor->getWidth(), 820);
        EXPECT_LE (editor->getWidth(), 2235);
        EXPECT_GE (editor->getHeight(), 462);
        EXPECT_LE (editor->getHeight(), 1260);
        EXPECT_NEAR ((double) editor->getWidth() / editor->getHeight(), 1490.0 / 840.0, 0.005);
        // Every accepted size is stored immediately as the new scale.
        EXPECT_DOUBLE_EQ (storedScale(), (double) ((float) editor->getWidth() / 1490.0f));
    }

    // Proposals far outside the limits land exactly on the minimum and maximum sizes.
    editor->setBoundsConstrained ({ 0, 0, 100, 50 });
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (820, 462));
    editor->setBoundsConstrained ({ 0, 0, 4000, 3000 });
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (2235, 1260));
}

TEST_F (EditorWindow, ScaleSurvivesClosingAndSavedState)
{
    openEditor();
    // A size set here must survive both a closed editor and a save and restore through the state
    // block.
    editor->setSize (1490, 840);
    editor.reset();

    openEditor();
    EXPECT_EQ (editor->getWidth(), 1490);
    editor.reset();

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    CorvaneQuilletProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    std::unique_ptr<juce::AudioProcessorEditor> reopened (restored.createEditor());
    EXPECT_EQ (reopened->getWidth(), 1490);
    EXPECT_EQ (reopened->getHeight(), 840);
}

TEST_F (EditorWindow, LfoLampFollowsThePositiveHalfOfTheLfo)
{
    openEditor();
    auto& lamp = onlyPanelChild<RedLed>();

    // The LFO rate at its maximum, so that 200 blocks of 512 samples, about 2.13 s at 48 kHz, must
    // show both signs of the LFO.
    auto& rate = *processor.apvts.getParameter ("lfo");
    rate.setValueNotifyingHost (1.0f);
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    // The note-on goes into the first block only; the buffer is cleared after each block so it is
    // not sent again.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);

    int dark = 0, lit = 0;
    for (int block = 0; block < 200; ++block)
    {
        processor.processBlock (buffer, midi);
        midi.clear();

        // The lamp's level before the tick, and the LFO level clipped at zero, so the negative
        // half shows as dark.
        const auto shown = lamp.level;
        const auto level = std::max (processor.getLfoLevel(), 0.0f);
        editor->timerCallback();

        // The lamp is only touched when the level moved by more than 0.02.
        EXPECT_FLOAT_EQ (lamp.level, std::abs (level - shown) > 0.02f ? level : shown);
        processor.getLfoLevel() < 0.0f ? ++dark : ++lit;
    }
    EXPECT_GT (dark, 0);
    EXPECT_GT (lit, 0);
}

TEST_F (EditorWindow, AScaleThatIsNotANumberCountsAsNone)
{
    // Non-finite uiScale spellings restored from state must open at the default 1192 by 672, as if
    // no scale were stored.
    for (const char* spelling : { "nan", "inf", "-inf" })
    {
        SCOPED_TRACE (spelling);
        // copyXmlToBinary wraps the XML in the binary block format that setStateInformation reads
        // back.
        const juce::String text = juce::String ("<CorvaneQuillet74 uiScale=\"") + spelling + "\"/>";
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (text), block);

        CorvaneQuilletProcessor restored;
        restored.setStateInformation (block.getData(), (int) block.getSize());
        std::unique_ptr<juce::AudioProcessorEditor> opened (restored.createEditor());
        EXPECT_EQ (opened->getWidth(), 1192);
        EXPECT_EQ (opened->getHeight(), 672);
    }
}
