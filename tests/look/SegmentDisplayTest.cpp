/*
 * Checks segmentMask against a table covering the codes from '&' to 'Z', plus lower-case letters
 * and characters that must stay blank. The other tests paint a combo box through drawComboBox and
 * read pixels back. segmentMiddle works out, on its own, where the middle of each segment of each
 * character should fall, so expectLitSegments can test each mask bit against the red of that
 * pixel. Further tests check that equal patterns paint alike, that long text shrinks inside the
 * bezel, where the scan lines fall, that the pressed state changes nothing, and that JUCE's own
 * label is hidden.
 */
#include "LookTestSupport.h"
#include "look/Cream.h"
#include "look/ModuleLookAndFeel.h"
#include "look/SegmentText.h"

#include <gtest/gtest.h>

using namespace looktest;

TEST (SegmentMask, EveryCharacterFromAmpersandToZ)
{
    const struct
    {
        char character;
        int mask;
    } table[] {
        { '&', 0x2559 }, { '\'', 0x0400 }, { '(', 0x2400 }, { ')', 0x0900 }, { '*', 0 }, { '+', 0 },
        { ',', 0 }, { '-', 0x00C0 }, { '.', 0x0008 }, { '/', 0x0C00 },
        { '0', 0x0C3F }, { '1', 0x0406 }, { '2', 0x00DB }, { '3', 0x008F }, { '4', 0x00E6 },
        { '5', 0x00ED }, { '6', 0x00FD }, { '7', 0x0007 }, { '8', 0x00FF }, { '9', 0x00EF },
        { ':', 0 }, { ';', 0 }, { '<', 0 }, { '=', 0 }, { '>', 0 }, { '?', 0 }, { '@', 0 },
        { 'A', 0x00F7 }, { 'B', 0x128F }, { 'C', 0x0039 }, { 'D', 0x120F }, { 'E', 0x0079 },
        { 'F', 0x0071 }, { 'G', 0x00BD }, { 'H', 0x00F6 }, { 'I', 0x1209 }, { 'J', 0x001E },
        { 'K', 0x2470 }, { 'L', 0x0038 }, { 'M', 0x0536 }, { 'N', 0x2136 }, { 'O', 0x003F },
        { 'P', 0x00F3 }, { 'Q', 0x203F }, { 'R', 0x20F3 }, { 'S', 0x00ED }, { 'T', 0x1201 },
        { 'U', 0x003E }, { 'V', 0x0C30 }, { 'W', 0x2836 }, { 'X', 0x2D00 }, { 'Y', 0x1500 },
        { 'Z', 0x0C09 },
    };

    // '&' is 38 and 'Z' is 90, so the table must hold 53 entries, one per code with none skipped.
    ASSERT_EQ (std::size (table), (size_t) ('Z' - '&' + 1));
    for (const auto& entry : table)
    {
        EXPECT_EQ (segmentMask ((juce::juce_wchar) entry.character), entry.mask) << entry.character;
        // For letters, the ASCII lower case is 32 higher, so 'A' + 32 is 'a', and it must share
        // the upper-case mask.
        if (entry.character >= 'A')
        {
            EXPECT_EQ (segmentMask ((juce::juce_wchar) (entry.character + 32)), entry.mask) << "lower case " << entry.character;
        }
    }

    // Characters outside the table, including zero and code points above ASCII, must give an empty
    // mask.
    for (juce::juce_wchar blank : { (juce::juce_wchar) ' ', (juce::juce_wchar) '%', (juce::juce_wchar) '[',
                                    (juce::juce_wchar) '_', (juce::juce_wchar) '~', (juce::juce_wchar) 0,
                                    (juce::juce_wchar) 0xE9, (juce::juce_wchar) 0x2603 })
        EXPECT_EQ (segmentMask (blank), 0) << (int) blank;
}

namespace
{
// The display of a combo box W x H lays its text into (13, 12, W - 26, H - 24).
struct SegmentDisplay : ::testing::Test
{
    ModuleLookAndFeel lnf;
    juce::ComboBox box;

