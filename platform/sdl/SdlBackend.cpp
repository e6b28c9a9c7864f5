// The SDL2 backend. It implements: one resizable desktop window that shows the screen picture
// scaled crisply (whole multiples when the window is large enough, letterboxed, the mouse
// mapped back, HiDPI through the window surface's pixel size), mouse and key input translated
// to our own events, text input while an edit field has the focus (pieces appended, ignored
// while Ctrl or Alt is held), the clipboard's text, the title, the icon (on Windows the
// program's icon resource) and colour cursors,
// waking from other threads, and an event wait that sleeps until input or the next timer.
// The picture is kept in a frame of its own size, which the screen can compose into directly;
// only the part that changed is scaled onto the window surface and sent to the desktop, so a
// small animation costs little however large the window is. Full screen is the desktop's, and
// only where a window manager can give it (a bare X server leaves the window as it is). It
// does not implement: minimising
// to an icon, moving popups by their caption, several desktop windows, key repeat beyond what
// the desktop sends.

#include "platform/sdl/SdlBackend.h"

#include "platform/Utf.h"
#include "platform/draw/ChangedAreas.h"
#include "platform/draw/PictureFit.h"
#include "platform/draw/ScaledCopy.h"
#include "platform/sdl/DesktopFullscreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Quits SDL's video when the backend goes; declared first so it goes last.
struct VideoSubsystem {
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool started = false;
};

Key translateKey(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_F1:
        return Key::F1;
    default:
        if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
            return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
        return Key::Other;
    }
}

Modifiers translateModifiers(Uint16 mod) {
    Modifiers result = Modifiers::None;
    if (mod & KMOD_SHIFT)
        result = result | Modifiers::Shift;
    if (mod & KMOD_CTRL)
        result = result | Modifiers::Ctrl;
    if (mod & KMOD_ALT)
        result = result | Modifiers::Alt;
    return result;
}

MouseButton translateButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

std::unique_ptr<SDL_Surface, SurfaceDeleter> surfaceOf(const AlphaPicture& picture) {
    // The surface borrows the pixels; it lives only while SDL copies them.
    return std::unique_ptr<SDL_Surface, SurfaceDeleter>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.pixels.data()), picture.size.width, picture.size.height,
        32, picture.size.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

// Each pixel of a row k times over; the usual scales get loops the compiler can vectorise.
template <int K> void widenRow(const std::uint32_t* from, int count, std::uint32_t* to) {
    for (int x = 0; x < count; ++x) {
        for (int i = 0; i < K; ++i)
            to[x * K + i] = from[x];
    }
}

void widenRow(const std::uint32_t* from, int count, int k, std::uint32_t* to) {
    switch (k) {
    case 1:
        std::copy_n(from, count, to);
        return;
    case 2:
        widenRow<2>(from, count, to);
        return;
    case 3:
        widenRow<3>(from, count, to);
        return;
    case 4:
        widenRow<4>(from, count, to);
        return;
    default:
        for (int x = 0; x < count; ++x)
            to = std::fill_n(to, k, from[x]);
    }
}

} // namespace

struct SdlBackend::Impl {
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    // The picture as last presented, at its own size.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> frame;
    std::unique_ptr<SDL_Cursor, CursorDeleter> cursor;
    const Cursor* cursorShown = nullptr;
    Uint32 wakeEvent = 0;
    Size size;
    std::deque<SDL_Event> waited;
    // Where the window was last time, and whether it filled the screen; used when it first
    // shows.
    std::optional<Rect> rememberedPlace;
    bool rememberedFullscreen = false;
    // The desktop's frame around a window is known only a while after it shows: the window is
    // placed again then, so that the frame fits on the display too (placed afresh) or the
    // window's inside lands where it was (a remembered place, which the desktop took as the
    // frame's before it knew the frame).
    bool placeWhenFramed = false;
    std::optional<Rect> placeFramed;

    void place(const Rect& where) {
        SDL_SetWindowSize(window.get(), where.width(), where.height());
        SDL_SetWindowPosition(window.get(), where.left, where.top);
    }

