#include "about/CTipStatic.h"

#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowSystem.h"

using platform::Bitmap;
using platform::Rect;

CTipStatic::CTipStatic()
    : m_font(
          platform::FontSpec{.face = u"Sylfaen", .height = 18, .weight = platform::kWeightBold}) {}

bool CTipStatic::AddText(std::u16string text) {
    if (m_nCount == kSlots)
        return false;
    m_texts[static_cast<std::size_t>(m_nCount)] = std::move(text);
    if (m_nCount == 0)
        setText(m_texts[0]);
    ++m_nCount;
    return true;
}

Bitmap CTipStatic::pictureWith(int index, int previous) {
    setFont(m_font, platform::Redraw::Yes);
    setText(m_texts[static_cast<std::size_t>(index)]);
    update();
    Bitmap picture = pixels();
    // The control keeps the text that showed before; the screen alone gets the new one.
    setText(m_texts[static_cast<std::size_t>(previous)]);
    update();
    return picture;
}

void CTipStatic::showColumns(const Bitmap& picture, int x, int width) {
    {
        platform::WindowCanvas canvas(*this);
        canvas->blit(Rect{x, 0, x + width, picture.height()}, picture, {x, 0});
    }
    platform::WindowSystem& windows = system();
    windows.screen().composeAndPresent();
    windows.sleep(1);
}

void CTipStatic::RevealFromLeft() {
    // Nothing stored: nothing to wipe in.
    if (m_nCount == 0 || !isCreated())
        return;
    m_nCurrent = m_nCurrent == 0 ? m_nCount - 1 : m_nCurrent - 1;
    const Bitmap picture = pictureWith(m_nCurrent, m_nCurrent + 1 == m_nCount ? 0 : m_nCurrent + 1);
    const int width = clientRect().width();
    for (int x = 0; x <= width + 1; x += 2)
        showColumns(picture, x, 2);
}

void CTipStatic::RevealFromRight() {
    if (m_nCount == 0 || !isCreated())
        return;
    m_nCurrent = m_nCurrent + 1 == m_nCount ? 0 : m_nCurrent + 1;
    const Bitmap picture = pictureWith(m_nCurrent, m_nCurrent == 0 ? m_nCount - 1 : m_nCurrent - 1);
    const int width = clientRect().width();
    for (int x = width; x >= 0; x -= 2)
        showColumns(picture, x, 2);
    showColumns(picture, 0, 1);
}
