#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Region.h"

#include <vector>

namespace platform {

class Backend;
class Window;

// The one picture the desktop shows: the visible top-level windows composed in z-order with
// their alpha over the desktop colour. Only what changed is composed again. Effects may draw
// straight on the picture between compositions (canvas(), then present() after each frame);
// what they leave stays until the windows there change.
class Screen {
public:
    explicit Screen(Backend& backend);

    Size size() const { return m_picture.size(); }
    void resize(Size size);
    // The picture, composed up to date.
    const Bitmap& picture();
    // A canvas on the picture, composed up to date; call present() to show what it drew.
    Canvas canvas();
    void present();
    // Presents only what the effect changed.
    void present(const Rect& changed);

    // An area (screen coordinates) whose windows changed.
    void markDirty(const Rect& rect);
    void markDirty(const Region& region);
    // Composes what changed and presents it.
    void composeAndPresent();
    // How many frames were presented, for tests and benchmarks.
    long framesPresented() const { return m_frames; }

private:
    friend class WindowSystem;
    void setWindows(const std::vector<Window*>* topLevels) { m_topLevels = topLevels; }
    // Composes the dirty area and returns its bounds.
    Rect compose();

    Backend& m_backend;
    const std::vector<Window*>* m_topLevels = nullptr;
    Bitmap m_picture;
    Region m_dirty;
    long m_frames = 0;
};

} // namespace platform