    void placeAgainIfFramed() {
        if (!placeWhenFramed)
            return;
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
        if (top == 0 && left == 0 && bottom == 0 && right == 0)
            return;
        placeWhenFramed = false;
        if (placeFramed)
            place(*placeFramed);
        else
            placeAfresh(size);
    }
    // Where the picture lands on the window surface, in its pixels, and at which scale (see
    // fitPicture): a whole multiple, widened pixel by pixel, or any other factor, filtered.
    PictureFit fit;
    SDL_Rect placed{};
    int wholeScale = 0;
    // The window's place and size while it is not full screen, for the next start.
    Rect windowed;
    // The whole window needs sending once after it changed or was uncovered: the letterbox
    // and the picture.
    bool wholePending = true;
    std::optional<Rect> openArea;
    // The desktop gets at most one frame per frame period: animations that change the
    // picture more often send their changes together.
    static constexpr Uint64 kFramePeriodMs = 16;
    Uint64 lastSent = 0;
    ChangedAreas pending;

    SDL_Surface* windowSurface() const { return SDL_GetWindowSurface(window.get()); }

    void updateScaling() {
        wholePending = true;
        SDL_Surface* surface = windowSurface();
        if (!surface || size.width <= 0 || size.height <= 0)
            return;
        fit = fitPicture(size, {surface->w, surface->h});
        wholeScale = fit.wholeScale;
        placed = {fit.placed.left, fit.placed.top, fit.placed.width(), fit.placed.height()};
    }

    // Whether the window surface takes the frame's pixels as they are (XRGB, 32 bits).
    bool surfaceTakesFrame(const SDL_Surface* surface) const {
        return surface->format->format == frame->format->format ||
               surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    }

