// Every control is bound to its parameter, both ways; the program selector.
#include "EditorFixture.h"

#include <set>

namespace
{
// Opens the editor before each wiring test and adds helpers for the program selector and its step
// buttons.
class EditorWiring : public EditorFixture
{
protected:
    void SetUp() override { openEditor(); }

    juce::RangedAudioParameter& parameter (const juce::String& id) { return *processor.apvts.getParameter (id); }

    juce::ComboBox& programBox() { return onlyPanelChild<juce::ComboBox>(); }

    // Finds the step button by its direction; throws if neither has it.
    StepButton& stepButton (bool pointsRight)
    {
        for (auto* button : panelChildren<StepButton>())
            if (button->pointsRight == pointsRight)
                return *button;
        throw std::logic_error ("no such step button");
    }

    // A press and release at the centre; a release outside the button does not step, as
    // StepButtonsWrapAround checks.
    void click (StepButton& button)
    {
        const auto centre = button.getLocalBounds().getCentre().toFloat();
        button.mouseDown (mouseAt (button, centre));
        button.mouseUp (mouseAt (button, centre));
    }

    // Counts every parameter change the processor reports to a host.
    struct ChangeCounter : juce::AudioProcessorListener
    {
        // Counts each parameter change reported to listeners; the tests read any nonzero count
        // after a timer tick as the program having been loaded again.
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        int changes = 0;
    };
};

// Knobs whose range has zero inside it; a double-click sets their plain value to 0.
const std::set<juce::String> bipolarKnobs { "freq1", "freq2", "mod1", "mod2", "mode", "vcfMod", "mix1", "mix2", "tune" };
// Stepped knobs, which show no value bubble.
const std::set<juce::String> steppedKnobs { "range1", "range2" };
}

TEST_F (EditorWiring, EveryParameterHasExactlyOneControl)
{
    const auto probed = probeControls();
    // 46 controls in all: 33 sliders, 12 switches and the transpose row.
    EXPECT_EQ (probed.size(), 46u);

    std::map<juce::String, int> controlsPerId;
    for (const auto& [control, ids] : probed)
    {
        // Together with the per-ID count below, this requires a one-to-one binding between
        // controls and parameters.
        EXPECT_EQ (ids.size(), 1u) << "a control moved " << ids.size() << " parameters";
        for (const auto& id : ids)
            ++controlsPerId[id];
    }

    // operator[] inserts 0 for an ID no control moved, so an unbound parameter reports 0.
    for (const auto* id : ParameterIds::all)
        EXPECT_EQ (controlsPerId[id], 1) << id;

    EXPECT_EQ (panelChildren<juce::Slider>().size(), 33u);
    EXPECT_EQ (panelChildren<MiniToggle>().size(), 12u);
}

TEST_F (EditorWiring, HostChangesMoveTheControls)
{
    const auto controls = controlsById();
    ASSERT_EQ (controls.size(), 46u);

    for (const auto& [id, control] : controls)
    {
        SCOPED_TRACE (id);
        auto& p = parameter (id);
        // A host-side write to the far end from the current value, so every control has to move;
        // the plain value read back is what the control must show.
        p.setValueNotifyingHost (p.getValue() < 0.5f ? 1.0f : 0.0f);
        const auto value = p.convertFrom0to1 (p.getValue());

        if (auto* slider = dynamic_cast<juce::Slider*> (control))
        {
            // The tolerance is 1e-4 of the slider's range: a range of -1 to 1 allows 0.0002.
            EXPECT_NEAR (slider->getValue(), value, 1e-4 * (slider->getMaximum() - slider->getMinimum()));
        }
        else if (auto* toggle = dynamic_cast<MiniToggle*> (control))
        {
            // Switches and the transpose row show the choice index, the plain value rounded.
            EXPECT_EQ (toggle->index, juce::roundToInt (value));
        }
        else if (auto* leds = dynamic_cast<TransposeLeds*> (control))
        {
            EXPECT_EQ (leds->index, juce::roundToInt (value));
        }
    }
}