    juce::Image paintBox (const juce::String& shown, int width, int height, float scale = 1.0f)
    {
        // drawComboBox reads the box's text, so the text is set before painting.
        box.setText (shown, juce::dontSendNotification);
        return paintImage (width, height, [&] (juce::Graphics& g)
                           { lnf.drawComboBox (g, width, height, false, 0, 0, 0, 0, box); }, scale);
    }
};

// Middle of segment k of character i, where a display of the given area shows n characters.
juce::Point<float> segmentMiddle (juce::Rectangle<float> area, int n, int i, int k)
{
    // The cell width c is the smaller of an equal share of the width and 0.62 of the height. For a
    // 334 x 56 area with 4 characters that gives min(83.5, 34.72) = 34.72.
    const auto c = juce::jmin (area.getWidth() / (float) n, 0.62f * area.getHeight());
    // The stroke is 13% of the cell but never below 1.4. For c = 34.72 that is 4.51.
    const auto s = juce::jmax (1.4f, 0.13f * c);
    // Centres the row of cells. With the numbers above, (334 - 138.88) / 2 = 97.56, so character 0
    // starts at 13 + 97.56 = 110.56.
    const auto x = area.getX() + (area.getWidth() - (float) n * c) / 2 + (float) i * c;
    const auto L = x + 0.08f * c + 0.6f * s, R = x + 0.92f * c - 0.6f * s;
    const auto T = area.getY() + 0.6f * s, B = area.getBottom() - 0.6f * s;
    const auto M = (T + B) / 2, X = (L + R) / 2, g = 0.55f * s;

    // Segment k is bit k of the mask. Bits 0 to 5 are top, upper right, lower right, bottom, lower
    // left and upper left. Bits 6 and 7 are the middle bar's left and right halves. Bits 8 to 10
    // are the upper diagonal, centre and diagonal strokes, and bits 11 to 13 are the lower ones.
    const juce::Line<float> segments[14] {
        { L + g, T, R - g, T }, { R, T + g, R, M - g }, { R, M + g, R, B - g }, { L + g, B, R - g, B },
        { L, M + g, L, B - g }, { L, T + g, L, M - g }, { L + g, M, X - 0.6f * g, M }, { X + 0.6f * g, M, R - g, M },
        { L + 1.3f * g, T + 1.3f * g, X - 0.8f * g, M - 1.1f * g }, { X, T + g, X, M - g },
        { R - 1.3f * g, T + 1.3f * g, X + 0.8f * g, M - 1.1f * g }, { X - 0.8f * g, M + 1.1f * g, L + 1.3f * g, B - 1.3f * g },
        { X, M + g, X, B - g }, { X + 0.8f * g, M + 1.1f * g, R - 1.3f * g, B - 1.3f * g },
    };
    const auto middle = segments[k].getPointAlongLineProportionally (0.5f);
    // Slants the glyph: x moves right by 0.11 times the height above the area's bottom, so a point
    // 20 px up shifts 2.2 px.
    return { middle.x + 0.11f * (area.getBottom() - middle.y), middle.y };
}

void expectLitSegments (const juce::Image& image, juce::Rectangle<float> area, const juce::String& shown,
                        const juce::Array<int>& masks)
{
    // The number of masks sets the character count n used for the geometry, so each case must list
    // one mask per displayed character.
    for (int i = 0; i < masks.size(); ++i)
        for (int k = 0; k < 14; ++k)
        {
            const auto p = segmentMiddle (area, masks.size(), i, k);
            const auto red = pixel (image, p.x, p.y).getRed();
            // Lit needs red above 170 and dark needs red below 140. The gap leaves room for glow
            // spilling from neighbouring segments.
            if ((masks[i] & (1 << k)) != 0)
                EXPECT_GT (red, 170) << shown << ": character " << i << " segment " << k << " should be lit";
            else
                EXPECT_LT (red, 140) << shown << ": character " << i << " segment " << k << " should be dark";
        }
}
}

TEST_F (SegmentDisplay, LightsExactlyTheMaskedSegments)
{
    // Matches the text area of a 360 x 80 box: (13, 12, 360 - 26, 80 - 24).
    const juce::Rectangle<float> area (13, 12, 334, 56);
    const struct
    {
        const char* shown;
        juce::Array<int> masks;
    } cases[] {
        { "05WK", { 0x0C3F, 0x00ED, 0x2836, 0x2470 } },
        { "&X/Y", { 0x2559, 0x2D00, 0x0C00, 0x1500 } },
        { "B 1D", { 0x128F, 0, 0x0406, 0x120F } },
        { "", { 0x00C0, 0x00C0 } },
    };

    for (const auto& c : cases)
        expectLitSegments (paintBox (c.shown, 360, 80), area, c.shown, c.masks);
}

