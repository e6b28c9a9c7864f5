#pragma once

#include "platform/window/DialogTemplate.h"

// Templates are written in dialog units; where a window's pictures were drawn for pixel
// places, these find the units that land exactly there.
namespace res {

constexpr int pixelsToDialogUnitsX(int pixels) {
    int units = pixels * 2 / 3;
    while (platform::dialogUnitsToPixelsX(units) < pixels)
        ++units;
    return units;
}

constexpr int pixelsToDialogUnitsY(int pixels) {
    int units = pixels * 8 / 13;
    while (platform::dialogUnitsToPixelsY(units) < pixels)
        ++units;
    return units;
}

constexpr bool landsExactlyOn(int pixelsX, int pixelsY) {
    return platform::dialogUnitsToPixelsX(pixelsToDialogUnitsX(pixelsX)) == pixelsX &&
           platform::dialogUnitsToPixelsY(pixelsToDialogUnitsY(pixelsY)) == pixelsY;
}

} // namespace res
