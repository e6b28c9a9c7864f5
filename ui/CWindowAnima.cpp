#include "ui/CWindowAnima.h"

#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <array>
#include <utility>

using platform::Bitmap;
using platform::Point;
using platform::Rect;
using platform::Region;

namespace {

constexpr int kBurstFrames = 90;
constexpr int kBurstStep = 10;
constexpr int kBurstPauseMs = 1;
constexpr int kBlinds = 8;
constexpr int kBlindPauseMs = 100;
constexpr int kHidePauseMs = 10;

} // namespace

CWindowAnima::CWindowAnima()
    : m_windows(platform::WindowSystem::instance()), m_pScreenDC(m_windows.screen()) {
    const platform::Size screen = m_pScreenDC.size();
    m_rcScreen = Rect::fromSize({}, screen);
    m_pBackDC = Bitmap(screen);
}

void CWindowAnima::CaptureWindow(platform::Window& window) {
    if (m_nFlags & kNoCapture)
        return;
    m_rcWindow = window.screenRect();
    m_nWidth = m_rcWindow.width();
    m_nHeight = m_rcWindow.height();
    m_pImageDC = window.windowPixels();
}

bool CWindowAnima::LoadWindowImage() {
    m_pImageDC = m_windows.resources().bitmap(kChooserPicture);
    if (!m_pImageDC)
        return false;
    m_nWidth = m_pImageDC->width();
    m_nHeight = m_pImageDC->height();
    m_rcWindow = Rect::fromSize(m_rcWindow.topLeft(), m_pImageDC->size());
    return true;
}

void CWindowAnima::SaveBackground() {
    platform::Canvas(m_pBackDC).blit(m_rcScreen, m_pScreenDC.picture(), m_rcScreen.topLeft());
    if (!(m_nFlags & kKeepWindowForSnapshot) && m_pWnd) {
        m_pWnd->hide();
        pause(kHidePauseMs);
    }
    // Composed again without the window: what lies behind it.
    platform::Canvas(m_pBackDC).blit(m_rcWindow, m_pScreenDC.picture(), m_rcWindow.topLeft());
}

void CWindowAnima::BurstHide() {
    SaveBackground();
    const int w = m_nWidth / 2;
    const int h = m_nHeight / 2;
    // Top-left, top-right, bottom-left, bottom-right: where each starts, where its part of
    // the picture is, and which way it flies.
    struct Quarter {
        Point at;
        Point source;
        Point direction;
    };
    const Point origin = m_rcWindow.topLeft();
    std::array<Quarter, 4> quarters{{
        {origin, {0, 0}, {-1, -1}},
        {{origin.x + w, origin.y}, {w, 0}, {1, -1}},
        {{origin.x, origin.y + h}, {0, h}, {-1, 1}},
        {{origin.x + w, origin.y + h}, {w, h}, {1, 1}},
    }};
    // What the last frame's erasing changed is presented with the next frame.
    Region erased;
    for (int frame = 0; frame < kBurstFrames; ++frame) {
        Region changed = std::move(erased);
        for (const Quarter& q : quarters) {
            const Rect place = Rect::fromSize(q.at, {w, h});
            drawImage(place, q.source);
            changed.unite(place);
        }
        present(changed.bounds());
        pause(kBurstPauseMs);
        erased = Region();
        for (Quarter& q : quarters) {
            const Rect place = Rect::fromSize(q.at, {w, h});
            restoreBackground(place);
            erased.unite(place);
            q.at = {q.at.x + q.direction.x * kBurstStep, q.at.y + q.direction.y * kBurstStep};
        }
    }
    present(erased.bounds());
}

void CWindowAnima::ShowWithBlinds() {
    SaveBackground();
    const int width = m_nWidth;
    const int stride = width / kBlinds;
    if (stride > 0) {
        const Point origin = m_rcWindow.topLeft();
        for (int band = 4, revealed = 0; revealed < stride; revealed += band, band += 4) {
            Region drawn;
            for (int x = 0; x < width; x += stride) {
                const int from = x + revealed;
                const int to = std::min(from + band, width);
                if (from >= to)
                    continue;
                const Rect place{origin.x + from, origin.y, origin.x + to, origin.y + m_nHeight};
                drawImage(place, {from, 0});
                drawn.unite(place);
            }
            present(drawn.bounds());
            pause(kBlindPauseMs);
        }
    }
    restoreBackground(m_rcWindow);
    present(m_rcWindow);
    if (!(m_nFlags & kNoShowAtEnd) && m_pWnd)
        m_pWnd->show();
}

void CWindowAnima::drawImage(const Rect& onScreen, Point fromPicture) {
    if (!m_pImageDC)
        return;
    m_pScreenDC.canvas().blit(onScreen, *m_pImageDC, fromPicture);
}

void CWindowAnima::restoreBackground(const Rect& onScreen) {
    m_pScreenDC.canvas().blit(onScreen, m_pBackDC, onScreen.topLeft());
}

void CWindowAnima::present(const Rect& changed) {
    m_pScreenDC.present(changed);
}

void CWindowAnima::pause(int ms) {
    m_windows.sleep(ms);
}
