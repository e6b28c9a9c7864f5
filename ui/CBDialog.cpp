#include "ui/CBDialog.h"

#include "platform/window/WindowSystem.h"

using platform::Canvas;
using platform::Rect;

CBDialog::CBDialog(int templateNumber) : Dialog(templateNumber) {}

void CBDialog::LoadBackground(int number) {
    m_backgroundNumber = number;
    m_bmpBackground.reset();
    if (isCreated())
        m_bmpBackground = system().resources().bitmap(number);
}

void CBDialog::onCreate() {
    Dialog::onCreate();
    if (m_backgroundNumber != 0 && !m_bmpBackground)
        m_bmpBackground = system().resources().bitmap(m_backgroundNumber);
}

void CBDialog::onDestroy() {
    m_bmpBackground.reset();
    Dialog::onDestroy();
}

bool CBDialog::onEraseBackground(Canvas& canvas) {
    Dialog::onEraseBackground(canvas);
    if (!m_bmpBackground || m_bmpBackground->isEmpty())
        return true;
    const platform::Bitmap& picture = *m_bmpBackground;
    const Rect client = clientRect();
    const int W = client.width();
    const int H = client.height();
    const int w = picture.width();
    const int h = picture.height();
    switch (m_nBackgroundMode) {
    case kBackgroundTile:
        for (int y = 0; y < H; y += h) {
            for (int x = 0; x < W; x += w)
                canvas.blit(Rect::fromSize({x, y}, picture.size()), picture, {0, 0});
        }
        break;
    case kBackgroundCentre: {
        const int x = w < W ? (W - w) / 2 : 0;
        const int y = h < H ? (H - h) / 2 : 0;
        canvas.blit(Rect::fromSize({x, y}, picture.size()), picture, {0, 0});
        break;
    }
    case kBackgroundStretch:
        canvas.stretchBlit({0, 0, W, H}, picture, picture.rect());
        break;
    default:
        break;
    }
    return true;
}
