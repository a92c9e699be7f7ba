// Where every control sits on the panel, in design units.
#include "EditorFixture.h"

namespace
{
using Bounds = juce::Rectangle<int>;

// Expected bounds of each parameter's control in panel coordinates, keyed by parameter ID; the 46
// entries match the control count EditorWiring checks.
const std::pair<const char*, Bounds> parameterControls[] {
    { "glide", { 110, 134, 80, 80 } },
    { "tune", { 208, 134, 80, 80 } },
    { "vibRate", { 110, 242, 80, 80 } },
    { "vibAmt", { 208, 242, 80, 80 } },
    { "lfo", { 159, 434, 80, 80 } },
    { "vca", { 163, 625, 72, 26 } },
    { "drift", { 116, 673, 66, 66 } },
    { "volume", { 216, 673, 66, 66 } },
    { "freq1", { 353, 195, 114, 114 } },
    { "range1", { 499, 211, 70, 70 } },
    { "pw1", { 362, 350, 80, 80 } },
    { "mod1", { 482, 350, 80, 80 } },
    { "src1", { 366, 495, 72, 26 } },
    { "freq2", { 615, 195, 114, 114 } },
    { "range2", { 761, 211, 70, 70 } },
    { "pw2", { 624, 350, 80, 80 } },
    { "mod2", { 744, 350, 80, 80 } },
    { "src2", { 628, 495, 72, 26 } },
    { "sync", { 748, 495, 72, 26 } },
    { "cutoff", { 883, 195, 114, 114 } },
    { "res", { 1042, 206, 80, 80 } },
    { "mode", { 882, 350, 80, 80 } },
    { "vcfMod", { 980, 350, 80, 80 } },
    { "track", { 1066, 383, 84, 26 } },
    { "bp", { 886, 495, 72, 26 } },
    { "vcfSrc", { 984, 495, 72, 26 } },
    { "a1", { 344, 634, 68, 68 } },
    { "d1", { 428, 634, 68, 68 } },
    { "s1", { 512, 634, 68, 68 } },
    { "a2", { 606, 634, 68, 68 } },
    { "d2", { 690, 634, 68, 68 } },
    { "s2", { 774, 634, 68, 68 } },
    { "mix1", { 899, 621, 94, 94 } },
    { "mix2", { 1021, 621, 94, 94 } },
    { "transpose", { 1196, 122, 190, 50 } },
    { "legato", { 1216, 221, 150, 26 } },
    { "arp", { 1198, 337, 84, 26 } },
    { "arpOct", { 1284, 337, 104, 26 } },
    { "arpMode", { 1239, 401, 104, 26 } },
    { "arpRate", { 1195, 463, 192, 26 } },
    { "dlyTime", { 1194, 576, 56, 56 } },
    { "dlyFb", { 1263, 576, 56, 56 } },
    { "dlyMix", { 1332, 576, 56, 56 } },
    { "revSize", { 1194, 686, 56, 56 } },
    { "revTone", { 1263, 686, 56, 56 } },
    { "revMix", { 1332, 686, 56, 56 } },
};

// Opens the editor before each layout test.
class EditorLayout : public EditorFixture
{
protected:
    void SetUp() override { openEditor(); }
};
}

TEST_F (EditorLayout, ParameterControlsSitAtTheirPlaces)
{
    const auto controls = controlsById();
    // With equal sizes and each listed ID present once below, every listed control was found and
    // no unlisted parameter has a single-parameter control.
    ASSERT_EQ (controls.size(), std::size (parameterControls));

    for (const auto& [id, bounds] : parameterControls)
    {
        SCOPED_TRACE (id);
        ASSERT_EQ (controls.count (id), 1u);
        // getBounds is relative to the panel, so these are design units as the panel lays them
        // out.
        EXPECT_EQ (controls.at (id)->getBounds(), bounds);
    }
}

TEST_F (EditorLayout, ProgramSelectorLampAndStepButtons)
{
    const auto& box = onlyPanelChild<juce::ComboBox>();
    EXPECT_EQ (box.getBounds(), Bounds (912, 69, 200, 40));
    // The LFO lamp; getInterceptsMouseClicks reports through its out-parameters, and the lamp
    // itself must not take clicks.
    EXPECT_EQ (onlyPanelChild<RedLed>().getBounds(), Bounds (221, 366, 60, 60));
    bool clicks = true, childClicks = true;
    onlyPanelChild<RedLed>().getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);

    const auto buttons = panelChildren<StepButton>();
    ASSERT_EQ (buttons.size(), 2u);
    // The step buttons flank the program box, which spans 912 to 1112: the left one ends at 906
    // and the right one starts at 1118, 6 units from each side.
    for (const auto* button : buttons)
        EXPECT_EQ (button->getBounds(), button->pointsRight ? Bounds (1118, 69, 38, 40) : Bounds (868, 69, 38, 40));
}
