#include "platform/window/Button.h"

#include "platform/window/Messages.h"
#include "platform/window/SystemColours.h"
#include "platform/window/WindowSystem.h"

namespace platform {

void Button::setPushed(bool pushed) {
    if (pushed == m_pushed)
        return;
    m_pushed = pushed;
    invalidate();
}

void Button::setOwnerDraw() {
    setControlStyle((controlStyle() & ~kButtonTypeMask) | kButtonOwnerDraw);
    invalidate();
}

void Button::onPaint(Canvas& canvas) {
    ItemState state = ItemState::None;
    if (m_pushed)
        state = state | ItemState::Selected;
    if (!isEnabled())
        state = state | ItemState::Disabled;
    if (system().focus() == this)
        state = state | ItemState::Focus;
    DrawItem item{canvas, clientRect(), state};
    if (buttonType() == kButtonOwnerDraw)
        drawItem(item);
    else
        drawPlain(item);
}

void Button::drawItem(DrawItem& item) {
    if (!askParentToDraw(item))
        drawPlain(item);
}

void Button::drawPlain(DrawItem& item) const {
    Canvas& canvas = item.canvas;
    const bool pushed = hasState(item.state, ItemState::Selected);
    canvas.fillRect(item.rect, kColourButtonFace);
    if (pushed) {
        canvas.draw3dRect(item.rect, kColourWindowText, kColourWindowText);
        canvas.draw3dRect(item.rect.inflated(-1, -1), kColourButtonShadow, kColourButtonShadow);
    } else {
        canvas.draw3dRect(item.rect, kColourButtonHighlight, kColourWindowText);
        canvas.draw3dRect(item.rect.inflated(-1, -1), kColourButtonFace, kColourButtonShadow);
    }
    canvas.setFont(font());
    canvas.setBackground(Background::Transparent);
    canvas.setTextColour(hasState(item.state, ItemState::Disabled) ? kColourGrayText
                                                                   : kColourButtonText);
    const Rect textRect = pushed ? item.rect.translated(1, 1) : item.rect;
    canvas.drawText(textRect, text(),
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
}

bool Button::isPointerOver() const {
    return system().windowFromPoint(system().cursorPosition()) == this;
}

void Button::onLButtonDown(Point /*client*/) {
    system().setFocus(this);
    system().setCapture(*this);
    setPushed(true);
}

void Button::onMouseMove(Point /*client*/) {
    if (system().capture() == this)
        setPushed(isPointerOver());
}

void Button::onLButtonUp(Point /*client*/) {
    if (system().capture() != this)
        return;
    const bool clicked = m_pushed && isPointerOver();
    system().releaseCapture();
    if (clicked)
        notifyClicked();
}

void Button::onKeyDown(Key key, Modifiers /*modifiers*/) {
    if (key != Key::Space || m_spacePressed)
        return;
    m_spacePressed = true;
    setPushed(true);
}

void Button::onKeyUp(Key key, Modifiers /*modifiers*/) {
    if (key != Key::Space || !m_spacePressed)
        return;
    m_spacePressed = false;
    const bool clicked = m_pushed;
    setPushed(false);
    if (clicked)
        notifyClicked();
}

void Button::onSetFocus() {
    invalidate();
}

void Button::onKillFocus() {
    m_spacePressed = false;
    if (system().capture() == this)
        system().releaseCapture();
    setPushed(false);
    invalidate();
}

void Button::onCaptureChanged() {
    if (!m_spacePressed)
        setPushed(false);
}

void Button::notifyClicked() {
    notifyParent(kNotifyClicked);
}

} // namespace platform
