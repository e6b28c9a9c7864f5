#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Rect.h"
#include "platform/window/Window.h"

#include <optional>

namespace platform {
class Screen;
class WindowSystem;
} // namespace platform

// Animates a window's picture straight on the screen picture: a snapshot of the screen is
// taken, the window is hidden or kept back, and pieces of its picture are drawn over the
// snapshot frame by frame, each frame presented, the screen repaired from the snapshot as the
// pieces move. Pauses go through the window system's sleep, so the pace is kept in whatever
// time the backend keeps (virtual time under test). Made on the stack for one animation.
//
// The caller sets m_nFlags and m_pWnd, then either CaptureWindow() (the window's own picture)
// or LoadWindowImage() (the chooser's picture) and runs one of the two animations.
class CWindowAnima {
public:
    // CaptureWindow() does nothing: the picture is loaded instead.
    static constexpr unsigned kNoCapture = 0x02;
    // ShowWithBlinds() leaves the window hidden at its end.
    static constexpr unsigned kNoShowAtEnd = 0x08;
    // The background snapshot is taken without hiding the window.
    static constexpr unsigned kKeepWindowForSnapshot = 0x40;

    static constexpr int kChooserPicture = 224;

    CWindowAnima();
    virtual ~CWindowAnima() = default;
    CWindowAnima(const CWindowAnima&) = delete;
    CWindowAnima& operator=(const CWindowAnima&) = delete;

    // Takes the whole window, frame included, as the picture and its rectangle as the place.
    void CaptureWindow(platform::Window& window);
    // Takes the chooser's picture; the place keeps its top-left corner and gets the picture's
    // size. False when the picture cannot be loaded (the animation then shows nothing of it).
    bool LoadWindowImage();
    // The four quarters of the picture fly apart diagonally and vanish; the window is hidden.
    void BurstHide();
    // Reveals the picture in vertical blinds, restores the screen, then shows the window
    // unless kNoShowAtEnd.
    void ShowWithBlinds();

    platform::Window* m_pWnd = nullptr;
    // The window's picture, from CaptureWindow() or LoadWindowImage(); none before.
    std::optional<platform::Bitmap> m_pImageDC;
    // The snapshot of the screen, the screen's size.
    platform::Bitmap m_pBackDC;
    // Where the window is on the screen.
    platform::Rect m_rcWindow;
    int m_nWidth = 0;
    int m_nHeight = 0;
    platform::Rect m_rcScreen;
    unsigned m_nFlags = 0;

private:
    void SaveBackground();
    // Copies part of the picture onto the screen; nothing when there is no picture.
    void drawImage(const platform::Rect& onScreen, platform::Point fromPicture);
    void restoreBackground(const platform::Rect& onScreen);
    void present(const platform::Rect& changed);
    void pause(int ms);

    platform::WindowSystem& m_windows;
    // The screen picture the animation draws on and presents.
    platform::Screen& m_pScreenDC;
};