TEST_F (EditorWiring, SwitchPositionsMatchTheirChoices)
{
    for (const auto& [id, control] : controlsById())
    {
        if (auto* toggle = dynamic_cast<MiniToggle*> (control))
        {
            // A switch has as many positions as its parameter has steps, so a three-choice
            // parameter gets a three-way switch.
            EXPECT_EQ (toggle->positions, parameter (id).getNumSteps()) << id;
        }
    }
}

TEST_F (EditorWiring, BipolarKnobsReturnToZeroOnDoubleClick)
{
    for (const auto& [id, control] : controlsById())
    {
        auto* slider = dynamic_cast<juce::Slider*> (control);
        if (slider == nullptr)
            continue;

        SCOPED_TRACE (id);
        auto& p = parameter (id);
        // Starting from 0.9 normalised, bipolar knobs must land at plain 0 and every other knob
        // must keep exactly its value.
        p.setValueNotifyingHost (0.9f);
        const auto before = p.getValue();
        slider->mouseDoubleClick (mouseAt (*slider, slider->getLocalBounds().getCentre().toFloat(), 2));

        if (bipolarKnobs.count (id) != 0)
        {
            EXPECT_FLOAT_EQ (p.convertFrom0to1 (p.getValue()), 0.0f);
        }
        else
        {
            EXPECT_EQ (p.getValue(), before);
        }
    }
}

TEST_F (EditorWiring, ValueBubbleOnContinuousKnobsOnly)
{
    for (const auto& [id, control] : controlsById())
    {
        auto* slider = dynamic_cast<juce::Slider*> (control);
        if (slider == nullptr)
            continue;

        SCOPED_TRACE (id);
        const auto centre = slider->getLocalBounds().getCentre().toFloat();
        // Pressing alone must open the bubble on continuous knobs; the release below ends the
        // gesture before the next slider.
        slider->mouseDown (mouseAt (*slider, centre));
        auto* bubble = slider->getCurrentPopupDisplay();

        if (steppedKnobs.count (id) != 0)
        {
            EXPECT_EQ (bubble, nullptr);
        }
        else
        {
            ASSERT_NE (bubble, nullptr);
            // Parented to the panel, the bubble is drawn under the panel's scale transform.
            EXPECT_EQ (bubble->getParentComponent(), &panel()) << "the bubble must scale with the panel";
        }
        slider->mouseUp (mouseAt (*slider, centre));
    }
}

TEST_F (EditorWiring, KnobsTurnWithDragsOnEitherAxis)
{
    for (auto* slider : panelChildren<juce::Slider>())
    {
        // Rotary knobs dragged either way, with no text box and no wrap from one end to the other.
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_TRUE (slider->getRotaryParameters().stopAtEnd);
    }
}

TEST_F (EditorWiring, ProgramBoxListsEveryProgram)
{
    auto& box = programBox();
    const auto count = processor.getNumPrograms();
    ASSERT_EQ (box.getNumItems(), count);

    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ (box.getItemId (i), i + 1);
        // Item IDs are program index plus one, since a ComboBox ID of 0 means no selection; the
        // text is a two-digit number, a space and the upper-case name, so program 0 named Bass
        // reads "01 BASS".
        EXPECT_EQ (box.getItemText (i), juce::String (i + 1).paddedLeft ('0', 2) + " " + processor.getProgramName (i).toUpperCase());
    }
    EXPECT_TRUE (box.getItemText (0).startsWith ("01 "));
    EXPECT_EQ (box.getSelectedId(), processor.getCurrentProgram() + 1);
}

