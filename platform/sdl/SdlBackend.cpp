// The SDL2 backend. It implements: one resizable desktop window that shows the screen picture
// scaled crisply (whole multiples when the window is large enough, letterboxed, the mouse
// mapped back, HiDPI through the renderer's output size), mouse and key input translated to
// our own events, text input while an edit field has the focus (pieces appended, ignored
// while Ctrl or Alt is held), the clipboard's text, the title, the icon and colour cursors,
// waking from other threads, and an event wait that sleeps until input or the next timer.
// On the software renderer the screen composes straight into the streaming texture, which
// keeps the frame shown between frames. It does not implement: minimising to an icon, moving popups
// by their caption, several desktop windows, key repeat beyond what the desktop sends.

#include "platform/sdl/SdlBackend.h"

#include "platform/Utf.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string_view>

namespace platform {

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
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
    case SDL_SCANCODE_V:
        return Key::V;
    default:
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

} // namespace

struct SdlBackend::Impl {
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    std::unique_ptr<SDL_Cursor, CursorDeleter> cursor;
    const Cursor* cursorShown = nullptr;
    Uint32 wakeEvent = 0;
    Size size;
    std::deque<SDL_Event> waited;
    // The letterbox needs painting once after the window changed; the software renderer keeps
    // what it drew, and every frame covers the picture's own area.
    bool clearPending = true;
    // The software renderer's streaming texture is plain memory that keeps its pixels while
    // locked and unlocked; other renderers hand out a scratch buffer instead.
    bool textureKeepsFrame = false;
    bool frameOpen = false;

    void present() {
        if (clearPending) {
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            clearPending = false;
        }
        if (texture)
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }

    // Whole multiples when the window holds the picture at least once; smaller windows scale
    // it down smoothly enough to stay readable.
    void updateScaling() {
        if (size.width <= 0 || size.height <= 0)
            return;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        const bool fits = width >= size.width && height >= size.height;
        SDL_RenderSetIntegerScale(renderer.get(), fits ? SDL_TRUE : SDL_FALSE);
        SDL_RenderSetLogicalSize(renderer.get(), size.width, size.height);
        clearPending = true;
    }

    static bool isFullscreenToggle(const SDL_Keysym& key) {
        return key.scancode == SDL_SCANCODE_F11 ||
               ((key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) &&
                (key.mod & KMOD_ALT));
    }

    // Desktop full screen: the picture stays crisp, letterboxed on the display.
    void toggleFullscreen() {
        const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        updateScaling();
        present();
    }

    // The largest whole multiple of the picture that the display's usable area holds, at
    // least the picture itself.
    Size initialWindowSize(Size picture) const {
        SDL_Rect usable{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window.get()));
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || picture.width <= 0 ||
            picture.height <= 0)
            return picture;
        const int scale =
            std::max(1, std::min(usable.w / picture.width, usable.h / picture.height));
        return {picture.width * scale, picture.height * scale};
    }

    bool insidePicture(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.width && y < size.height;
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent::mouse(InputEvent::Kind::MouseMove, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Clicks in the letterbox are outside the picture.
            if (!insidePicture(event.button.x, event.button.y))
                return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const int clicks =
                down && event.button.clicks >= 2 && event.button.clicks % 2 == 0 ? 2 : 1;
            InputEvent result =
                InputEvent::mouse(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp,
                                  {event.button.x, event.button.y}, clicks);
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
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                return InputEvent::of(InputEvent::Kind::CloseWindow);
            case SDL_WINDOWEVENT_LEAVE:
                return InputEvent::of(InputEvent::Kind::MouseExit);
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                updateScaling();
                present();
                return std::nullopt;
            case SDL_WINDOWEVENT_EXPOSED:
                clearPending = true;
                present();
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

std::unique_ptr<SdlBackend> SdlBackend::create(std::string& error) {
    if (desktopMissing(error))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The picture is drawn in software: the software renderer spares the GL start-up, and
    // the window surface it draws into must not be backed by GL either (which would load
    // the GL driver anyway and make every frame ten times dearer).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window forward is a click on the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The close box asks the game (which asks the player); only the system quits at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The desktop entry names this window class, whatever the program file is called.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "tarvelon", 0);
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
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 944, 604,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, 0));
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    impl->textureKeepsFrame = SDL_GetRendererInfo(impl->renderer.get(), &info) == 0 &&
                              std::string_view(info.name) == "software";
    impl->wakeEvent = SDL_RegisterEvents(1);
    SDL_StopTextInput();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

SdlBackend::~SdlBackend() = default;

Point SdlBackend::pictureOrigin() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_impl->window.get(), &x, &y);
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_impl->renderer.get(), &viewport);
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(m_impl->renderer.get(), &scaleX, &scaleY);
    return {x + static_cast<int>(static_cast<float>(viewport.x) * scaleX),
            y + static_cast<int>(static_cast<float>(viewport.y) * scaleY)};
}

