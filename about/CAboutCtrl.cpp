#include "about/CAboutCtrl.h"

#include "about/AboutTexts.h"

#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowSystem.h"

#include <cmath>

using platform::Bitmap;
using platform::Canvas;
using platform::Rect;
using platform::TextFormat;

namespace {

constexpr double kRadiansPerDegree = 0.0174;

platform::Font panelFont(int height, int weight) {
    return platform::Font(
        platform::FontSpec{.face = u"Sylfaen", .height = height, .weight = weight});
}

} // namespace

void CAboutCtrl::preSubclassWindow() {
    m_nPhaseA = 180;
    m_nPhaseB = 60;
    m_nStep = 6;
    m_nTextWidth = 380;
    m_nTextHeight = 430;
    AboutTextBitmap();
    const platform::Resources& resources = system().resources();
    m_logo = resources.bitmap(kLogoPicture).value_or(Bitmap());
    m_nLogoWidth = m_logo.width();
    m_nLogoHeight = m_logo.height();
    m_background = resources.bitmap(kGroundPicture).value_or(Bitmap());
    // Until the first tick the panel shows its bare ground.
    m_backBuffer = m_background;
    m_nTextTop = clientRect().height();
    setTimer(kFrameTimer, kFramePeriodMs);
}

void CAboutCtrl::AboutTextBitmap() {
    m_textSurface = Bitmap(m_nTextWidth, m_nTextHeight, platform::kWhite);
    Canvas canvas(m_textSurface);
    canvas.setBackground(platform::Background::Transparent);
    const platform::Font heading = panelFont(20, platform::kWeightBold);
    const platform::Font emphasis = panelFont(18, platform::kWeightBold);
    const platform::Font body = panelFont(18, platform::kWeightNormal);
    int top = 0;
    std::u16string_view rest = about::kAboutText;
    while (true) {
        const std::size_t feed = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, feed);
        const platform::Font* font = &body;
        TextFormat format = TextFormat::EditControl | TextFormat::WordBreak;
        canvas.setTextColour(platform::kBlack);
        if (!line.empty() && (line.front() == u'\t' || line.front() == u'\r')) {
            const char16_t lead = line.front();
            line.remove_prefix(std::min(line.find_first_not_of(lead), line.size()));
            format = format | TextFormat::Center;
            font = lead == u'\t' ? &heading : &emphasis;
            if (lead == u'\t')
                canvas.setTextColour(platform::rgb(16, 140, 231));
        }
        canvas.setFont(*font);
        canvas.drawText(Rect{0, top, m_nTextWidth, m_nTextHeight}, line, format);
        // One line's height, however many the wrap made: only the last line may wrap.
        top += font->metrics().height;
        if (feed == std::u16string_view::npos)
            break;
        rest.remove_prefix(feed + 1);
    }
}

void CAboutCtrl::showNextFrame() {
    const Rect client = clientRect();
    const int width = client.width();
    const int height = client.height();

    m_nLogoX += 2;
    if (m_nLogoX > width)
        m_nLogoX = -(m_nLogoWidth / 2);
    m_nLogoY += 1;
    if (m_nLogoY > height)
        m_nLogoY = -m_nLogoHeight;

    Canvas buffer(m_backBuffer);
    buffer.blit(Rect{0, 0, width, height}, m_background, {0, 0});
    // The logo's columns lie on a turning drum and ripple up and down.
    const double radius = m_nLogoWidth / 4.25;
    for (int i = 1; i < m_nLogoWidth; ++i) {
        const int x =
            static_cast<int>(std::cos((i + m_nPhaseA) * kRadiansPerDegree) * radius + m_nLogoX);
        const int y =
            static_cast<int>(std::sin((i + m_nPhaseB) * kRadiansPerDegree) * 10 + 2.5 + m_nLogoY);
        buffer.blit(Rect::fromSize({x, y}, {1, m_nLogoHeight}), m_logo, {i, 0}, platform::Rop::And);
    }

    const int top = m_nTextTop;
    m_nTextTop = top - 1;
    if (kTextBottom - top > 0)
        buffer.blit(Rect{kTextLeft, top, kTextLeft + m_nTextWidth, kTextBottom}, m_textSurface,
                    {0, 0}, platform::Rop::And);
    if (m_nTextTop < -m_nTextHeight)
        m_nTextTop = height;

    {
        platform::WindowCanvas window(*this);
        window->blit(client, m_backBuffer, {0, 0});
    }

    m_nPhaseA += static_cast<int>(m_nStep * 0.5);
    m_nPhaseB += m_nStep * 2;
    if (m_nPhaseA >= 360)
        m_nPhaseA = 0;
    if (m_nPhaseB >= 360)
        m_nPhaseB = 0;
}

void CAboutCtrl::onTimer(int id) {
    if (id == kFrameTimer)
        showNextFrame();
}

bool CAboutCtrl::onEraseBackground(Canvas& /*canvas*/) {
    // Every frame covers the whole panel.
    return true;
}

void CAboutCtrl::onPaint(Canvas& canvas) {
    canvas.blit(clientRect(), m_backBuffer, {0, 0});
}