    static PixelRows rowsOf(SDL_Surface* surface) {
        return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                surface->pitch};
    }

    // Scales part of the frame onto the window surface at the window's scale; returns the part
    // of the surface written.
    SDL_Rect scaleFrame(SDL_Surface* surface, const Rect& area) {
        if (wholeScale > 0) {
            scaleOnto(surface, area);
            return {placed.x + area.left * wholeScale, placed.y + area.top * wholeScale,
                    area.width() * wholeScale, area.height() * wholeScale};
        }
        if (!surfaceTakesFrame(surface) ||
            (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
            SDL_Rect target = placed;
            SDL_BlitScaled(frame.get(), nullptr, surface, &target);
            return placed;
        }
        const Rect written = scaleArea(rowsOf(frame.get()), rowsOf(surface), fit, area);
        if (SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
        return {written.left, written.top, written.width(), written.height()};
    }

    // Marks part of the frame as changed and sends it when the last sending is a frame period
    // ago; otherwise it waits for the next sending (see waitEvents).
    void present(const Rect& changed) {
        pending.add(changed.intersected(Rect::fromSize({}, size)));
        if (SDL_GetTicks64() >= lastSent + kFramePeriodMs)
            send();
    }

    bool sendPending() const { return wholePending || !pending.isEmpty(); }

    // Scales what changed onto the window surface and sends it to the desktop.
    void send() {
        SDL_Surface* surface = windowSurface();
        if (!surface || !frame || !sendPending())
            return;
        lastSent = SDL_GetTicks64();
        if (wholePending) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            scaleFrame(surface, Rect::fromSize({}, size));
            SDL_UpdateWindowSurface(window.get());
        } else if (wholeScale == 0 && !surfaceTakesFrame(surface)) {
            // SDL scales the whole frame at once for such a surface.
            const SDL_Rect sent = scaleFrame(surface, Rect::fromSize({}, size));
            SDL_UpdateWindowSurfaceRects(window.get(), &sent, 1);
        } else {
            // Only the parts that changed: a scrolling strip and a light far from it do not
            // send the picture between them.
            std::vector<SDL_Rect> sent;
            for (const Rect& area : pending.areas())
                sent.push_back(scaleFrame(surface, area));
            SDL_UpdateWindowSurfaceRects(window.get(), sent.data(), static_cast<int>(sent.size()));
        }
        wholePending = false;
        pending.clear();
    }

    // Each picture pixel becomes a square of whole-scale pixels: one row is widened, the
    // others are copies of it.
    void scaleOnto(SDL_Surface* surface, const Rect& area) {
        const int k = wholeScale;
        if (surface->format->format != frame->format->format) {
            SDL_Rect source{area.left, area.top, area.width(), area.height()};
            SDL_Rect target{placed.x + area.left * k, placed.y + area.top * k, area.width() * k,
                            area.height() * k};
            SDL_BlitScaled(frame.get(), &source, surface, &target);
            return;
        }
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
            return;
        const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * k * 4;
        for (int y = area.top; y < area.bottom; ++y) {
            const auto* from =
                reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch) +
                area.left;
            auto* first = static_cast<std::uint8_t*>(surface->pixels) +
                          (placed.y + y * k) * surface->pitch + (placed.x + area.left * k) * 4;
            widenRow(from, area.width(), k, reinterpret_cast<std::uint32_t*>(first));
            for (int copy = 1; copy < k; ++copy)
                std::memcpy(first + copy * surface->pitch, first, rowBytes);
        }
        if (SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
    }

    // Fetching the desktop's new input costs a round of reads on its socket, and the loop
    // asks for input several times between two waits: it is fetched at most once a
    // kInputPeriodMs here. Waiting always fetches, so no input waits longer for it.
    static constexpr Uint64 kInputPeriodMs = 2;
    Uint64 lastFetched = 0;

    bool takeEvent(SDL_Event& event) {
        const Uint64 now = SDL_GetTicks64();
        if (now - lastFetched >= kInputPeriodMs) {
            SDL_PumpEvents();
            lastFetched = now;
        }
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
    }

    // A window position, in the window's coordinates, as a picture position.
    Point toPicture(int x, int y) const {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
        SDL_Surface* surface = windowSurface();
        if (!surface || windowWidth <= 0 || placed.w <= 0 || placed.h <= 0)
            return {x, y};
        const double pixels = static_cast<double>(surface->w) / windowWidth;
        return pictureAt(
            fit, size,
            {static_cast<int>(std::floor(x * pixels)), static_cast<int>(std::floor(y * pixels))});
    }

    static bool isFullscreenToggle(const SDL_Keysym& key) {
        return key.scancode == SDL_SCANCODE_F11 ||
               ((key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) &&
                (key.mod & KMOD_ALT));
    }

    // Desktop full screen: the picture fills the display as the window's rule has it,
    // letterboxed.
    void toggleFullscreen() {
        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (!full && !desktopTakesFullscreen(window.get()))
            return;
        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        updateScaling();
        send();
    }

    // Where the window's inside may go: the display's usable area (without panels), less the
    // window's frame where the desktop tells it (once the window is shown).
    std::optional<Rect> usableArea() const {
        SDL_Rect usable{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window.get()));
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
            return std::nullopt;
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
        return Rect{usable.x + left, usable.y + top, usable.x + usable.w - right,
                    usable.y + usable.h - bottom};
    }

    // The picture as large as the usable area holds it (see fitPicture), at least a quarter of
    // its size, in the middle of the area.
    void placeAfresh(Size picture) {
        const auto usable = usableArea();
        if (!usable || usable->isEmpty() || picture.width <= 0 || picture.height <= 0) {
            SDL_SetWindowSize(window.get(), picture.width, picture.height);
            SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            return;
        }
        const Rect fitted = fitPicture(picture, {usable->width(), usable->height()}).placed;
        const int width = std::max(fitted.width(), picture.width / 4);
        const int height = std::max(fitted.height(), picture.height / 4);
        SDL_SetWindowSize(window.get(), width, height);
        SDL_SetWindowPosition(window.get(), usable->left + (usable->width() - width) / 2,
                              usable->top + (usable->height() - height) / 2);
    }

    // Whether a remembered place still lies within the usable area.
    bool stillFits(const Rect& place) const {
        const auto usable = usableArea();
        return usable && !place.isEmpty() && place.intersected(*usable) == place;
    }

    void noteWindowed() {
        if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP)
            return;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        SDL_GetWindowPosition(window.get(), &x, &y);
        SDL_GetWindowSize(window.get(), &width, &height);
        windowed = Rect::fromSize({x, y}, {width, height});
    }

    bool insidePicture(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.width && y < size.height;
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent::mouse(InputEvent::Kind::MouseMove,
                                     toPicture(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Point at = toPicture(event.button.x, event.button.y);
            // Clicks in the letterbox are outside the picture.
            if (!insidePicture(at.x, at.y))
                return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const int clicks =
                down && event.button.clicks >= 2 && event.button.clicks % 2 == 0 ? 2 : 1;
            InputEvent result = InputEvent::mouse(
                down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, at, clicks);
            result.button = translateButton(event.button.button);
            return result;
        }
        case SDL_KEYDOWN:
            if (isFullscreenToggle(event.key.keysym)) {
                toggleFullscreen();
                return std::nullopt;
            }
            [[fallthrough]];
        case SDL_KEYUP:
            return InputEvent::keyEvent(
                event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                translateKey(event.key.keysym.scancode), translateModifiers(event.key.keysym.mod));
        case SDL_TEXTINPUT:
            // Some layouts send text for Ctrl+V: shortcuts are keys, not text.
            if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT))
                return std::nullopt;
            return InputEvent::typed(event.text.text);
        case SDL_QUIT:
            // Only the system asks to quit (a signal, the session ending): the close box comes
            // as a window event.
            return InputEvent::of(InputEvent::Kind::Shutdown);
        case SDL_WINDOWEVENT:
            placeAgainIfFramed();
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                return InputEvent::of(InputEvent::Kind::CloseWindow);
            case SDL_WINDOWEVENT_LEAVE:
                return InputEvent::of(InputEvent::Kind::MouseExit);
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                updateScaling();
                send();
                noteWindowed();
                return std::nullopt;
            case SDL_WINDOWEVENT_MOVED:
                noteWindowed();
                return std::nullopt;
            case SDL_WINDOWEVENT_EXPOSED:
                wholePending = true;
                send();
                return std::nullopt;
            default:
                return std::nullopt;
            }
        default:
            return std::nullopt;
        }
    }
};

