#include "platform/window/Window.h"

#include "platform/window/SystemColours.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

constexpr int kCaptionHeight = 20;
constexpr Size kCloseBoxSize{16, 14};

} // namespace

Window::Window() = default;

Window::~Window() {
    destroyWindow();
}

WindowSystem& Window::system() const {
    return WindowSystem::instance();
}

bool Window::create(Window* parent, const Rect& rect, WindowStyle style, int id,
                    std::u16string text, unsigned controlStyle) {
    if (isCreated() || (parent && !parent->isCreated()))
        return false;
    m_parent = parent;
    m_style = style;
    m_id = id;
    m_text = std::move(text);
    m_controlStyle = controlStyle;
    m_rect = rect;
    m_region.reset();
    m_alpha.reset();
    m_isDesktop = false;
    m_handle = system().attach(*this);
    if (m_parent)
        m_parent->m_children.push_back(this);
    else
        system().placeTopLevel(*this);
    m_invalid = Region(clientRect());
    m_eraseNeeded = true;
    if (isTopLevel()) {
        m_surface = Bitmap(m_rect.size(), backgroundColour());
        paintFrame();
    }
    onCreate();
    if (isCreated() && isVisible())
        markScreenDirty(visibleSurfaceRegion());
    return isCreated();
}

void Window::destroyWindow() {
    if (!isCreated())
        return;
    onDestroy();
    const std::vector<Window*> children = m_children;
    for (Window* child : children)
        child->destroyWindow();
    if (isVisible())
        markScreenDirty(isTopLevel() ? Region(Rect::fromSize({}, m_rect.size()))
                                     : visibleSurfaceRegion());
    if (m_parent) {
        std::erase(m_parent->m_children, this);
        m_parent->invalidate(m_rect);
    }
    system().detach(*this);
    m_handle = 0;
    m_parent = nullptr;
    m_children.clear();
    m_region.reset();
    m_alpha.reset();
    m_invalid = Region();
    m_surface = Bitmap();
}

Window& Window::topLevel() {
    Window* window = this;
    while (window->m_parent)
        window = window->m_parent;
    return *window;
}

Window* Window::child(int id) const {
    for (Window* child : m_children) {
        if (child->m_id == id)
            return child;
    }
    return nullptr;
}

void Window::setText(std::u16string text) {
    m_text = std::move(text);
    onTextChanged();
    if (!isCreated())
        return;
    if (m_isDesktop)
        system().backend().setTitle(m_text);
    if (isTopLevel())
        paintFrame();
    invalidate();
}

void Window::setFont(const Font& font, Redraw redraw) {
    m_font = font;
    if (redraw == Redraw::Yes)
        invalidate();
}

FrameInsets Window::frame() const {
    if (!isTopLevel() || m_isDesktop)
        return {};
    int border = 0;
    if (hasStyle(WindowStyle::ModalFrame))
        border = 3;
    else if (hasStyle(WindowStyle::ThinBorder))
        border = 1;
    const int caption = hasStyle(WindowStyle::Caption) ? kCaptionHeight : 0;
    return {border, border + caption, border, border};
}

Rect Window::clientRect() const {
    const FrameInsets insets = frame();
    return {0, 0, std::max(0, m_rect.width() - insets.left - insets.right),
            std::max(0, m_rect.height() - insets.top - insets.bottom)};
}

Rect Window::screenRect() const {
    if (!m_parent)
        return m_rect;
    const Point origin = m_parent->clientToScreen({0, 0});
    return m_rect.translated(origin.x, origin.y);
}

Point Window::clientToScreen(Point p) const {
    const FrameInsets insets = frame();
    const Rect outer = screenRect();
    return {p.x + outer.left + insets.left, p.y + outer.top + insets.top};
}

