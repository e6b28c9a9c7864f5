#include "support/HeadlessWindows.h"

#include "platform/window/Messages.h"
#include "platform/window/WindowCanvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

// A window of one colour that counts what reaches it.
class Plain : public Window {
public:
    explicit Plain(Colour colour) : m_colour(colour) {}
    Colour backgroundColour() const override { return m_colour; }
    std::intptr_t onMessage(unsigned message, std::intptr_t wParam, std::intptr_t) override {
        if (message == kMessageUser + 1)
            received += wParam;
        return 0;
    }
    void onMouseMove(Point client) override { moves.push_back(client); }
    void onMouseLeave() override { ++leaves; }
    void onLButtonDown(Point client) override { downs.push_back(client); }

    std::atomic<std::intptr_t> received = 0;
    std::vector<Point> moves;
    std::vector<Point> downs;
    int leaves = 0;

private:
    Colour m_colour;
};

class ScreenTest : public ::testing::Test, public HeadlessWindows {
protected:
    ScreenTest() {
        desktop.create(nullptr, {0, 0, 200, 100}, WindowStyle::Popup | WindowStyle::Visible);
        windows.paintAll();
    }

    Colour screenAt(Point p) { return windows.screen().picture().pixel(p); }

    Plain desktop{kWhite};
};

TEST_F(ScreenTest, TheFirstTopLevelWindowIsTheDesktopAndFillsTheScreen) {
    EXPECT_EQ(windows.desktopWindow(), &desktop);
    EXPECT_EQ(windows.screen().size(), (Size{200, 100}));
    EXPECT_EQ(backend.presented().size(), (Size{200, 100}));
    EXPECT_EQ(backend.presented().pixel({199, 99}), kWhite);
}

TEST_F(ScreenTest, WholeWindowAlphaBlendsOverWhatLiesBelow) {
    Plain popup(rgb(255, 0, 0));
    popup.create(nullptr, {20, 20, 60, 60},
                 WindowStyle::Popup | WindowStyle::Visible | WindowStyle::ThinBorder);
    EXPECT_EQ(popup.windowPixels().size(), (Size{40, 40}));
    EXPECT_EQ(popup.windowPixels().pixel({0, 0}), kBlack) << "the frame is part of the window";
    EXPECT_EQ(popup.pixels().size(), (Size{38, 38}));
    struct Case {
        std::optional<std::uint8_t> alpha;
        Colour expected;
    };
    for (const Case& c : {Case{std::nullopt, rgb(255, 0, 0)}, Case{0, kWhite},
                          Case{128, rgb(255, 127, 127)}, Case{255, rgb(255, 0, 0)}}) {
        popup.setAlpha(c.alpha);
        windows.paintAll();
        EXPECT_EQ(screenAt({30, 30}), c.expected) << "alpha " << (c.alpha ? int(*c.alpha) : -1);
        EXPECT_EQ(backend.presented().pixel({30, 30}), c.expected);
        EXPECT_EQ(screenAt({10, 10}), kWhite);
        EXPECT_EQ(windows.windowFromPoint({30, 30}), c.alpha == 0 ? &desktop : &popup)
            << "a window faded out completely lets the mouse through";
    }
}

TEST_F(ScreenTest, BringToTopRaisesAPopupOverTheOneThatCoveredIt) {
    Plain lower(rgb(255, 0, 0));
    Plain upper(rgb(0, 0, 255));
    lower.create(nullptr, {20, 20, 60, 60}, WindowStyle::Popup | WindowStyle::Visible);
    upper.create(nullptr, {40, 40, 80, 80}, WindowStyle::Popup | WindowStyle::Visible);
    windows.paintAll();
    EXPECT_EQ(screenAt({50, 50}), rgb(0, 0, 255));
    lower.bringToTop();
    windows.paintAll();
    EXPECT_EQ(screenAt({50, 50}), rgb(255, 0, 0));
    EXPECT_EQ(windows.windowFromPoint({50, 50}), &lower);
    EXPECT_EQ(screenAt({70, 70}), rgb(0, 0, 255));
}

TEST_F(ScreenTest, OnlyWhatChangedIsComposedAndPresented) {
    Plain popup(rgb(0, 0, 255));
    popup.create(nullptr, {20, 20, 60, 60}, WindowStyle::Popup | WindowStyle::Visible);
    windows.paintAll();
    const long frames = backend.presentCount();
    windows.paintAll();
    EXPECT_EQ(backend.presentCount(), frames) << "nothing changed, nothing presented";
    popup.setAlpha(100);
    windows.paintAll();
    EXPECT_EQ(backend.lastChanged(), (Rect{20, 20, 60, 60}));
    {
        WindowCanvas canvas(desktop);
        canvas->fillRect({150, 50, 160, 60}, kBlack);
    }
    windows.paintAll();
    EXPECT_EQ(screenAt({155, 55}), kBlack);
}

