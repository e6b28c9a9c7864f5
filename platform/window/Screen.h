#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Region.h"

#include <cstddef>
#include <cstdint>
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

    Size size() const { return m_size; }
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
    // Where composing writes: the pixel at topLeft, and the distance between rows.
    struct Target {
        std::uint32_t* pixels;
        int pitch;
        Point topLeft;
        std::uint32_t* at(int x, int y) const {
            return pixels + static_cast<std::ptrdiff_t>(y - topLeft.y) * pitch + (x - topLeft.x);
        }
    };

    // Brings the picture up to date and returns the bounds of the dirty area it composed.
    Rect compose();
    void composeInto(const Region& area, const Target& target) const;

    Rect rect() const { return Rect::fromSize({}, m_size); }

    Backend& m_backend;
    const std::vector<Window*>* m_topLevels = nullptr;
    Size m_size;
    // Made when first needed: where frames are composed in place it may never be.
    Bitmap m_picture;
    Region m_dirty;
    // On the display already, composed straight into the backend's frame; the picture
    // catches up when someone looks at it or draws on it.
    Region m_stale;
    long m_frames = 0;
};

} // namespace platform