float SdlBackend::pictureScale() const {
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(m_impl->renderer.get(), &scaleX, &scaleY);
    return scaleX;
}

std::optional<InputEvent> SdlBackend::pollEvent() {
    for (;;) {
        SDL_Event event;
        if (!m_impl->waited.empty()) {
            event = m_impl->waited.front();
            m_impl->waited.pop_front();
        } else if (!SDL_PollEvent(&event)) {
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
    SDL_Event event;
    int got = 0;
    if (deadlineMs) {
        const std::int64_t wait = std::max<std::int64_t>(0, *deadlineMs - m_clock.monotonicMs());
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
    } else {
        got = SDL_WaitEvent(&event);
    }
    if (got)
        m_impl->waited.push_back(event);
}

void SdlBackend::wake() {
    SDL_Event event{};
    event.type = m_impl->wakeEvent;
    SDL_PushEvent(&event);
}

void SdlBackend::sleep(int ms) {
    SDL_Delay(static_cast<Uint32>(std::max(0, ms)));
}

void SdlBackend::setScreenSize(Size size) {
    if (size == m_impl->size)
        return;
    m_impl->size = size;
    m_impl->texture.reset(SDL_CreateTexture(m_impl->renderer.get(), SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    SDL_SetWindowMinimumSize(m_impl->window.get(), std::max(1, size.width / 4),
                             std::max(1, size.height / 4));
    if (SDL_GetWindowFlags(m_impl->window.get()) & SDL_WINDOW_HIDDEN) {
        const Size window = m_impl->initialWindowSize(size);
        SDL_SetWindowSize(m_impl->window.get(), window.width, window.height);
        SDL_SetWindowPosition(m_impl->window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowSize(m_impl->window.get(), size.width, size.height);
    }
    m_impl->updateScaling();
    SDL_ShowWindow(m_impl->window.get());
}

void SdlBackend::present(const Bitmap& screen, const Rect& changed) {
    if (!m_impl->texture || screen.size() != m_impl->size)
        setScreenSize(screen.size());
    const Rect area = changed.intersected(screen.rect());
    if (!area.isEmpty() && m_impl->texture) {
        const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
        SDL_UpdateTexture(m_impl->texture.get(), &rect, screen.row(area.top).data() + area.left,
                          screen.width() * 4);
    }
    m_impl->present();
}

std::optional<Backend::FrameAccess> SdlBackend::openFrame(const Rect& area) {
    if (!m_impl->textureKeepsFrame || !m_impl->texture || m_impl->frameOpen || area.isEmpty() ||
        area.intersected(Rect::fromSize({}, m_impl->size)) != area)
        return std::nullopt;
    const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_impl->texture.get(), &rect, &pixels, &pitch) != 0)
        return std::nullopt;
    m_impl->frameOpen = true;
    return FrameAccess{static_cast<std::uint32_t*>(pixels), pitch / 4};
}

void SdlBackend::presentOpenFrame() {
    if (!m_impl->frameOpen)
        return;
    SDL_UnlockTexture(m_impl->texture.get());
    m_impl->frameOpen = false;
    m_impl->present();
}

void SdlBackend::setTitle(std::u16string_view title) {
    SDL_SetWindowTitle(m_impl->window.get(), utf16ToUtf8(title).c_str());
}

void SdlBackend::setIcon(const AlphaPicture& icon) {
    if (auto surface = surfaceOf(icon))
        SDL_SetWindowIcon(m_impl->window.get(), surface.get());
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
