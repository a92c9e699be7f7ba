// Where everything sits on the front panel, in design units (1490 x 840).
#include "CorvaneQuilletEditor.h"

namespace
{
// Builds a side x side square centred on (cx, cy). For example, (410, 252, 114) gives the top-left
// corner (353, 195), because 410 - 57 = 353 and 252 - 57 = 195.
juce::Rectangle<int> centredSquare (int cx, int cy, int side)
{
    return juce::Rectangle<int> (side, side).withCentre ({ cx, cy });
}
}

void CorvaneQuilletEditor::layOutPanel()
{
    // The boxes are rebuilt on every call, so a second layout pass replaces the headings rather
    // than adding copies of them.
    boxes.clear();

    // Each box entry is an { x, y, width, height } rectangle plus its heading, and boxes keeps
    // them in the order they are pushed.
    boxes.push_back ({ { 92, 70, 214, 290 }, "PERFORMANCE" });
    glide.slider.setBounds (110, 134, 80, 80);
    tune.slider.setBounds (208, 134, 80, 80);
    vibRate.slider.setBounds (110, 242, 80, 80);
    vibAmt.slider.setBounds (208, 242, 80, 80);

    boxes.push_back ({ { 92, 370, 214, 176 }, "LFO" });
    lfo.slider.setBounds (159, 434, 80, 80);
    // The LED's top edge, at y 366, sits 4 units above the LFO box's top at 370, so it overlaps
    // the frame.
    lfoLed.setBounds (221, 366, 60, 60);

    boxes.push_back ({ { 92, 556, 214, 218 }, "OUTPUT" });
    vca.control->setBounds (163, 625, 72, 26);
    drift.slider.setBounds (116, 673, 66, 66);
    volume.slider.setBounds (216, 673, 66, 66);
    drift.compactEnds = true;
    volume.compactEnds = true;

    programBox.setBounds (912, 69, 200, 40);
    const auto box = programBox.getBounds();
    // The step buttons sit 6 units from the program box on each side: 912 - 44 + 38 = 906, and
    // 1112 + 6 = 1118.
    prevProgram.setBounds (box.getX() - 44, box.getY(), 38, 40);
    nextProgram.setBounds (box.getRight() + 6, box.getY(), 38, 40);

    // Both VCO columns share this geometry, with every offset measured from the box's left edge bx
    // and the fixed top by.
    const auto layOutVco = [this] (int bx, const char* title, Knob& freq, Knob& range, Knob& pw, Knob& mod, Toggle& source)
    {
        constexpr int by = 132;
        boxes.push_back ({ { bx, by, 252, 404 }, title });
        freq.slider.setBounds (centredSquare (bx + 74, by + 120, 114));
        range.slider.setBounds (centredSquare (bx + 198, by + 114, 70));
        pw.slider.setBounds (centredSquare (bx + 66, by + 258, 80));
        mod.slider.setBounds (centredSquare (bx + 186, by + 258, 80));
        source.control->setBounds (bx + 30, by + 363, 72, 26);
    };
    layOutVco (336, "VCO 1", freq1, range1, pw1, mod1, src1);
    layOutVco (598, "VCO 2", freq2, range2, pw2, mod2, src2);
    // Sync uses the same vertical offset as VCO 2's source toggle (by + 363) but is shifted 120
    // units further right inside the VCO 2 box.
    sync.control->setBounds (598 + 150, 132 + 363, 72, 26);

    boxes.push_back ({ { 860, 132, 294, 404 }, "VCF" });
    cutoff.slider.setBounds (883, 195, 114, 114);
    res.slider.setBounds (1042, 206, 80, 80);
    mode.slider.setBounds (882, 350, 80, 80);
    vcfMod.slider.setBounds (980, 350, 80, 80);
    track.control->setBounds (1066, 383, 84, 26);
    bp.control->setBounds (886, 495, 72, 26);
    vcfSrc.control->setBounds (984, 495, 72, 26);

    // The three envelope knobs are centred 84 units apart, at bx + 42, + 126 and + 210, which
    // spreads them evenly across the 252-wide box.
    const auto layOutEnvelope = [this] (int bx, const char* title, Knob& attack, Knob& decay, Knob& sustain)
    {
        boxes.push_back ({ { bx, 546, 252, 228 }, title });
        attack.slider.setBounds (centredSquare (bx + 42, 668, 68));
        decay.slider.setBounds (centredSquare (bx + 126, 668, 68));
        sustain.slider.setBounds (centredSquare (bx + 210, 668, 68));
    };
    layOutEnvelope (336, "ENV 1  >  VCA", a1, d1, s1);
    layOutEnvelope (598, "ENV 2  >  VCF", a2, d2, s2);

    boxes.push_back ({ { 860, 546, 294, 228 }, "VCF INPUT" });
    mix1.slider.setBounds (899, 621, 94, 94);
    mix2.slider.setBounds (1021, 621, 94, 94);

    boxes.push_back ({ { 1184, 70, 214, 190 }, "KEYBOARD" });
    transposeLeds->setBounds (1196, 122, 190, 50);
    // The 84 x 26 cell is centred at (1291, 234). Widening it to 150 while keeping that centre
    // spans x 1216 to 1366.
    legato.control->setBounds (juce::Rectangle<int> (1249, 221, 84, 26).withSizeKeepingCentre (150, 26));

    boxes.push_back ({ { 1184, 270, 214, 230 }, "ARPEGGIATOR" });
    arp.control->setBounds (1198, 337, 84, 26);
    arpOct.control->setBounds (1284, 337, 104, 26);
    arpMode.control->setBounds (1239, 401, 104, 26);
    arpRate.control->setBounds (1195, 463, 192, 26);

    // Must stay the last box: the DELAY and REVERB headings are printed relative to it.
    boxes.push_back ({ { 1184, 510, 214, 264 }, "EFFECTS" });
    // The rows are delay then reverb. Column c starts at x 1194 + 69c (1194, 1263, 1332), and the
    // rows start at y 576 and 686. The last knob ends at 1388, inside the box's right edge at
    // 1398.
    Knob* effects[2][3] { { &dlyTime, &dlyFb, &dlyMix }, { &revSize, &revTone, &revMix } };
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            effects[row][column]->slider.setBounds (1194 + 69 * column, 576 + 110 * row, 56, 56);
}
