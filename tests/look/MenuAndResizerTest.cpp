/*
 * Checks ModuleLookAndFeel's popup menu and corner resizer. The four menu colour ids must hold
 * fixed ARGB values, while a sample of other colour ids keeps LookAndFeel_V4's values. The painted
 * menu background must be a one-pixel frame around a flat fill. The resizer is painted in its
 * idle, hover and drag states; the tests compare brightness at one face pixel, check that
 * repainting gives identical images, and check that the wedge leaves the upper left corner clear.
 */
#include "LookTestSupport.h"
#include "look/ModuleLookAndFeel.h"

#include <gtest/gtest.h>

using namespace looktest;

TEST (PopupMenuLook, ColoursAreSetAndTheRestKeepsTheDefaults)
{
    ModuleLookAndFeel lnf;
    // A plain look-and-feel gives the default colour for each id the module leaves alone.
    juce::LookAndFeel_V4 plain;

    const struct
    {
        int id;
        juce::uint32 argb;
    } menuColours[] {
        { juce::PopupMenu::backgroundColourId, 0xFF1A1716 },
        { juce::PopupMenu::textColourId, 0xFFFF4A36 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xFF5A1410 },
        { juce::PopupMenu::highlightedTextColourId, 0xFFFFFFFF },
    };
    for (const auto& c : menuColours)
        EXPECT_EQ (lnf.findColour (c.id).getARGB(), c.argb) << std::hex << c.id;

    // Ids from other components, which must match the plain defaults.
    for (int id : { (int) juce::TooltipWindow::backgroundColourId, (int) juce::ComboBox::backgroundColourId,
                    (int) juce::Slider::thumbColourId, (int) juce::ResizableWindow::backgroundColourId })
        EXPECT_EQ (lnf.findColour (id), plain.findColour (id)) << std::hex << id;
}

TEST (PopupMenuLook, BackgroundIsNearBlackInADarkRedFrame)
{
    ModuleLookAndFeel lnf;
    const auto image = paintImage (120, 80, [&] (juce::Graphics& g) { lnf.drawPopupMenuBackground (g, 120, 80); });

    const juce::Colour frame (0xFF5A1410), fill (0xFF1A1716);
    // Corner and edge-middle pixels, where 119 and 79 are the last column and row, must be the
    // frame colour.
    for (auto p : { juce::Point<int> (0, 0), { 60, 0 }, { 119, 40 }, { 60, 79 }, { 0, 40 } })
        EXPECT_EQ (image.getPixelAt (p.x, p.y), frame) << p.toString();
    // Pixels just inside the frame and at the centre must be the fill colour.
    for (auto p : { juce::Point<int> (1, 1), { 60, 40 }, { 118, 78 } })
        EXPECT_EQ (image.getPixelAt (p.x, p.y), fill) << p.toString();
}

namespace
{
juce::Image paintResizer (ModuleLookAndFeel& lnf, bool over, bool dragging)
{
    return paintImage (30, 30, [&] (juce::Graphics& g) { lnf.drawCornerResizer (g, 30, 30, over, dragging); });
}
}

TEST (CornerResizer, BrightensOnHoverAndMoreWhileDragged)
{
    ModuleLookAndFeel lnf;
    const auto idle = paintResizer (lnf, false, false);
    const auto hover = paintResizer (lnf, true, false);
    const auto drag = paintResizer (lnf, true, true);

    // A point on the wedge's face between the grooves, where only the fill shows.
    const auto brightness = [] (const juce::Image& image) { return image.getPixelAt (23, 19).getPerceivedBrightness(); };
    // The face pixel is opaque, so its brightness is not thinned by transparency.
    EXPECT_EQ (idle.getPixelAt (23, 19).getAlpha(), 255);
    EXPECT_LT (brightness (idle), brightness (hover));
    EXPECT_LT (brightness (hover), brightness (drag));

    // A second paint with the same flags gives the same image, so the drawing keeps no state
    // between paints.
    EXPECT_TRUE (sameImages (idle, paintResizer (lnf, false, false)));
    // Dragging without hover paints the same as dragging with hover, so the dragging flag wins
    // over the hover flag.
    EXPECT_TRUE (sameImages (drag, paintResizer (lnf, false, true))) << "the button held down counts as dragging";

    // The wedge fills the lower right triangle only; its upper left corner stays clear.
    EXPECT_EQ (idle.getPixelAt (3, 3).getAlpha(), 0);
}
