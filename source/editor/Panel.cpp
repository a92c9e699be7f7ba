#include "CorvaneQuilletEditor.h"

namespace
{
// Each pixel the mean of a 2 x 2 block: an exact box filter, unlike the
// bilinear sampling a scaled draw does.
juce::Image averagedToHalfSize (const juce::Image& source)
{
    juce::Image half (juce::Image::ARGB, source.getWidth() / 2, source.getHeight() / 2, false);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out (half, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
        {
            const auto* p = (const juce::PixelARGB*) in.getPixelPointer (2 * x, 2 * y);
            const auto* q = (const juce::PixelARGB*) in.getPixelPointer (2 * x, 2 * y + 1);
            const auto mean = [&] (auto component)
            {
                return (juce::uint8) ((component (p[0]) + component (p[1]) + component (q[0]) + component (q[1]) + 2) / 4);
            };
            *(juce::PixelARGB*) out.getPixelPointer (x, y) =
                juce::PixelARGB (mean ([] (auto c) { return (int) c.getAlpha(); }), mean ([] (auto c) { return (int) c.getRed(); }),
                                 mean ([] (auto c) { return (int) c.getGreen(); }), mean ([] (auto c) { return (int) c.getBlue(); }));
        }
    return half;
}
}

const juce::Image& CorvaneQuilletEditor::Panel::imageFor (float pixelsPerUnit)
{
    // Scaled draws sample bilinearly; shrunk to less than half, the thin
    // strokes of the small legends would break up. Up to the design size the
    // half-size copy keeps every sample within reach of its neighbours.
    if (pixelsPerUnit > 1.0f)
        return *image;

    if (! halfSize.isValid())
        halfSize = averagedToHalfSize (*image);
    return halfSize;
}

void CorvaneQuilletEditor::Panel::paint (juce::Graphics& g)
{
    if (image != nullptr)
        g.drawImage (imageFor (g.getInternalContext().getPhysicalPixelScaleFactor()), getLocalBounds().toFloat(),
                     juce::RectanglePlacement::stretchToFit, false);
}
