/*
 * Writes PNG pictures of the controls in their states into a gallery folder, for a person to look
 * at. The only checks are that each file opens and the PNG is written. A Sheet lays paint
 * callbacks out in a grid on a cream panel, each translated into its own cell, and paints them at
 * a zoom. The Gallery fixture supplies the look-and-feel and a processor whose parameters drive
 * the parameter-bound controls. Controls whose state changes between cells are captured into
 * images before the next change, and the sheet paints everything only when save is called.
 */
#include "ParameterAccess.h"
#include "LookTestSupport.h"
#include "look/Cream.h"
#include "look/MiniToggle.h"
#include "look/ModuleLookAndFeel.h"
#include "look/RedLed.h"
#include "look/StepButton.h"
#include "look/TransposeLeds.h"
#include "processor/CorvaneQuilletProcessor.h"

#include <gtest/gtest.h>

// Pictures of every control in its states, three times the panel's size, for a person to look at.
namespace
{
// Default zoom of a sheet. The close-ups pass 8 instead.
constexpr float scale = 3.0f;
constexpr float twoPi = juce::MathConstants<float>::twoPi;

// The folder sits under the CQ74_TEST_OUTPUT_DIR build macro and is created on each call, so the
// first save makes it.
juce::File galleryFolder()
{
    const juce::File folder (CQ74_TEST_OUTPUT_DIR "/gallery");
    folder.createDirectory();
    return folder;
}

// The old file is deleted first because a JUCE FileOutputStream opened on an existing file writes
// at its end, which would leave stale bytes in front of the new PNG. A failing ASSERT here returns
// only from save, not from the test that called it.
void save (const juce::Image& image, const char* name)
{
    const auto file = galleryFolder().getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

// A piece of panel with the drawings in a grid, each in its own cell.
struct Sheet
{
    // Cell size in unscaled panel units, and the number of cells per row.
    int cellWidth, cellHeight, columns;
    std::vector<std::function<void (juce::Graphics&)>> cells;
    // Scale passed to paintImage, so the finished picture is zoom times the grid's size.
    float zoom = scale;

    juce::Image paint() const
    {
        // The width takes the smaller of columns and cell count, so a sheet with 2 cells in 3
        // columns is two cells wide.
        const auto used = juce::jmin (columns, (int) cells.size());
        // Ceiling division: 5 cells in 2 columns gives (5 + 1) / 2 = 3 rows.
        const auto rows = ((int) cells.size() + columns - 1) / columns;
        return looktest::paintImage (cellWidth * used, cellHeight * rows, [&] (juce::Graphics& g)
        {
            g.fillAll (Cream::panel);
            for (size_t i = 0; i < cells.size(); ++i)
            {
                // Restores the transform after each cell, so translations do not pile up and a
                // cell's own transforms stay inside it.
                juce::Graphics::ScopedSaveState state (g);
                // Cell i goes to column i % columns and row i / columns. For example, cell 4 of 3
                // columns is offset by (cellWidth, cellHeight).
                g.addTransform (juce::AffineTransform::translation ((float) (cellWidth * ((int) i % columns)),
                                                                    (float) (cellHeight * ((int) i / columns))));
                cells[i] (g);
            }
        }, zoom);
    }
};

// The component is captured by reference, so it must still be alive when the returned function
// runs during Sheet::paint.
std::function<void (juce::Graphics&)> inset (juce::Component& c, int x, int y)
{
    return [&c, x, y] (juce::Graphics& g)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::translation ((float) x, (float) y));
        c.paintEntireComponent (g, false);
    };
}

struct Gallery : ::testing::Test
{
    ModuleLookAndFeel lnf;
    CorvaneQuilletProcessor processor;

    // Dereferences the lookup without a check, so the id must name a parameter of the processor.
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.apvts.getParameter (id); }
};
}

TEST_F (Gallery, Knobs)
{
    juce::Slider slider;
    // Rows go by knob size and columns by position, giving 3 x 3 cells.
    Sheet sheet { 130, 130, 3, {} };
    for (int size : { 114, 80, 56 })
        for (float position : { 0.0f, 0.5f, 1.0f })
            sheet.cells.push_back ([&, size, position] (juce::Graphics& g)
            {
                // Centres the knob in its 130-unit cell. A knob of size 80 gets an offset of 25.
                const auto offset = (130 - size) / 2;
                lnf.drawRotarySlider (g, offset, offset, size, size, position, twoPi - 2.36f, twoPi + 2.36f, slider);
            });
    save (sheet.paint(), "knobs.png");
}

TEST_F (Gallery, ValueBubble)
{
    juce::Slider slider;
    // A bubble with no content, so drawBubble paints only the card and the value text is drawn by
    // hand below.
    struct EmptyBubble : juce::BubbleComponent
    {
        void getContentSize (int& w, int& h) override { w = h = 0; }
        void paintContent (juce::Graphics&, int, int) override {}
    } bubble;

    Sheet sheet { 120, 50, 1, {} };
    sheet.cells.push_back ([&] (juce::Graphics& g)
    {
        const juce::Rectangle<float> body (20, 12, 80, 26);
        // The tip (60, 48) lies below the body's bottom edge at 38.
        lnf.drawBubble (g, bubble, { 60, 48 }, body);
        g.setFont (lnf.getSliderPopupFont (slider));
        g.setColour (lnf.findColour (juce::TooltipWindow::textColourId));
        g.drawText ("2.40 kHz", body, juce::Justification::centred, false);
    });
    save (sheet.paint(), "value-bubble.png");
}

