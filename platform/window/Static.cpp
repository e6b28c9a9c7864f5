#include "platform/window/Static.h"

#include "platform/window/Messages.h"
#include "platform/window/SystemColours.h"

namespace platform {

void Static::onPaint(Canvas& canvas) {
    const Rect client = clientRect();
    switch (staticType()) {
    case kStaticBlackFrame:
        canvas.draw3dRect(client, kColourWindowText, kColourWindowText);
        return;
    case kStaticGrayRect:
        canvas.fillRect(client, kColourButtonShadow);
        return;
    default:
        canvas.setFont(font());
        canvas.setBackground(Background::Transparent);
        canvas.setTextColour(isEnabled() ? kColourWindowText : kColourGrayText);
        canvas.drawText(client, text(), TextFormat::WordBreak | TextFormat::NoPrefix);
        return;
    }
}

void Static::onLButtonDown(Point /*client*/) {
    if (notifies())
        notifyParent(kNotifyClicked);
}

} // namespace platform