namespace {

// Without a desktop SDL falls back to drawing off screen, where nobody sees the game; unless
// a driver was asked for by name, that is no display at all.
bool desktopMissing([[maybe_unused]] std::string& error) {
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr)
        return false;
#if defined(__unix__) && !defined(__APPLE__)
    const auto unset = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value == nullptr || *value == '\0';
    };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return true;
    }
#endif
    return false;
}

bool onlyOffscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr && driver != nullptr &&
           (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const WindowRequest& request, std::string& error) {
    if (desktopMissing(error))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    // The picture is drawn in software: the window surface must not be backed by GL (which
    // would load the GL driver and make every frame ten times dearer).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window forward is a click on the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The close box asks the game (which asks the player); only the system quits at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", request.windowClass, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->video.started = true;
    if (onlyOffscreen()) {
        error = "no desktop to open a window on";
        return nullptr;
    }
    impl->window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         request.firstSize.width, request.firstSize.height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->wakeEvent = SDL_RegisterEvents(1);
    impl->rememberedPlace = request.place;
    impl->rememberedFullscreen = request.fullscreen;
    SDL_StopTextInput();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

SdlBackend::~SdlBackend() = default;

SdlBackend::Placement SdlBackend::placement() const {
    return {m_impl->windowed,
            (SDL_GetWindowFlags(m_impl->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0};
}

Point SdlBackend::pictureOrigin() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_impl->window.get(), &x, &y);
    const float pixels = windowPixelsPerPoint();
    return {x + static_cast<int>(static_cast<float>(m_impl->placed.x) / pixels),
            y + static_cast<int>(static_cast<float>(m_impl->placed.y) / pixels)};
}

float SdlBackend::pictureScale() const {
    if (m_impl->size.width <= 0)
        return 1;
    return static_cast<float>(m_impl->placed.w) / static_cast<float>(m_impl->size.width) /
           windowPixelsPerPoint();
}

float SdlBackend::windowPixelsPerPoint() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_impl->window.get(), &width, &height);
    SDL_Surface* surface = m_impl->windowSurface();
    return surface && width > 0 ? static_cast<float>(surface->w) / static_cast<float>(width) : 1;
}

std::optional<InputEvent> SdlBackend::pollEvent() {
    for (;;) {
        SDL_Event event;
        if (!m_impl->waited.empty()) {
            event = m_impl->waited.front();
            m_impl->waited.pop_front();
        } else if (!m_impl->takeEvent(event)) {
            return std::nullopt;
        }
        if (event.type == m_impl->wakeEvent)
            continue;
        if (std::optional<InputEvent> translated = m_impl->translate(event))
            return translated;
    }
}

void SdlBackend::waitEvents(std::optional<std::int64_t> deadlineMs) {
    if (!m_impl->waited.empty())
        return;
    std::optional<std::int64_t> wait;
    if (deadlineMs)
        wait = std::max<std::int64_t>(0, *deadlineMs - m_clock.monotonicMs());
    // A frame held back goes out when its period is over. A running animation wakes the loop
    // again soon after anyway, and the frame goes out then, without a wake of its own.
    if (m_impl->sendPending()) {
        const auto untilDue = static_cast<std::int64_t>(m_impl->lastSent + Impl::kFramePeriodMs) -
                              static_cast<std::int64_t>(SDL_GetTicks64());
        if (untilDue <= 0) {
            m_impl->send();
        } else if (!wait || *wait > untilDue + static_cast<std::int64_t>(Impl::kFramePeriodMs)) {
            wait = untilDue;
        }
    }
    SDL_Event event;
    const int got =
        wait
            ? SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(*wait, 1 << 30)))
            : SDL_WaitEvent(&event);
    m_impl->lastFetched = SDL_GetTicks64();
    if (got)
        m_impl->waited.push_back(event);
    if (m_impl->sendPending() && SDL_GetTicks64() >= m_impl->lastSent + Impl::kFramePeriodMs)
        m_impl->send();
}