Point Window::screenToClient(Point p) const {
    const Point origin = clientToScreen({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

Point Window::surfaceOrigin() const {
    if (!m_parent) {
        const FrameInsets insets = frame();
        return {insets.left, insets.top};
    }
    const Point parentOrigin = m_parent->surfaceOrigin();
    return {parentOrigin.x + m_rect.left, parentOrigin.y + m_rect.top};
}

Region Window::visibleSurfaceRegion() const {
    const Point origin = surfaceOrigin();
    Region area(clientRect().translated(origin.x, origin.y));
    if (m_region) {
        const FrameInsets insets = frame();
        area =
            area.intersected(m_region->translated(origin.x - insets.left, origin.y - insets.top));
    }
    if (m_parent)
        area = area.intersected(m_parent->visibleSurfaceRegion());
    return area;
}

void Window::markScreenDirty(const Region& surfaceArea) {
    if (!isCreated())
        return;
    Window& top = const_cast<Window&>(topLevel());
    if (!top.isShownFlag())
        return;
    system().screen().markDirty(surfaceArea.translated(top.m_rect.left, top.m_rect.top));
}

void Window::move(const Rect& rect, Redraw redraw) {
    if (!isCreated()) {
        m_rect = rect;
        return;
    }
    const bool visible = isVisible();
    if (visible)
        markScreenDirty(isTopLevel() ? Region(Rect::fromSize({}, m_rect.size()))
                                     : visibleSurfaceRegion());
    if (m_parent && visible)
        m_parent->invalidate(m_rect);
    const bool resized = rect.size() != m_rect.size();
    m_rect = rect;
    if (isTopLevel()) {
        if (m_isDesktop) {
            m_rect = Rect::fromSize({}, rect.size());
            system().screen().resize(rect.size());
            system().backend().setScreenSize(rect.size());
        }
        if (resized) {
            m_surface = Bitmap(m_rect.size(), backgroundColour());
            paintFrame();
        }
        if (visible)
            markScreenDirty(Region(Rect::fromSize({}, m_rect.size())));
    }
    if (resized || redraw == Redraw::Yes || !isTopLevel())
        invalidate();
}

void Window::resize(Size size) {
    move(Rect::fromSize(m_rect.topLeft(), size), Redraw::Yes);
}

void Window::show() {
    if (isShownFlag())
        return;
    onShowWindow(true);
    m_style = m_style | WindowStyle::Visible;
    if (!isCreated())
        return;
    if (isTopLevel())
        markScreenDirty(Region(Rect::fromSize({}, m_rect.size())));
    invalidate();
}

void Window::hide() {
    if (!isShownFlag())
        return;
    onShowWindow(false);
    if (!isCreated()) {
        m_style = m_style & ~WindowStyle::Visible;
        return;
    }
    if (isTopLevel())
        markScreenDirty(Region(Rect::fromSize({}, m_rect.size())));
    else if (m_parent)
        m_parent->invalidate(m_rect);
    m_style = m_style & ~WindowStyle::Visible;
    system().windowHidden(*this);
}

bool Window::isVisible() const {
    for (const Window* window = this; window; window = window->m_parent) {
        if (!window->isShownFlag())
            return false;
    }
    return true;
}

void Window::enable() {
    if (isEnabled())
        return;
    m_style = m_style & ~WindowStyle::Disabled;
    onEnable(true);
    invalidate();
}

void Window::disable() {
    if (!isEnabled())
        return;
    m_style = m_style | WindowStyle::Disabled;
    if (isCreated())
        system().windowHidden(*this);
    onEnable(false);
    invalidate();
}

void Window::setRegion(std::optional<Region> region, Redraw redraw) {
    if (isCreated() && isVisible()) {
        markScreenDirty(isTopLevel() ? Region(Rect::fromSize({}, m_rect.size()))
                                     : visibleSurfaceRegion());
        if (m_parent)
            m_parent->invalidate(m_rect);
    }
    m_region = std::move(region);
    if (redraw == Redraw::Yes)
        invalidate();
}

void Window::setAlpha(std::optional<std::uint8_t> alpha) {
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    if (isCreated() && isTopLevel() && isVisible())
        markScreenDirty(Region(Rect::fromSize({}, m_rect.size())));
}

void Window::setIcon(const AlphaPicture& icon) {
    if (m_isDesktop)
        system().backend().setIcon(icon);
}

void Window::bringToTop() {
    if (isCreated() && isTopLevel())
        system().raise(*this);
}

void Window::invalidate(Erase erase) {
    invalidate(clientRect(), erase);
}

void Window::invalidate(const Rect& rect, Erase erase) {
    if (!isCreated())
        return;
    const Rect area = rect.intersected(clientRect());
    if (area.isEmpty())
        return;
    m_invalid.unite(area);
    if (erase == Erase::Yes)
        m_eraseNeeded = true;
}

void Window::update() {
    if (isCreated() && isVisible())
        system().paintTree(*this);
}

Bitmap Window::pixels() const {
    const Rect client = clientRect();
    Bitmap result(client.size());
    if (!isCreated())
        return result;
    const Window& top = const_cast<Window*>(this)->topLevel();
    Canvas canvas(result);
    const Point origin = surfaceOrigin();
    canvas.blit(client, top.m_surface, origin);
    return result;
}

Bitmap Window::windowPixels() const {
    if (isCreated() && isTopLevel())
        return m_surface;
    return pixels();
}

void Window::setTimer(int id, int periodMs) {
    if (isCreated())
        system().setTimer(*this, id, periodMs);
}

void Window::killTimer(int id) {
    if (isCreated())
        system().killTimer(*this, id);
}

void Window::postMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
    system().post({m_handle, message, wParam, lParam});
}

std::intptr_t Window::sendMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
    return onMessage(message, wParam, lParam);
}

bool Window::notifyParent(int code) {
    return m_parent && m_parent->onCommand(m_id, code);
}

bool Window::askParentToDraw(DrawItem& item) {
    return m_parent && m_parent->onDrawItem(m_id, item);
}

bool Window::onEraseBackground(Canvas& canvas) {
    canvas.fillRect(clientRect(), backgroundColour());
    return true;
}

Colour Window::backgroundColour() const {
    return kColourButtonFace;
}

Rect Window::captionRect() const {
    const FrameInsets insets = frame();
    return {insets.left, insets.left, m_rect.width() - insets.right, insets.top};
}

Rect Window::closeBoxRect() const {
    const Rect caption = captionRect();
    return Rect::fromSize({caption.right - kCloseBoxSize.width - 2,
                           caption.top + (caption.height() - kCloseBoxSize.height) / 2},
                          kCloseBoxSize);
}

void Window::paintFrame() {
    const FrameInsets insets = frame();
    if (insets.top == 0 && insets.left == 0)
        return;
    Canvas canvas(m_surface);
    const Rect outer = Rect::fromSize({}, m_rect.size());
    if (hasStyle(WindowStyle::ModalFrame)) {
        canvas.draw3dRect(outer, kColourButtonFace, kColourWindowText);
        canvas.draw3dRect(outer.inflated(-1, -1), kColourButtonHighlight, kColourButtonShadow);
        canvas.draw3dRect(outer.inflated(-2, -2), kColourButtonFace, kColourButtonFace);
    } else if (hasStyle(WindowStyle::ThinBorder)) {
        canvas.draw3dRect(outer, kColourWindowText, kColourWindowText);
    }
    if (!hasStyle(WindowStyle::Caption))
        return;
    const Rect caption = captionRect();
    canvas.fillRect(caption, kColourCaption);
    canvas.setFont(Font(FontSpec{.height = 16, .weight = kWeightBold}));
    canvas.setBackground(Background::Transparent);
    canvas.setTextColour(kColourCaptionText);
    canvas.drawText(
        {caption.left + 4, caption.top, caption.right - kCloseBoxSize.width - 6, caption.bottom},
        m_text, TextFormat::SingleLine | TextFormat::VCenter);
    if (hasStyle(WindowStyle::CloseBox)) {
        const Rect box = closeBoxRect();
        canvas.fillRect(box, kColourButtonFace);
        canvas.draw3dRect(box, kColourButtonHighlight, kColourWindowText);
        canvas.setPen(kColourWindowText);
        for (int d = 0; d < 2; ++d) {
            canvas.moveTo({box.left + 4 + d, box.top + 3});
            canvas.lineTo({box.right - 4 + d, box.bottom - 3});
            canvas.moveTo({box.right - 5 + d, box.top + 3});
            canvas.lineTo({box.left + 3 + d, box.bottom - 3});
        }
    }
}

} // namespace platform
