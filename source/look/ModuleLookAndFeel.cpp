/*
 * Sets the dark red popup menu colours and the tooltip text colour in the constructor. It also
 * supplies the simpler overrides: the value bubble, the popup menu background and font, the slider
 * popup font, and the combo box label placement.
 */
#include "ModuleLookAndFeel.h"

#include "Cream.h"
#include "ModuleFonts.h"

ModuleLookAndFeel::ModuleLookAndFeel()
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFF1A1716));
    setColour (juce::PopupMenu::textColourId, juce::Colour (0xFFFF4A36));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xFF5A1410));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);

    // JUCE writes the knob's value bubble in this colour; its white default vanishes on the cream card.
    setColour (juce::TooltipWindow::textColourId, Cream::ink);
}

ModuleLookAndFeel::~ModuleLookAndFeel() = default;

void ModuleLookAndFeel::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>&,
                                    const juce::Rectangle<float>& body)
{
    g.setColour (juce::Colour (0xFFF6F1E6));
    g.fillRoundedRectangle (body, 4.0f);

    // Inset by half a pixel so the 1 px outline falls inside the filled body; jmax keeps tiny
    // bubbles from getting a negative size.
    const juce::Rectangle<float> outline (body.getX() + 0.5f, body.getY() + 0.5f,
                                          juce::jmax (0.0f, body.getWidth() - 1.0f),
                                          juce::jmax (0.0f, body.getHeight() - 1.0f));
    g.setColour (Cream::ink);
    g.drawRoundedRectangle (outline, 4.0f, 1.0f);
}

juce::Font ModuleLookAndFeel::getSliderPopupFont (juce::Slider&)
{
    // The bubble's value text uses the panel's label face at 14 px.
    return ModuleFonts::get().label (14.0f);
}

void ModuleLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Uses the same colours as the constructor's popup ids: the fill matches backgroundColourId
    // and the 1 px border matches the highlight background.
    g.fillAll (juce::Colour (0xFF1A1716));
    g.setColour (juce::Colour (0xFF5A1410));
    g.drawRect (0, 0, width, height, 1);
}

juce::Font ModuleLookAndFeel::getPopupMenuFont()
{
    juce::Font font (juce::FontOptions (ModuleFonts::get().fjallaOne).withHeight (16.0f));
    font.setExtraKerningFactor (0.1f);
    return font;
}

void ModuleLookAndFeel::positionComboBoxText (juce::ComboBox&, juce::Label& label)
{
    // The display paints the text itself; the label only carries it.
    label.setBounds (0, 0, 0, 0);
}
