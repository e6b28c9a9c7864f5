#pragma once

#include "platform/Message.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Font.h"
#include "platform/draw/Region.h"
#include "platform/window/Cursor.h"
#include "platform/window/DrawItem.h"
#include "platform/window/InputEvent.h"
#include "platform/window/WindowStyle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WindowSystem;

enum class Redraw { No, Yes };
enum class Erase { No, Yes };

// The frame that a top-level window's style puts around its client area, in pixels.
struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A window: a rectangle in its parent's client area (top-level windows: on the screen), with
// a visibility, an enabled state, an optional region that clips its drawing and limits its hit
// testing, an optional whole-window alpha, timers and handlers. The object and its window are
// separate: a Window object exists before create() and after destroyWindow(), as dialog
// members do, and may be created again. Children are listed from the top of the z-order down.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creation. A top-level window (no parent) is placed on the screen; the first one becomes
    // the desktop window, whose frame the desktop draws. False when already created.
    bool create(Window* parent, const Rect& rect, WindowStyle style, int id = 0,
                std::u16string text = {}, unsigned controlStyle = 0);
    // Destroys the children first; timers, capture, focus and mouse-leave tracking end with it.
    void destroyWindow();
    bool isCreated() const { return m_handle != 0; }
    WindowHandle handle() const { return m_handle; }
    int id() const { return m_id; }
    Window* parent() const { return m_parent; }
    Window& topLevel();
    bool isTopLevel() const { return m_parent == nullptr; }
    const std::vector<Window*>& children() const { return m_children; }
    // The child with this control number, or null.
    Window* child(int id) const;

    WindowStyle style() const { return m_style; }
    bool hasStyle(WindowStyle flag) const { return platform::hasStyle(m_style, flag); }
    unsigned controlStyle() const { return m_controlStyle; }
    void setControlStyle(unsigned controlStyle) { m_controlStyle = controlStyle; }
    const std::u16string& text() const { return m_text; }
    void setText(std::u16string text);
    const Font& font() const { return m_font; }
    void setFont(const Font& font, Redraw redraw = Redraw::Yes);

    // Geometry. rect() is the outer rectangle in the parent's client coordinates (screen
    // coordinates for a top-level window); the client rectangle starts at (0, 0).
    Rect rect() const { return m_rect; }
    Rect clientRect() const;
    Rect screenRect() const;
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;
    FrameInsets frame() const;
    void move(const Rect& rect, Redraw redraw = Redraw::Yes);
    // Changes the size, keeping the position and the place in the z-order.
    void resize(Size size);

    // State.
    void show();
    void hide();
    // Visible itself and all its ancestors.
    bool isVisible() const;
    bool isShownFlag() const { return hasStyle(WindowStyle::Visible); }
    void enable();
    void disable();
    bool isEnabled() const { return !hasStyle(WindowStyle::Disabled); }
    // The outline in window coordinates; none: the whole rectangle.
    void setRegion(std::optional<Region> region, Redraw redraw = Redraw::Yes);
    const std::optional<Region>& region() const { return m_region; }
    // The constant alpha of a top-level window (0 transparent .. 255 opaque); none: opaque.
    void setAlpha(std::optional<std::uint8_t> alpha);
    std::optional<std::uint8_t> alpha() const { return m_alpha; }
    // The cursor shown over the window before its onMouseMove() runs; null: the arrow.
    void setCursor(std::shared_ptr<const Cursor> cursor) { m_cursor = std::move(cursor); }
    const std::shared_ptr<const Cursor>& cursor() const { return m_cursor; }
    // The desktop window's icon; other windows show none.
    void setIcon(const AlphaPicture& icon);
    // Brings a top-level window to the top of its z-order band.
    void bringToTop();

    // Painting.
    void invalidate(Erase erase = Erase::Yes);
    void invalidate(const Rect& rect, Erase erase = Erase::Yes);
    // Paints now if part of the window is invalid.
    void update();
    bool needsPaint() const { return !m_invalid.isEmpty(); }
    // The client area as it is drawn now (what is visible of it; hidden parts keep what they
    // showed last).
    Bitmap pixels() const;
    // The whole window as drawn now, frame included (a child has no frame).
    Bitmap windowPixels() const;

    // Timers fire onTimer(id) every period (10 ms at least) while the window exists.
    void setTimer(int id, int periodMs);
    void killTimer(int id);

    // Messages: post() is handled later by the loop, send() at once.
    void postMessage(unsigned message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    std::intptr_t sendMessage(unsigned message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

    // The colour the default erase fills with.
    virtual Colour backgroundColour() const;
    // A window that lets the mouse through to what lies under it.
    virtual bool isTransparentToMouse() const { return false; }
    virtual bool wantsTextInput() const { return false; }

protected:
    // Handlers; the window system calls them on the interface thread.
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onShowWindow(bool /*shown*/) {}
    // Called when the window is bound to a member object of a dialog.
    virtual void preSubclassWindow() {}
    // Erases the invalid part; true when the background counts as erased.
    virtual bool onEraseBackground(Canvas& canvas);
    virtual void onPaint(Canvas& /*canvas*/) {}
    virtual void onMouseMove(Point /*client*/) {}
    virtual void onLButtonDown(Point /*client*/) {}
    virtual void onLButtonUp(Point /*client*/) {}
    // The second press of a double click; by default it counts as a press.
    virtual void onLButtonDblClk(Point client) { onLButtonDown(client); }
    virtual void onMouseLeave() {}
    virtual void onKeyDown(Key /*key*/, Modifiers /*modifiers*/) {}
    virtual void onKeyUp(Key /*key*/, Modifiers /*modifiers*/) {}
    virtual void onText(std::u16string_view /*text*/) {}
    virtual void onSetFocus() {}
    virtual void onKillFocus() {}
    virtual void onCaptureChanged() {}
    virtual void onEnable(bool /*enabled*/) {}
    virtual void onTimer(int /*id*/) {}
    // A command from a child control (or a key); true when handled.
    virtual bool onCommand(int /*id*/, int /*code*/) { return false; }
    // An owner-drawn child asks its parent to draw it; true when drawn.
    virtual bool onDrawItem(int /*id*/, DrawItem& /*item*/) { return false; }
    virtual void onTextChanged() {}
    virtual std::intptr_t onMessage(unsigned /*message*/, std::intptr_t /*wParam*/,
                                    std::intptr_t /*lParam*/) {
        return 0;
    }

    WindowSystem& system() const;
    // Sends the parent this control's command with a notification code; false when there is no
    // parent or it does not handle the command.
    bool notifyParent(int code);
    // Asks the parent to draw this owner-drawn control; true when it did.
    bool askParentToDraw(DrawItem& item);

private:
    friend class WindowSystem;
    friend class Dialog;
    friend class WindowCanvas;
    friend class Screen;

    // The client area's origin in the top-level window's surface.
    Point surfaceOrigin() const;
    // What of the client area can be drawn, in top-level surface coordinates.
    Region visibleSurfaceRegion() const;
    // The title bar and its close box, in window coordinates (the frame's top-left is 0, 0).
    Rect captionRect() const;
    Rect closeBoxRect() const;
    void paintFrame();
    void markScreenDirty(const Region& surfaceArea);

    WindowHandle m_handle = 0;
    Window* m_parent = nullptr;
    std::vector<Window*> m_children;
    int m_id = 0;
    WindowStyle m_style = WindowStyle::None;
    unsigned m_controlStyle = 0;
    std::u16string m_text;
    Font m_font;
    Rect m_rect;
    std::optional<Region> m_region;
    std::optional<std::uint8_t> m_alpha;
    std::shared_ptr<const Cursor> m_cursor;
    bool m_isDesktop = false;
    // Client coordinates.
    Region m_invalid;
    bool m_eraseNeeded = false;
    // Top-level windows only: the picture of the whole window, frame included.
    Bitmap m_surface;
};

} // namespace platform
