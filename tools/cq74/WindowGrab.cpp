#include "WindowGrab.h"

// After JUCE: Xlib defines macros (Bool, KeyPress, None) that clash with JUCE's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
int ignoreError (Display*, XErrorEvent*) { return 0; }

// The position of the lowest set bit of a channel mask and the channel's width.
std::pair<int, int> channelShape (unsigned long mask)
{
    int shift = 0, bits = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++shift;
    }
    while ((mask & 1) != 0)
    {
        mask >>= 1;
        ++bits;
    }
    return { shift, bits };
}

juce::uint8 channel (unsigned long pixel, std::pair<int, int> shape)
{
    const auto [shift, bits] = shape;
    if (bits == 0)
        return 0;
    const auto maximum = (1ul << bits) - 1;
    return (juce::uint8) (((pixel >> shift) & maximum) * 255 / maximum);
}
}

namespace cq74
{
void ignoreXErrors()
{
    XSetErrorHandler (ignoreError);
}

juce::Image grabWindow (void* nativeWindowHandle)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    // Read the window's area of the screen rather than the window itself, so
    // that popups over it (the program list, a value bubble) show as well.
    const auto window = (::Window) (juce::pointer_sized_uint) nativeWindowHandle;
    const auto root = DefaultRootWindow (display);
    XWindowAttributes attributes {};
    XImage* pixels = nullptr;
    int left = 0, top = 0;
    ::Window child {};
    if (XGetWindowAttributes (display, window, &attributes) != 0
        && XTranslateCoordinates (display, window, root, 0, 0, &left, &top, &child) != 0)
        pixels = XGetImage (display, root, left, top, (unsigned) attributes.width, (unsigned) attributes.height, AllPlanes, ZPixmap);

    juce::Image result;
    if (pixels != nullptr)
    {
        result = juce::Image (juce::Image::RGB, pixels->width, pixels->height, false);
        const auto red = channelShape (pixels->red_mask);
        const auto green = channelShape (pixels->green_mask);
        const auto blue = channelShape (pixels->blue_mask);

        juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x)
            {
                const auto pixel = XGetPixel (pixels, x, y);
                out.setPixelColour (x, y, juce::Colour (channel (pixel, red), channel (pixel, green), channel (pixel, blue)));
            }
        XDestroyImage (pixels);
    }

    XCloseDisplay (display);
    return result;
}
}
