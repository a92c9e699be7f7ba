/*
 * Drives the switch, lamp-row and step-button controls with synthetic mouse events and checks what
 * reaches a real processor's parameters. The fixture hands out parameters with a GestureCounter
 * attached, so every write shows up as one started gesture. TearDown detaches the counter from
 * every parameter the processor has. Tests act as the host through setPlainValue and read values
 * back in plain units, checking that each control's index follows in both directions.
 */
#include "ParameterAccess.h"
#include "LookTestSupport.h"
#include "look/MiniToggle.h"
#include "look/StepButton.h"
#include "look/TransposeLeds.h"
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
// Counts what reaches the host: every write is one complete gesture.
struct GestureCounter : juce::AudioProcessorParameter::Listener
{
    // Counts only gesture starts, so one complete write counts once however many value changes it
    // carries.
    int gestures = 0;

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool starting) override
    {
        if (starting)
            ++gestures;
    }
};

struct ControlsWithParameters : ::testing::Test
{
    CorvaneQuilletProcessor processor;
    GestureCounter counter;

    // Attaches the counter before handing the parameter out, so every gesture from then on is
    // counted.
    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = processor.apvts.getParameter (id);
        p->addListener (&counter);
        return *p;
    }

    static float valueOf (juce::RangedAudioParameter& p)
    {
        // Converts the normalised value back to the parameter's own range, so a four-way choice
        // reads 0 to 3.
        return p.convertFrom0to1 (p.getValue());
    }

    void TearDown() override
    {
        for (auto* p : processor.getParameters())
            p->removeListener (&counter);
    }
};
}

TEST_F (ControlsWithParameters, TwoPositionSwitchTogglesOnEveryClickAndIgnoresDrags)
{
    auto& sync = parameter ("sync");
    MiniToggle toggle (sync, 2);
    toggle.setSize (30, 24);

    const struct
    {
        float x;
        bool drag;
        int expected;
    } steps[] {
        { 1, false, 1 }, { 28, false, 0 }, { 15, false, 1 }, { 0, true, 1 }, { 29, true, 1 }, { 29, false, 0 },
    };

    // Every click toggles whatever its x: 1 turns the switch on from 0, 28 turns it off, 15 turns
    // it on again. Drags to either edge change nothing, so only the four clicks count as gestures.
    int expectedGestures = 0;
    for (const auto& s : steps)
    {
        if (s.drag)
            toggle.mouseDrag (mouseAt (toggle, s.x, 10, { 15, 10 }));
        else
        {
            toggle.mouseDown (mouseAt (toggle, s.x, 10));
            ++expectedGestures;
        }
        EXPECT_EQ (valueOf (sync), (float) s.expected) << "x " << s.x << (s.drag ? " drag" : " click");
        EXPECT_EQ (toggle.index, s.expected);
    }
    EXPECT_EQ (counter.gestures, expectedGestures);
}

TEST_F (ControlsWithParameters, FourPositionSwitchJumpsToTheClickedSlot)
{
    auto& arpMode = parameter ("arpMode");
    MiniToggle toggle (arpMode, 4);
    toggle.setSize (60, 24);

    const struct
    {
        int x;
        int position;
    } clicks[] {
        { 0, 0 }, { 15, 0 }, { 16, 1 }, { 29, 1 }, { 30, 2 }, { 43, 2 }, { 44, 3 }, { 59, 3 }, { 80, 3 }, { -10, 0 },
    };

    // On 60 px, x 0 to 15 is position 0, 16 to 29 is 1, 30 to 43 is 2 and 44 up is 3; clicks
    // beyond either edge clamp to the nearest end.
    for (const auto& c : clicks)
    {
        // Moves the parameter away from the slot being clicked first, so each click has to write a
        // new value: 3 when aiming for 0, else 0.
        setPlainValue (arpMode, c.position == 0 ? 3.0f : 0.0f);
        toggle.mouseDown (mouseAt (toggle, (float) c.x, 12));
        EXPECT_EQ (valueOf (arpMode), (float) c.position) << "x " << c.x;
        EXPECT_EQ (toggle.index, c.position) << "x " << c.x;
    }
}

TEST_F (ControlsWithParameters, ClickingTheCurrentPositionWritesNothingAndDraggingStepsThrough)
{
    auto& arpMode = parameter ("arpMode");
    MiniToggle toggle (arpMode, 4);
    toggle.setSize (60, 24);

    toggle.mouseDown (mouseAt (toggle, 5, 12));
    EXPECT_EQ (counter.gestures, 0) << "position 0 is already selected";

    // Dragging from x 5 to 58 crosses three slot boundaries, reaching position 3 with a separate
    // gesture per step rather than one for the whole drag.
    for (int x = 5; x <= 58; ++x)
        toggle.mouseDrag (mouseAt (toggle, (float) x, 12, { 5, 12 }));
    EXPECT_EQ (valueOf (arpMode), 3.0f);
    EXPECT_EQ (counter.gestures, 3) << "one complete gesture per step";

    // x 50 lands on position 3, already selected after the drag.
    toggle.mouseDown (mouseAt (toggle, 50, 12));
    EXPECT_EQ (counter.gestures, 3);
}