TEST_F (SegmentDisplay, SameLookForEqualPatternsLowerCaseAndAnEmptyBox)
{
    const struct
    {
        const char* a;
        const char* b;
    } pairs[] { { "5", "S" }, { "fat brass", "FAT BRASS" }, { "", "--" }, { "a?b", "A B" } };

    for (const auto& pair : pairs)
        EXPECT_TRUE (sameImages (paintBox (pair.a, 240, 40), paintBox (pair.b, 240, 40))) << pair.a << " / " << pair.b;

    EXPECT_FALSE (sameImages (paintBox ("0", 240, 40), paintBox ("O", 240, 40))) << "the zero is slashed";
}

TEST_F (SegmentDisplay, LongTextsShrinkToStayInsideTheWindow)
{
    // 60 characters in a 200-pixel box: cells of 174 / 60 px, strokes held at 1.4 px.
    const auto image = paintBox (juce::String::repeatedString ("8", 60), 200, 40);
    // Columns 2-4 on the left and 196-197 on the right must keep the bezel colour down the rows,
    // so no segment spills out of the window.
    const juce::Colour bezel (0xFF141210);
    for (int y = 8; y < 32; ++y)
        for (int x : { 2, 3, 4, 196, 197 })
            ASSERT_EQ (image.getPixelAt (x, y), bezel) << x << "," << y;

    int litColumns = 0;
    // Counts lit columns along row 20. More than 60 of them means the 60 shrunken cells still show
    // segments.
    for (int x = 6; x < 194; ++x)
        if (image.getPixelAt (x, 20).getRed() > 170)
            ++litColumns;
    EXPECT_GT (litColumns, 60) << "every cell still shows its segments";
}

TEST_F (SegmentDisplay, ScanLinesRunOnEveryOtherRowOfTheWindow)
{
    // A 32-pixel box has its window on rows 6..25 and scan lines on rows 7, 9, .. 25. Columns near
    // the right end of the window carry neither text nor glass, just the window's vertical gradient,
    // so a scan line shows as a row darker than the mean of its neighbours.
    const auto image = paintBox ("", 200, 32);
    // Sums the colour of columns 180-189, which sit past the text and glass and show only the
    // window's gradient.
    const auto rowSum = [&] (int y)
    {
        int sum = 0;
        for (int x = 180; x < 190; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            sum += c.getRed() + c.getGreen() + c.getBlue();
        }
        return sum;
    };

    for (int y = 7; y <= 25; ++y)
    {
        // The second difference of the row sums is positive where a row is darker than the mean of
        // its neighbours.
        const auto curvature = rowSum (y - 1) + rowSum (y + 1) - 2 * rowSum (y);
        if (y % 2 == 1)
            EXPECT_GT (curvature, 0) << "scan line on row " << y;
        else
            EXPECT_LT (curvature, 0) << "no scan line on row " << y;
    }
    // Rows 26 to 28 are bezel, so their sums must be flat.
    EXPECT_EQ (rowSum (26), rowSum (27)) << "the bezel below the window has no scan line";
    EXPECT_EQ (rowSum (27), rowSum (28));
}

TEST_F (SegmentDisplay, LooksTheSamePressedAndReleasedAndOnEveryPaint)
{
    box.setText ("01 FAT BRASS", juce::dontSendNotification);
    // The pressed flag and the button area passed here must not change the image.
    const auto released = paintImage (300, 40, [&] (juce::Graphics& g) { lnf.drawComboBox (g, 300, 40, false, 280, 0, 20, 40, box); });
    const auto pressed = paintImage (300, 40, [&] (juce::Graphics& g) { lnf.drawComboBox (g, 300, 40, true, 280, 0, 20, 40, box); });
    EXPECT_TRUE (sameImages (released, pressed));
    // Must also match a paint with no button area at all.
    EXPECT_TRUE (sameImages (released, paintBox ("01 FAT BRASS", 300, 40)));
}

TEST_F (SegmentDisplay, JuceOwnLabelIsHidden)
{
    juce::Label label;
    label.setBounds (3, 4, 50, 20);
    // Collapsing the label to empty bounds keeps JUCE's own text from drawing over the segments.
    lnf.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int>());
}
