#include "platform/window/WindowCanvas.h"

#include "platform/window/Window.h"

namespace platform {

Canvas WindowCanvas::makeCanvas(Window& window, Bitmap& none) {
    if (!window.isCreated())
        return Canvas(none);
    return Canvas(window.topLevel().m_surface, window.surfaceOrigin(),
                  window.visibleSurfaceRegion());
}

WindowCanvas::WindowCanvas(Window& window)
    : m_window(window), m_canvas(makeCanvas(window, m_none)) {}

WindowCanvas::~WindowCanvas() {
    if (m_window.isCreated() && m_window.isVisible())
        m_window.markScreenDirty(m_window.visibleSurfaceRegion());
}

} // namespace platform
