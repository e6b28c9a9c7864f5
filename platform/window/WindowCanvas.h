#pragma once

#include "platform/draw/Canvas.h"

namespace platform {

class Window;

// Draws on a window's client area at once, outside any paint (as the game draws its board):
// clipped to what of the window is visible, and shown at the next composition.
class WindowCanvas {
public:
    explicit WindowCanvas(Window& window);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    Canvas& operator*() { return m_canvas; }
    Canvas* operator->() { return &m_canvas; }

private:
    static Canvas makeCanvas(Window& window, Bitmap& none);

    Window& m_window;
    Bitmap m_none;
    Canvas m_canvas;
};

} // namespace platform