TEST_F (Gallery, Switches)
{
    const struct
    {
        const char* id;
        int positions;
        int width;
    } switches[] { { "sync", 2, 72 }, { "track", 3, 84 }, { "arpMode", 4, 104 }, { "arpRate", 6, 192 } };

    for (const auto& s : switches)
    {
        MiniToggle toggle (parameter (s.id), s.positions);
        toggle.setSize (s.width, 26);
        Sheet sheet { s.width + 20, 46, 2, {} };
        std::vector<juce::Image> shots;
        // The same toggle shows each position in turn, so it is painted into an image right after
        // each setParameter call.
        for (int position = 0; position < s.positions; ++position)
        {
            setParameter (processor, s.id, (float) position);
            shots.push_back (looktest::paintComponent (toggle));
        }
        for (auto& shot : shots)
            sheet.cells.push_back ([shot] (juce::Graphics& g) { g.drawImageAt (shot, 10, 10); });
        save (sheet.paint(), (juce::String ("switch-") + s.id + ".png").toRawUTF8());
    }
}

TEST_F (Gallery, Lamps)
{
    TransposeLeds leds (parameter ("transpose"));
    leds.setSize (190, 50);
    RedLed lfo;
    lfo.setSize (60, 60);

    // Three transpose cells plus five LFO cells fill 4 rows of 2.
    Sheet sheet { 210, 70, 2, {} };
    for (int lamp : { 0, 2, 4 })
    {
        setParameter (processor, "transpose", (float) lamp);
        const auto shot = looktest::paintComponent (leds);
        sheet.cells.push_back ([shot] (juce::Graphics& g) { g.drawImageAt (shot, 10, 10); });
    }
    for (float level : { 0.0f, 0.05f, 0.06f, 0.5f, 1.0f })
    {
        lfo.level = level;
        const auto shot = looktest::paintComponent (lfo);
        // A 60-wide lamp drawn at x 75 has its centre at 105, the middle of the 210-wide cell.
        sheet.cells.push_back ([shot] (juce::Graphics& g) { g.drawImageAt (shot, 75, 5); });
    }
    save (sheet.paint(), "lamps.png");
}

TEST_F (Gallery, ProgramDisplayAndStepButtons)
{
    juce::ComboBox box;
    box.setSize (200, 40);
    StepButton previous (false), next (true);
    previous.setSize (38, 40);
    next.setSize (38, 40);

    Sheet sheet { 320, 60, 1, {} };
    // Covers a normal name, an empty text, a text too long for the display, and lower case mixed
    // with look-alike characters.
    for (const char* shown : { "01 FAT BRASS", "", "80 THE LAST ONE IS LONG", "abc 0O 5S 8B" })
    {
        box.setText (shown, juce::dontSendNotification);
        // The box text changes on the next pass, so the display is painted now into its own image.
        const auto display = looktest::paintImage (200, 40, [&] (juce::Graphics& g)
                                                   { lnf.drawComboBox (g, 200, 40, false, 0, 0, 0, 0, box); });
        // The step buttons are captured by reference and painted only when the sheet paints, in
        // whatever state they have then.
        sheet.cells.push_back ([display, &previous, &next] (juce::Graphics& g)
        {
            inset (previous, 10, 10) (g);
            // The display sits between the previous button (x 10..48) and the next button at x
            // 260.
            g.drawImageAt (display, 54, 10);
            inset (next, 260, 10) (g);
        });
    }
    next.pressed = true;
    const auto pressed = looktest::paintComponent (next);
    // Cleared before sheet.paint runs, because the earlier cells paint the next button by
    // reference at that time.
    next.pressed = false;
    sheet.cells.push_back ([pressed] (juce::Graphics& g) { g.drawImageAt (pressed, 10, 10); });
    save (sheet.paint(), "program-display.png");

    // A close look at the segments, their glow and the scan lines.
    box.setText ("01 FAT BRASS", juce::dontSendNotification);
    Sheet closeUp { 200, 40, 1, {}, 8.0f };
    closeUp.cells.push_back ([&] (juce::Graphics& g) { lnf.drawComboBox (g, 200, 40, false, 0, 0, 0, 0, box); });
    save (closeUp.paint(), "program-display-close-up.png");
}

TEST_F (Gallery, PopupMenu)
{
    const juce::StringArray items { "01 FAT BRASS", "02 SOFT STRINGS", "03 SYNC LEAD", "04 DEEP BASS", "05 ARP SPARKLE" };
    // Five items of 26 units plus 4 units of padding above and below give a height of 138.
    const int width = 220, itemHeight = 26, height = itemHeight * items.size() + 8;

    Sheet sheet { width + 20, height + 20, 1, {} };
    sheet.cells.push_back ([&] (juce::Graphics& g)
    {
        g.addTransform (juce::AffineTransform::translation (10.0f, 10.0f));
        lnf.drawPopupMenuBackground (g, width, height);
        for (int i = 0; i < items.size(); ++i)
            lnf.drawPopupMenuItem (g, { 0, 4 + i * itemHeight, width, itemHeight }, false, true, i == 2, i == 0,
                                   false, items[i], {}, nullptr, nullptr);
    });
    save (sheet.paint(), "popup-menu.png");
}

TEST_F (Gallery, CornerResizer)
{
    Sheet sheet { 50, 50, 3, {}, 8.0f };
    // The pairs are idle, hovered, and hovered while dragging. The init-captures copy each pair's
    // values into the lambda, which runs later inside sheet.paint.
    for (auto [over, dragging] : { std::pair { false, false }, { true, false }, { true, true } })
        sheet.cells.push_back ([&, over = over, dragging = dragging] (juce::Graphics& g)
        {
            g.addTransform (juce::AffineTransform::translation (10.0f, 10.0f));
            lnf.drawCornerResizer (g, 30, 30, over, dragging);
        });
    save (sheet.paint(), "corner-resizer.png");
}
