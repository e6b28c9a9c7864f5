#pragma once

#include "core/Clock.h"
#include "platform/draw/Bitmap.h"
#include "platform/window/Cursor.h"
#include "platform/window/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the window system needs of a desktop: input, time, a place to show the screen picture.
// A backend only translates; every window rule lives in the window system. Everything but
// wake() is called on the interface thread.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const core::Clock& clock() const = 0;
    // The next input event, without waiting.
    virtual std::optional<InputEvent> pollEvent() = 0;
    // Waits until input may be pending, wake() is called, or the monotonic time reaches the
    // deadline (none: no limit). May return early.
    virtual void waitEvents(std::optional<std::int64_t> deadlineMs) = 0;
    // Ends a waitEvents() in progress; any thread may call it.
    virtual void wake() = 0;
    // Blocks the interface thread for the time given; nothing is handled meanwhile.
    virtual void sleep(int ms) = 0;

    virtual void setScreenSize(Size size) = 0;
    // Shows the screen picture; only the changed rectangle differs from the last frame.
    virtual void present(const Bitmap& screen, const Rect& changed) = 0;

    // The frame on display, held in the backend's memory, opened for the screen to compose
    // a changed area straight into: the pixel at the area's top-left and the distance between
    // rows, in pixels. Every pixel outside what the screen writes keeps the frame shown.
    struct FrameAccess {
        std::uint32_t* pixels = nullptr;
        int pitch = 0;
    };
    // None when the backend cannot offer it: the screen then composes into its picture and
    // calls present().
    virtual std::optional<FrameAccess> openFrame(const Rect& /*area*/) { return std::nullopt; }
    // Shows the frame opened by openFrame().
    virtual void presentOpenFrame() {}
    virtual void setTitle(std::u16string_view title) = 0;
    virtual void setIcon(const AlphaPicture& icon) = 0;
    // Null shows the desktop's arrow.
    virtual void setCursor(const Cursor* cursor) = 0;
    // On while a window that takes typed text has the keyboard focus.
    virtual void setTextInput(bool on) = 0;
    virtual std::u16string clipboardText() = 0;
};

} // namespace platform
