/*
 * Test fixture that owns a processor and the editor it creates, with helpers that find the panel
 * and its controls by type. Parameter-bound controls are identified by operating each one and
 * seeing which parameter values change, so tests depend on behaviour rather than on component
 * names or child order. Tests call openEditor first: panel and the child lookups dereference the
 * editor and throw when the component they expect is absent. The processor is declared before the
 * editor, so member destruction removes the editor first, and TearDown also resets it explicitly.
 */
#pragma once

#include "editor/CorvaneQuilletEditor.h"

#include <gtest/gtest.h>

#include <map>

// Opens the editor the way a host does and finds its parts the way a user
// would: by what they are and what they change.
class EditorFixture : public testing::Test
{
protected:
    // createEditor returns a base editor pointer, and the cast gives null for any other editor
    // type. An ASSERT inside a helper only returns from the helper, so a failure here ends
    // openEditor but not the calling test.
    void openEditor()
    {
        editor.reset (dynamic_cast<CorvaneQuilletEditor*> (processor.createEditor()));
        ASSERT_NE (editor, nullptr);
    }

    void TearDown() override { editor.reset(); }

    // Searches only the editor's direct children and returns the first panel it meets.
    CorvaneQuilletEditor::Panel& panel() const
    {
        for (auto* child : editor->getChildren())
            if (auto* found = dynamic_cast<CorvaneQuilletEditor::Panel*> (child))
                return *found;
        throw std::logic_error ("the editor has no panel");
    }

    // All direct panel children of the given type, in child order.
    template <typename Type>
    std::vector<Type*> panelChildren() const
    {
        std::vector<Type*> found;
        for (auto* child : panel().getChildren())
            if (auto* typed = dynamic_cast<Type*> (child))
                found.push_back (typed);
        return found;
    }

    template <typename Type>
    Type& onlyPanelChild() const
    {
        const auto found = panelChildren<Type>();
        // Zero matches and several matches are both errors, so a test asking for the program box
        // cannot silently get the wrong component.
        if (found.size() != 1)
            throw std::logic_error ("expected exactly one such control on the panel");
        return *found.front();
    }

    juce::ResizableCornerComponent* resizer() const
    {
        for (auto* child : editor->getChildren())
            if (auto* found = dynamic_cast<juce::ResizableCornerComponent*> (child))
                return found;
        return nullptr;
    }

    // Normalised 0..1 values in ParameterIds::all order; changedIds relies on both snapshots
    // sharing that order.
    std::vector<float> parameterValues()
    {
        std::vector<float> values;
        for (const auto* id : ParameterIds::all)
            values.push_back (processor.apvts.getParameter (id)->getValue());
        return values;
    }

    // The IDs of the parameters whose values differ between two snapshots.
    static std::vector<juce::String> changedIds (const std::vector<float>& before, const std::vector<float>& after)
    {
        std::vector<juce::String> ids;
        // Exact comparison, so any change at all counts, however small.
        for (int i = 0; i < ParameterIds::count; ++i)
            if (! juce::exactlyEqual (before[(size_t) i], after[(size_t) i]))
                ids.push_back (ParameterIds::all[i]);
        return ids;
    }

    // A synthetic left-button event with the component as both event and originator, the same
    // local point as the mouse-down position, and a click count so that double-clicks can be sent.
    static juce::MouseEvent mouseAt (juce::Component& component, juce::Point<float> position, int clicks = 1)
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), position, juce::ModifierKeys::leftButtonModifier,
                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                 &component, &component, now, position, now, clicks, false };
    }

    // Operates one control as a user would: turns a knob to its other end,
    // moves a switch or the transpose row to another position.
    static void operate (juce::Component& control)
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (&control))
        {
            // Goes to the maximum unless already there, in which case it goes to the minimum, so
            // each call moves a slider whose range is not empty.
            const auto target = juce::exactlyEqual (slider->getValue(), slider->getMaximum()) ? slider->getMinimum() : slider->getMaximum();
            slider->setValue (target, juce::sendNotificationSync);
        }
        else if (auto* toggle = dynamic_cast<MiniToggle*> (&control))
        {
            // Clicks near the right end when the switch is at position 0, otherwise near the left
            // end, 3 pixels in from the edge.
            const auto x = toggle->index == 0 ? (float) toggle->getWidth() - 3.0f : 3.0f;
            toggle->mouseDown (mouseAt (*toggle, { x, 10.0f }));
        }
        else if (auto* leds = dynamic_cast<TransposeLeds*> (&control))
        {
            // Steps to the next of five lamps, wrapping 4 to 0, and clicks the centre of that
            // lamp's fifth of the width: lamp 2 on a row 190 wide is clicked at x 95.
            const auto lamp = (leds->index + 1) % 5;
            leds->mouseDown (mouseAt (*leds, { ((float) lamp + 0.5f) * (float) leds->getWidth() / 5.0f, 10.0f }));
        }
    }

    // Every parameter-bound control on the panel, with the parameters that operating it changed.
    std::vector<std::pair<juce::Component*, std::vector<juce::String>>> probeControls()
    {
        std::vector<std::pair<juce::Component*, std::vector<juce::String>>> result;
        for (auto* child : panel().getChildren())
        {
            // Only these three control types are probed; any other panel child, such as the
            // program box, is skipped.
            if (dynamic_cast<juce::Slider*> (child) == nullptr && dynamic_cast<MiniToggle*> (child) == nullptr
                && dynamic_cast<TransposeLeds*> (child) == nullptr)
                continue;

            // Each control is measured against a fresh snapshot, so earlier probes do not count
            // against it; the parameters are left changed afterwards.
            const auto before = parameterValues();
            operate (*child);
            result.emplace_back (child, changedIds (before, parameterValues()));
        }
        return result;
    }

    // The control bound to each parameter, found by operating every control.
    std::map<juce::String, juce::Component*> controlsById()
    {
        std::map<juce::String, juce::Component*> controls;
        // Controls that moved zero or several parameters are left out, and a later control moving
        // the same single parameter replaces the earlier one; tests compare the map's size with
        // the parameter count to catch both cases.
        for (const auto& [control, ids] : probeControls())
            if (ids.size() == 1)
                controls[ids.front()] = control;
        return controls;
    }

    // Declared before the editor so that it outlives the editor it created.
    CorvaneQuilletProcessor processor;
    std::unique_ptr<CorvaneQuilletEditor> editor;
};