TEST_F(ScreenTest, ARegionShapesAPopupOnTheScreenAndForTheMouse) {
    Plain popup(rgb(0, 0, 255));
    popup.create(nullptr, {20, 20, 60, 60}, WindowStyle::Popup | WindowStyle::Visible);
    Region diamondish(Rect{10, 0, 30, 40});
    popup.setRegion(diamondish);
    windows.paintAll();
    EXPECT_EQ(screenAt({25, 30}), kWhite) << "outside the region the desktop shows";
    EXPECT_EQ(screenAt({35, 30}), rgb(0, 0, 255));
    EXPECT_EQ(windows.windowFromPoint({25, 30}), &desktop);
    EXPECT_EQ(windows.windowFromPoint({35, 30}), &popup);
}

TEST_F(ScreenTest, DrawingOnTheScreenStaysUntilTheWindowsThereChange) {
    {
        Canvas canvas = windows.screen().canvas();
        canvas.setLineMode(LineMode::Invert);
        canvas.moveTo({10, 10});
        canvas.lineTo({100, 10});
    }
    windows.screen().present(Rect{10, 10, 100, 11});
    EXPECT_EQ(backend.lastChanged(), (Rect{10, 10, 100, 11})) << "only what the effect drew";
    EXPECT_EQ(backend.presented().pixel({50, 10}), kBlack);
    windows.paintAll();
    EXPECT_EQ(screenAt({50, 10}), kBlack) << "no window changed there";
    desktop.invalidate();
    windows.paintAll();
    EXPECT_EQ(screenAt({50, 10}), kWhite);
}

// Frames are composed straight into the frame on display; the picture catches up before an
// effect draws on it, so what the effect presents is the picture the windows make.
TEST_F(ScreenTest, AnEffectOverAFrameComposedInPlaceSeesTheWindowsAsShown) {
    Plain popup(rgb(255, 0, 0));
    popup.create(nullptr, {20, 20, 60, 60}, WindowStyle::Popup | WindowStyle::Visible);
    popup.setAlpha(128);
    windows.paintAll();
    const Bitmap shown = backend.presented();
    EXPECT_EQ(shown.pixel({30, 30}), rgb(255, 127, 127));
    const auto line = [&] {
        Canvas canvas = windows.screen().canvas();
        canvas.setLineMode(LineMode::Invert);
        canvas.moveTo({0, 30});
        canvas.lineTo({100, 30});
        windows.screen().present(Rect{0, 30, 100, 31});
    };
    line();
    EXPECT_EQ(backend.presented().pixel({30, 30}), rgb(0, 128, 128));
    EXPECT_EQ(backend.presented().pixel({10, 30}), kBlack);
    line();
    EXPECT_EQ(backend.presented(), shown);
    popup.setAlpha(std::nullopt);
    desktop.invalidate();
    windows.paintAll();
    EXPECT_EQ(backend.presented().pixel({30, 30}), rgb(255, 0, 0));
    EXPECT_EQ(backend.presented(), windows.screen().picture());
}

TEST_F(ScreenTest, PostsFromAnotherThreadAllArriveAndPostsToNoWindowAreDropped) {
    std::thread poster([&] {
        for (int i = 0; i < 1000; ++i) {
            windows.post({desktop.handle(), kMessageUser + 1, 1, 0});
            windows.post({0, kMessageUser + 1, 1, 0});
        }
    });
    scenario.when("a thousand posts", [&] { return desktop.received == 1000; });
    EXPECT_TRUE(scenario.run());
    poster.join();
    EXPECT_EQ(desktop.received, 1000);
}

TEST_F(ScreenTest, CaptureLeaveTrackingAndCursors) {
    Plain child(rgb(0, 128, 0));
    child.create(&desktop, {10, 10, 50, 50}, WindowStyle::Child | WindowStyle::Visible);
    auto hand = std::make_shared<Cursor>();
    child.setCursor(hand);
    scenario.moveTo({20, 20}).then([&] {
        EXPECT_EQ(backend.cursor(), hand.get());
        EXPECT_TRUE(windows.trackMouseLeave(child));
    });
    scenario.moveTo({100, 80}).then([&] {
        EXPECT_EQ(child.leaves, 1);
        EXPECT_EQ(backend.cursor(), nullptr);
        EXPECT_FALSE(windows.trackMouseLeave(child)) << "the pointer is not over it";
        windows.setCapture(child);
    });
    scenario.moveTo({150, 90}).mouseDown({150, 90}).then([&] {
        ASSERT_FALSE(child.moves.empty());
        EXPECT_EQ(child.moves.back(), (Point{140, 80})) << "the captor hears moves anywhere";
        EXPECT_EQ(child.downs, (std::vector<Point>{{140, 80}}));
        windows.releaseCapture();
        child.disable();
    });
    scenario.click({20, 20}).then([&] {
        EXPECT_EQ(child.downs.size(), 1u) << "a disabled window takes no clicks";
        EXPECT_TRUE(desktop.downs.empty());
    });
    EXPECT_TRUE(scenario.run());
}

} // namespace