TEST_F (EditorWiring, StepButtonsWrapAround)
{
    const auto count = processor.getNumPrograms();
    auto& box = programBox();

    // Stepping left from the first program wraps to the last, and stepping right from the last
    // wraps back to the first.
    processor.setCurrentProgram (0);
    click (stepButton (false));
    EXPECT_EQ (processor.getCurrentProgram(), count - 1);
    EXPECT_EQ (box.getSelectedId(), count);

    click (stepButton (true));
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (box.getSelectedId(), 1);

    // A restored project's program can be any number, up to the largest int.
    const juce::String restored ("<CorvaneQuillet74 program=\"2147483647\"/>");
    // The restored program number is the largest int, so the next step must not overflow.
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (restored), block);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    click (stepButton (true));
    // The expected value is computed in 64 bits: with 32 programs, 2147483647 + 32 + 1 is
    // 2147483680, and modulo 32 that is 0.
    EXPECT_EQ (processor.getCurrentProgram(), (int) ((2147483647LL + count + 1) % count));

    auto& next = stepButton (true);
    const auto before = processor.getCurrentProgram();
    // Pressed inside but released at x -20, outside the button.
    next.mouseDown (mouseAt (next, { 5.0f, 5.0f }));
    next.mouseUp (mouseAt (next, { -20.0f, 5.0f }));
    EXPECT_EQ (processor.getCurrentProgram(), before) << "a press released outside does nothing";
}

TEST_F (EditorWiring, ChoosingInTheBoxLoadsTheProgram)
{
    const auto count = processor.getNumPrograms();
    // Choosing the last program only differs from the current program 0 when there are at least
    // two programs.
    if (count < 2)
        GTEST_SKIP() << "needs more than one program";

    auto& box = programBox();
    // Synchronous notification, so the program loads before the call returns.
    box.setSelectedId (count, juce::sendNotificationSync);
    EXPECT_EQ (processor.getCurrentProgram(), count - 1);

    ChangeCounter counter;
    processor.addListener (&counter);
    // A tick after the choice must only show the state, reporting no parameter change.
    editor->timerCallback();
    processor.removeListener (&counter);
    EXPECT_EQ (counter.changes, 0) << "the timer must not load the program again";
    EXPECT_EQ (box.getSelectedId(), count);
}

TEST_F (EditorWiring, HostProgramChangeShowsWithinOneTick)
{
    const auto count = processor.getNumPrograms();
    if (count < 2)
        GTEST_SKIP() << "needs more than one program";

    auto& box = programBox();
    // Changed from the host side; the next tick must show it in the box without loading it again.
    processor.setCurrentProgram (count / 2);

    ChangeCounter counter;
    processor.addListener (&counter);
    editor->timerCallback();
    processor.removeListener (&counter);

    EXPECT_EQ (box.getSelectedId(), count / 2 + 1);
    EXPECT_EQ (counter.changes, 0) << "showing the program must not load it again";
    EXPECT_EQ (processor.getCurrentProgram(), count / 2);
}

namespace juce::detail
{
// JUCE's own step of the message loop (Linux and Windows): what a host's loop
// does between two timer ticks.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

TEST_F (EditorWiring, AChoiceInTheBoxSurvivesATimerTickOnItsWay)
{
    auto& box = programBox();
    ASSERT_EQ (processor.getCurrentProgram(), 0);
    // Program 0 is edited before the choice, so it differs from its stored version when the tick
    // runs.
    parameter ("cutoff").setValueNotifyingHost (0.123f); // an edit of program 0

    // The menu selects with the box's default, asynchronous notification; the
    // timer may run before the message loop delivers it.
    box.setSelectedId (6);
    // The tick runs while the box's selection of ID 6 is still queued; it must not put the box
    // back to program 0, and once the queue is drained program index 5 must be loaded with the box
    // still at 6.
    editor->timerCallback();
    // Repeats while a queued message was dispatched, so the queue is empty afterwards.
    while (juce::detail::dispatchNextMessageOnSystemQueue (true))
        ;

    EXPECT_EQ (processor.getCurrentProgram(), 5);
    EXPECT_EQ (box.getSelectedId(), 6);
    // A tick after the load must leave the box at 6.
    editor->timerCallback();
    EXPECT_EQ (box.getSelectedId(), 6);
}
