#pragma once

#include "platform/draw/Point.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Size.h"
#include "platform/window/WindowStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind { PushButton, DefaultPushButton, CheckBox, RadioButton, Static, Edit };

// Positions and sizes are in dialog units.
struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::PushButton;
    Point position;
    Size size;
    WindowStyle style = WindowStyle::Visible;
    unsigned controlStyle = 0; // added to the kind's own (kStaticNotify, kEditCenter ...)
    std::u16string text;
};

struct DialogTemplate {
    int number = 0;
    Size size; // of the client area, in dialog units
    WindowStyle style = WindowStyle::Popup | WindowStyle::Visible;
    std::u16string caption;
    // Where the dialog's top-left corner goes on the screen; none: centred on the desktop
    // window.
    std::optional<Point> position;
    std::vector<ControlTemplate> controls;
};

// One dialog unit is 1.5 pixels across and 1.625 pixels down, rounded half up.
constexpr int dialogUnitsToPixelsX(int units) {
    return units >= 0 ? (units * 3 + 1) / 2 : -((-units * 3 + 1) / 2);
}
constexpr int dialogUnitsToPixelsY(int units) {
    return units >= 0 ? (units * 13 + 4) / 8 : -((-units * 13 + 4) / 8);
}
constexpr Rect dialogUnitsToPixels(Point position, Size size) {
    return Rect::fromSize({dialogUnitsToPixelsX(position.x), dialogUnitsToPixelsY(position.y)},
                          {dialogUnitsToPixelsX(size.width), dialogUnitsToPixelsY(size.height)});
}

} // namespace platform
