#include "support/HeadlessGame.h"

#include "about/CAboutCtrl.h"
#include "platform/window/Dialog.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The panel alone in a small dialog, so that its ticks come every 60 ms without the credits'
// pause: the panel control of the About box, at the top-left corner.
class PanelDialog : public Dialog {
public:
    PanelDialog() : Dialog(60) {}
    CAboutCtrl m_panel;

protected:
    void doDataExchange() override { bindControl(1014, m_panel); }
};

class AboutPanelTest : public ::testing::Test, public HeadlessGame {
protected:
    AboutPanelTest() {
        DialogTemplate t;
        t.number = 60;
        t.size = {388, 220};
        ControlTemplate panel;
        panel.id = 1014;
        panel.kind = ControlKind::Static;
        panel.size = {388, 220};
        panel.controlStyle = kStaticBlackFrame;
        t.controls.push_back(panel);
        resources.addDialogTemplate(t);
        ground = *resources.bitmap(CAboutCtrl::kGroundPicture);
        scenario.whenDialogOpen(60).then([this] { openedAt = windows.now(); });
    }
    // Lets the panel draw `ticks` frames since it opened.
    void afterTicks(int ticks, std::function<void()> check) {
        scenario
            .when("the panel's frame " + std::to_string(ticks),
                  [this, ticks] { return windows.now() >= openedAt + 60 * ticks; })
            .then(std::move(check));
    }
    // The panel's pixels in a rectangle of it that differ from its ground.
    int changed(const Rect& area) {
        const Bitmap shown = dialog.m_panel.pixels();
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                count += shown.pixel({x, y}) != ground.pixel({x, y});
        }
        return count;
    }
    // The bounds of the logo on the panel: the changed pixels left of the text column.
    Rect logoBounds() {
        const Bitmap shown = dialog.m_panel.pixels();
        Rect bounds{1 << 20, 1 << 20, -1, -1};
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < CAboutCtrl::kTextLeft; ++x) {
                if (shown.pixel({x, y}) == ground.pixel({x, y}))
                    continue;
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                          std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
            }
        }
        return bounds;
    }
    bool run() {
        const std::string failures = HeadlessGame::run([this] { dialog.doModal(); });
        EXPECT_EQ(failures, "");
        return failures.empty();
    }

    PanelDialog dialog;
    Bitmap ground;
    std::int64_t openedAt = 0;
};

TEST_F(AboutPanelTest, TheTextRisesFromTheLineAt330AndNeverShowsBelowIt) {
    const Rect textColumn{CAboutCtrl::kTextLeft, 0, CAboutCtrl::kTextLeft + 380,
                          CAboutCtrl::kTextBottom};
    const Rect belowTheLine{CAboutCtrl::kTextLeft, CAboutCtrl::kTextBottom, 582, 358};
    ASSERT_EQ(ground.size(), (Size{584, 360}));
    afterTicks(29, [&] {
        EXPECT_EQ(dialog.m_panel.textTop(), 358 - 29);
        EXPECT_EQ(changed(textColumn), 0) << "the text has not reached the line yet";
    });
    afterTicks(60, [&] {
        EXPECT_GT(changed({CAboutCtrl::kTextLeft, 300, 574, 330}), 100) << "the heading rises";
        EXPECT_EQ(changed({CAboutCtrl::kTextLeft, 0, 574, 298}), 0);
        EXPECT_EQ(changed(belowTheLine), 0);
        snapshot("about-panel-heading");
    });
    afterTicks(400, [&] {
        EXPECT_GT(changed(textColumn), 5000) << "the paragraph fills the column";
        EXPECT_EQ(changed(belowTheLine), 0);
        snapshot("about-panel-paragraph");
    });
    run();
}

TEST_F(AboutPanelTest, TheLogoRollsOnTheDrumAndComesBackFromTheEdges) {
    struct Frame {
        int ticks;
        int logoX;
        int logoY;
    };
    std::vector<int> drumWidths;
    // Every tick moves the logo 2 right and 1 down; past the right edge (582) it restarts at
    // minus half its width, past the bottom (358) at minus its height.
    for (const Frame f : {Frame{1, 2, 1}, Frame{20, 40, 20}, Frame{45, 90, 45},
                          Frame{291, 582, 291}, Frame{292, -72, 292}, Frame{359, 62, -144}}) {
        afterTicks(f.ticks, [this, f, &drumWidths] {
            SCOPED_TRACE("after " + std::to_string(f.ticks) + " ticks");
            EXPECT_EQ(dialog.m_panel.logoX(), f.logoX);
            EXPECT_EQ(dialog.m_panel.logoY(), f.logoY);
            if (f.ticks > 45)
                return;
            // The columns lie on a drum of radius 144 / 4.25 around the logo's place, and ripple
            // at most 10 pixels up or down.
            const Rect logo = logoBounds();
            EXPECT_GE(logo.left, f.logoX - 34);
            EXPECT_LE(logo.right, f.logoX + 35);
            EXPECT_GE(logo.top, f.logoY - 8);
            EXPECT_LE(logo.bottom, f.logoY + 144 + 13);
            if (f.logoX >= 34)
                drumWidths.push_back(logo.width());
            snapshot("about-panel-drum-" + std::to_string(f.ticks));
        });
    }
    run();
    // Seen at two phases, the turning drum shows the logo at two different widths.
    ASSERT_EQ(drumWidths.size(), 2u);
    EXPECT_GT(std::min(drumWidths[0], drumWidths[1]), 20);
    EXPECT_GT(std::abs(drumWidths[0] - drumWidths[1]), 5);
}

TEST_F(AboutPanelTest, TheTextComesBackFromTheBottomOnceItsTopIsPast430Above) {
    afterTicks(788, [&] { EXPECT_EQ(dialog.m_panel.textTop(), 358 - 788); });
    afterTicks(789, [&] { EXPECT_EQ(dialog.m_panel.textTop(), 358); });
    afterTicks(790, [&] { EXPECT_EQ(dialog.m_panel.textTop(), 357); });
    run();
}

} // namespace
