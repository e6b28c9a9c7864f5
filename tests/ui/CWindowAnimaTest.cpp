#include "ui/CWindowAnima.h"
#include "support/FrameGrabber.h"
#include "support/HeadlessWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;

namespace {

// A picture in which every pixel tells where it came from.
Bitmap numberedPicture(Size size) {
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            picture.setPixel({x, y}, rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                         static_cast<std::uint8_t>(128 + x / 256 + 2 * (y / 256))));
    }
    return picture;
}

class Pictured : public Window {
public:
    explicit Pictured(Bitmap picture) : m_picture(std::move(picture)) {}
    bool onEraseBackground(Canvas& canvas) override {
        canvas.blit(clientRect(), m_picture, {0, 0});
        return true;
    }

private:
    Bitmap m_picture;
};

// Compares every pixel of the screen with what the oracle says should be there.
void expectScreen(const Bitmap& screen, const std::function<Colour(Point)>& expected,
                  const std::string& when) {
    ASSERT_FALSE(screen.isEmpty()) << when << ": no frame";
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            ASSERT_EQ(screen.pixel({x, y}), expected({x, y})) << when << " at " << x << "," << y;
    }
}

struct Desk : HeadlessWindows {
    // A desktop window that shows its own numbered picture.
    explicit Desk(Size size = {944, 604}) : desktop(numberedPicture(size)) {
        desktop.create(nullptr, Rect::fromSize({}, size),
                       WindowStyle::Popup | WindowStyle::Visible);
        windows.paintAll();
    }
    ~Desk() { desktop.destroyWindow(); }
    Pictured desktop;
};

// The four quarters of the game window fly apart by 10 pixels a frame over black.
TEST(BurstHide, TheQuartersFlyApartFrameByFrameAndLeaveBlack) {
    Desk desk;
    const Bitmap picture = numberedPicture({944, 604});
    FrameGrabber grabber(desk.backend);
    const std::vector<int> frames{0, 1, 15, 45, 89};
    std::int64_t start = 0;
    desk.scenario.then([&] {
        start = desk.windows.now();
        // The window is hidden and given 10 ms; frame f shows during the pause that ends at
        // 11 + f.
        for (const int f : frames)
            grabber.grabAt(start + 11 + f);
        CWindowAnima anima;
        anima.m_pWnd = &desk.desktop;
        anima.CaptureWindow(desk.desktop);
        anima.BurstHide();
        EXPECT_EQ(desk.windows.now(), start + 10 + 90);
    });
    ASSERT_TRUE(desk.scenario.run());
    for (const int f : frames) {
        const int d = 10 * f;
        expectScreen(
            grabber.at(start + 11 + f),
            [&](Point p) {
                // Quarter by quarter: where it is now and where its part of the picture is.
                const int qx = p.x < 472 ? 0 : 1;
                const int qy = p.y < 302 ? 0 : 1;
                const Point source{p.x + (qx == 0 ? d : -d), p.y + (qy == 0 ? d : -d)};
                const bool inQuarter = source.x >= 472 * qx && source.x < 472 * (qx + 1) &&
                                       source.y >= 302 * qy && source.y < 302 * (qy + 1);
                return inQuarter ? picture.pixel(source) : kBlack;
            },
            "frame " + std::to_string(f));
    }
    EXPECT_FALSE(desk.desktop.isShownFlag());
    expectScreen(
        desk.backend.presented(), [](Point) { return kBlack; }, "after the burst");
    HeadlessWindows::writeSnapshot(grabber.at(start + 11 + 15), "burst-frame-15");
}

struct BlindsCase {
    const char* name;
    int width;
    int frame;    // 0-based
    int revealed; // of each strip, after that frame
};

void PrintTo(const BlindsCase& c, std::ostream* out) {
    *out << c.name;
}

class ShowWithBlinds : public testing::TestWithParam<BlindsCase> {};

// The chooser's way: the picture is loaded (224), the window kept as it is; every strip fills
// from its left edge in bands of 4, 8, 12 ... pixels, 100 ms apart.
TEST_P(ShowWithBlinds, EachStripFillsFromItsLeftEdge) {
    const BlindsCase& c = GetParam();
    Desk desk;
    const Bitmap picture = numberedPicture({c.width, 90});
    desk.resources.addBitmap(CWindowAnima::kChooserPicture, picture);
    const Bitmap before = numberedPicture({944, 604});
    Window hidden;
    hidden.create(nullptr, {300, 200, 320, 220}, WindowStyle::Popup);
    const Point at{250, 140};
    const int stride = c.width / 8;
    FrameGrabber grabber(desk.backend);
    std::int64_t start = 0;
    desk.scenario.then([&] {
        start = desk.windows.now();
        grabber.grabAt(start + 100 * c.frame + 50);
        CWindowAnima anima;
        anima.m_nFlags = 0x4A;
        anima.m_pWnd = &hidden;
        anima.CaptureWindow(hidden);
        ASSERT_TRUE(anima.LoadWindowImage());
        anima.m_rcWindow = Rect::fromSize(at, anima.m_rcWindow.size());
        anima.ShowWithBlinds();
    });
    ASSERT_TRUE(desk.scenario.run());
    expectScreen(
        grabber.at(start + 100 * c.frame + 50),
        [&](Point p) {
            const Point q{p.x - at.x, p.y - at.y};
            if (picture.rect().contains(q) && q.x % stride < c.revealed)
                return picture.pixel(q);
            return before.pixel(p);
        },
        c.name);
    expectScreen(
        desk.backend.presented(), [&](Point p) { return before.pixel(p); }, "after");
    EXPECT_FALSE(hidden.isShownFlag()) << "the window's visibility is left as it was";
    hidden.destroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Strips, ShowWithBlinds,
    testing::Values(
        // The chooser's picture: strips 54 apart, bands 4, 8, 12, 16, 20.
        BlindsCase{"ChooserFirstFrame", 439, 0, 4}, BlindsCase{"ChooserMiddleFrame", 439, 2, 24},
        BlindsCase{"ChooserLastFrame", 439, 4, 60},
        // A width that is a multiple of 8 gives eight strips, any other a ninth, narrower one.
        BlindsCase{"EightStrips", 80, 1, 12}, BlindsCase{"NinthStrip", 83, 0, 4}),
    [](const testing::TestParamInfo<BlindsCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(ShowWithBlindsEdges, NoPictureOrANarrowWindowShowsNothingAndTheWindowAppears) {
    for (const int width : {0, 7}) {
        Desk desk;
        if (width > 0)
            desk.resources.addBitmap(CWindowAnima::kChooserPicture, numberedPicture({width, 30}));
        Window shown;
        shown.create(nullptr, {300, 200, 320, 220}, WindowStyle::Popup);
        const long framesBefore = desk.backend.presentCount();
        desk.scenario.then([&] {
            const std::int64_t start = desk.windows.now();
            CWindowAnima anima;
            anima.m_nFlags = 0x42;
            anima.m_pWnd = &shown;
            EXPECT_EQ(anima.LoadWindowImage(), width > 0);
            anima.ShowWithBlinds();
            EXPECT_EQ(desk.windows.now(), start) << "no blinds, no pauses";
        });
        ASSERT_TRUE(desk.scenario.run());
        EXPECT_TRUE(shown.isShownFlag()) << width;
        EXPECT_EQ(desk.backend.presented(), desk.windows.screen().picture()) << width;
        EXPECT_GE(desk.backend.presentCount(), framesBefore);
        shown.destroyWindow();
    }
}

} // namespace