void SdlBackend::wake() {
    SDL_Event event{};
    event.type = m_impl->wakeEvent;
    SDL_PushEvent(&event);
}

void SdlBackend::sleep(int ms) {
    // The picture drawn before a pause shows during it.
    m_impl->send();
    SDL_Delay(static_cast<Uint32>(std::max(0, ms)));
}

void SdlBackend::setScreenSize(Size size) {
    if (size == m_impl->size)
        return;
    m_impl->size = size;
    m_impl->frame.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_SetWindowMinimumSize(m_impl->window.get(), std::max(1, size.width / 4),
                             std::max(1, size.height / 4));
    const bool firstShowing = SDL_GetWindowFlags(m_impl->window.get()) & SDL_WINDOW_HIDDEN;
    const bool remembered =
        firstShowing && m_impl->rememberedPlace && m_impl->stillFits(*m_impl->rememberedPlace);
    if (remembered) {
        m_impl->place(*m_impl->rememberedPlace);
        m_impl->placeFramed = m_impl->rememberedPlace;
    } else if (firstShowing) {
        m_impl->placeAfresh(size);
    } else {
        SDL_SetWindowSize(m_impl->window.get(), size.width, size.height);
    }
    SDL_ShowWindow(m_impl->window.get());
    m_impl->placeWhenFramed = firstShowing;
    m_impl->noteWindowed();
    m_impl->updateScaling();
    if (firstShowing && m_impl->rememberedFullscreen)
        m_impl->toggleFullscreen();
}

void SdlBackend::present(const Bitmap& screen, const Rect& changed) {
    if (!m_impl->frame || screen.size() != m_impl->size)
        setScreenSize(screen.size());
    if (!m_impl->frame)
        return;
    const Rect area = changed.intersected(screen.rect());
    for (int y = area.top; y < area.bottom; ++y) {
        auto* row = static_cast<std::uint8_t*>(m_impl->frame->pixels) + y * m_impl->frame->pitch;
        std::copy_n(screen.row(y).data() + area.left, area.width(),
                    reinterpret_cast<std::uint32_t*>(row) + area.left);
    }
    m_impl->present(area);
}

std::optional<Backend::FrameAccess> SdlBackend::openFrame(const Rect& area) {
    if (!m_impl->frame || m_impl->openArea || area.isEmpty() ||
        area.intersected(Rect::fromSize({}, m_impl->size)) != area)
        return std::nullopt;
    SDL_Surface* frame = m_impl->frame.get();
    auto* pixels = static_cast<std::uint8_t*>(frame->pixels) + area.top * frame->pitch;
    m_impl->openArea = area;
    return FrameAccess{reinterpret_cast<std::uint32_t*>(pixels) + area.left, frame->pitch / 4};
}

void SdlBackend::presentOpenFrame() {
    if (!m_impl->openArea)
        return;
    const Rect area = *m_impl->openArea;
    m_impl->openArea.reset();
    m_impl->present(area);
}

void SdlBackend::setTitle(std::u16string_view title) {
    SDL_SetWindowTitle(m_impl->window.get(), utf16ToUtf8(title).c_str());
}

void SdlBackend::setIcon([[maybe_unused]] const AlphaPicture& icon) {
#if defined(_WIN32)
    // The program's own icon resource, drawn at every size Windows shows, is already the
    // window's (SDL takes the program's first icon); one picture set here would replace it
    // with a scaled copy.
#else
    if (auto surface = surfaceOf(icon))
        SDL_SetWindowIcon(m_impl->window.get(), surface.get());
#endif
}

void SdlBackend::setCursor(const Cursor* cursor) {
    if (cursor == m_impl->cursorShown)
        return;
    m_impl->cursorShown = cursor;
    std::unique_ptr<SDL_Cursor, CursorDeleter> made;
    if (cursor) {
        if (auto surface = surfaceOf(cursor->picture))
            made.reset(SDL_CreateColorCursor(surface.get(), cursor->hotSpot.x, cursor->hotSpot.y));
    }
    // Cursors are optional: where one cannot be made the arrow stays.
    SDL_SetCursor(made ? made.get() : SDL_GetDefaultCursor());
    m_impl->cursor = std::move(made);
}

void SdlBackend::setTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::u16string SdlBackend::clipboardText() {
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::u16string result = utf8ToUtf16(text).value_or(std::u16string());
    SDL_free(text);
    return result;
}

} // namespace platform
