#pragma once

#include "platform/window/Window.h"

namespace platform {

// A static control: text (word-wrapped from the top left), a black frame or a grey rectangle.
// Unless it notifies (kStaticNotify), the mouse goes through it to what lies beneath; a
// notifying one sends its parent a click command.
class Static : public Window {
public:
    unsigned staticType() const { return controlStyle() & kStaticTypeMask; }
    bool notifies() const { return (controlStyle() & kStaticNotify) != 0; }
    bool isTransparentToMouse() const override { return !notifies(); }

protected:
    void onPaint(Canvas& canvas) override;
    void onLButtonDown(Point client) override;
};

} // namespace platform