TEST_F (ControlsWithParameters, NarrowSwitchesAlwaysPickTheFirstPosition)
{
    auto& arpMode = parameter ("arpMode");
    // Widths 4, 2 and 0 all map the click at x 3 to the first position, even at width 0 where x 3
    // lies outside the switch. The parameter is reset to 2 beforehand so the jump to 0 is a real
    // write.
    for (int width : { 4, 2, 0 })
    {
        setPlainValue (arpMode, 2.0f);
        MiniToggle toggle (arpMode, 4);
        toggle.setSize (width, 24);
        toggle.mouseDown (mouseAt (toggle, 3, 12));
        EXPECT_EQ (valueOf (arpMode), 0.0f) << "width " << width;
    }
}

TEST_F (ControlsWithParameters, TransposeLampsMapTheClickToALamp)
{
    auto& transpose = parameter ("transpose");
    TransposeLeds leds (transpose);
    leds.setSize (150, 50);
    EXPECT_EQ (leds.index, 2) << "the parameter's default, 0 octaves";

    const struct
    {
        int x;
        int lamp;
    } clicks[] { { 0, 0 }, { 29, 0 }, { 30, 1 }, { 59, 1 }, { 60, 2 }, { 119, 3 }, { 120, 4 }, { 149, 4 }, { 170, 4 }, { -5, 0 } };

    // The 150 px row gives five lamps 30 px wide. Clicks past either end clamp to lamp 0 or 4, and
    // the lamp index is the parameter's plain value, whose text runs from -2 Oct to +2 Oct.
    for (const auto& c : clicks)
    {
        leds.mouseDown (mouseAt (leds, (float) c.x, 25));
        EXPECT_EQ (valueOf (transpose), (float) c.lamp) << "x " << c.x;
        EXPECT_EQ (leds.index, c.lamp) << "x " << c.x;
        EXPECT_EQ (transpose.getCurrentValueAsText(), juce::StringArray ({ "-2 Oct", "-1 Oct", "0", "+1 Oct", "+2 Oct" })[c.lamp]);
    }

    // The last click, at x -5, left lamp 0 lit, so x 5 hits the lamp already selected.
    const auto gestures = counter.gestures;
    leds.mouseDown (mouseAt (leds, 5, 25));
    EXPECT_EQ (counter.gestures, gestures) << "clicking the lit lamp changes nothing";
}

TEST_F (ControlsWithParameters, HostChangesMoveTheControls)
{
    auto& transpose = parameter ("transpose");
    auto& track = parameter ("track");
    auto& sync = parameter ("sync");

    setPlainValue (transpose, 4.0f);
    setPlainValue (sync, 1.0f);
    TransposeLeds leds (transpose);
    MiniToggle trackSwitch (track, 3);
    MiniToggle syncSwitch (sync, 2);
    // Controls built after the host set values must pick them up at construction; the track switch
    // shows 1 with no write, from that parameter's starting value.
    EXPECT_EQ (leds.index, 4) << "set at construction";
    EXPECT_EQ (trackSwitch.index, 1);
    EXPECT_EQ (syncSwitch.index, 1);

    // Each host write must move the lamp index without any mouse event.
    for (int lamp : { 0, 3, 1 })
    {
        setPlainValue (transpose, (float) lamp);
        EXPECT_EQ (leds.index, lamp);
    }
    setPlainValue (track, 2.0f);
    EXPECT_EQ (trackSwitch.index, 2);
    setPlainValue (sync, 0.0f);
    EXPECT_EQ (syncSwitch.index, 0);
    EXPECT_EQ (counter.gestures, 0) << "following the host writes nothing back";
}

TEST_F (ControlsWithParameters, ASwitchWithFewerPositionsThanChoicesClampsTheParameter)
{
    auto& arpRate = parameter ("arpRate");
    setPlainValue (arpRate, 5.0f);
    // The choice holds 5, past the switch's last position 3, so the index clamps to 3.
    MiniToggle toggle (arpRate, 4);
    EXPECT_EQ (toggle.index, 3);
}

TEST (StepButton, ClicksCountOnlyWhenReleasedOverTheButton)
{
    StepButton button (true);
    button.setSize (40, 30);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    const struct
    {
        float upX, upY;
        int clicks;
    } releases[] { { 20, 15, 1 }, { 0, 0, 1 }, { 39, 29, 1 }, { 45, 15, 0 }, { 20, -2, 0 }, { -1, 10, 0 }, { 40, 30, 0 } };

    // The press is always at the centre. A release counts only within 0 to 39 across and 0 to 29
    // down, so (39, 29) counts and (40, 30) does not, while pressed clears on every release.
    for (const auto& r : releases)
    {
        clicks = 0;
        button.mouseDown (mouseAt (button, 20, 15));
        EXPECT_TRUE (button.pressed);
        button.mouseUp (mouseAt (button, r.upX, r.upY, { 20, 15 }));
        EXPECT_FALSE (button.pressed);
        EXPECT_EQ (clicks, r.clicks) << "released at " << r.upX << "," << r.upY;
    }

    // A button built with false and no onClick handler still clears pressed on release and shows
    // the pointing-hand cursor.
    StepButton unbound (false);
    unbound.setSize (40, 30);
    unbound.mouseDown (mouseAt (unbound, 20, 15));
    unbound.mouseUp (mouseAt (unbound, 20, 15));
    EXPECT_FALSE (unbound.pressed);
    EXPECT_EQ (unbound.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}
