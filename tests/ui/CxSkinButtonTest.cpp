#include "ui/CxSkinButton.h"
#include "support/HeadlessWindows.h"
#include "ui/CBDialog.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Colour kBlue = rgb(0, 0, 200);
constexpr Colour kRed = rgb(200, 0, 0);
constexpr Colour kGreen = rgb(0, 200, 0);
constexpr Colour kGrey = rgb(90, 90, 90);
constexpr Colour kGround = rgb(250, 240, 160);

ControlTemplate button(int id, ControlKind kind, Point position, WindowStyle extra = {}) {
    ControlTemplate result;
    result.id = id;
    result.kind = kind;
    result.position = position;
    result.size = {40, 16}; // 60 x 26 pixels until the mask gives the size
    result.style = WindowStyle::Visible | WindowStyle::TabStop | extra;
    return result;
}

// A picture dialog of 150 x 104 pixels with skin buttons: 1001 gets its pictures when the
// dialog initialises, 1002 when the object is built (before it has a window), 1003..1005 are
// a radio group and 1006 a check box.
class SkinDialog : public CBDialog {
public:
    SkinDialog() : CBDialog(50) {
        LoadBackground(110);
        m_early.SetSkinBitmaps(101, 102, 0, 0, 105);
    }

    void doDataExchange() override {
        bindControl(1001, m_button);
        bindControl(1002, m_early);
        for (int i = 0; i < 3; ++i)
            bindControl(1003 + i, m_radio[i]);
        bindControl(1006, m_check);
    }
    bool onInitDialog() override {
        CBDialog::onInitDialog();
        m_button.SetSkinBitmaps(101, 102, overNumber, disabledNumber, 105);
        for (CxSkinButton& radio : m_radio)
            radio.SetSkinBitmaps(101, 102, 0, 0, 105);
        m_check.SetSkinBitmaps(101, 102, 0, 0, 105);
        return true;
    }
    bool onCommand(int id, int code) override {
        commands.push_back(id);
        return CBDialog::onCommand(id, code);
    }
    void onLButtonDown(Point) override { ++groundClicks; }

    std::uint16_t overNumber = 103;
    std::uint16_t disabledNumber = 0;
    CxSkinButton m_button;
    CxSkinButton m_early;
    CxSkinButton m_radio[3];
    CxSkinButton m_check;
    std::vector<int> commands;
    int groundClicks = 0;
};

// The pictures and the template, in place before the dialog object is built.
struct SkinResources : HeadlessWindows {
    SkinResources() {
        DialogTemplate dialogTemplate;
        dialogTemplate.number = 50;
        dialogTemplate.size = {100, 64};
        dialogTemplate.controls = {
            button(1001, ControlKind::PushButton, {10, 8}),
            button(1002, ControlKind::DefaultPushButton, {50, 8}),
            button(1003, ControlKind::RadioButton, {10, 32}, WindowStyle::Group),
            button(1004, ControlKind::RadioButton, {32, 32}),
            button(1005, ControlKind::RadioButton, {54, 32}),
            button(1006, ControlKind::CheckBox, {10, 48}, WindowStyle::Group),
        };
        resources.addDialogTemplate(dialogTemplate);
        resources.addBitmap(101, Bitmap(30, 20, kBlue));
        resources.addBitmap(102, Bitmap(30, 20, kRed));
        resources.addBitmap(103, Bitmap(30, 20, kGreen));
        resources.addBitmap(104, Bitmap(30, 20, kGrey));
        // Inside on the left 20 columns, pure white (outside) on the right 10.
        Bitmap mask(30, 20, kBlack);
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 30; ++x)
                mask.setPixel({x, y}, kWhite);
        }
        resources.addBitmap(105, mask);
        resources.addBitmap(110, Bitmap(150, 104, kGround));
    }
};

class CxSkinButtonTest : public ::testing::Test, public SkinResources {
protected:
    CxSkinButtonTest() { scenario.whenDialogOpen(50); }

    Colour at(Point p) { return windows.screen().picture().pixel(p); }
    bool run() {
        scenario.press(Key::Escape);
        return scenario.run([&] { dialog.doModal(); });
    }

    SkinDialog dialog;
    // Button 1001 sits at (15, 13); its inside is x 15..34, its white part x 35..44.
    static constexpr Point kOn{20, 18};
    static constexpr Point kOnWhitePart{40, 18};
    static constexpr Point kAway{120, 90};
};

TEST_F(CxSkinButtonTest, TheMaskGivesSizeAndOutlineAndItsWhitePartTakesNoClicks) {
    scenario.then([&] {
        EXPECT_EQ(dialog.m_button.rect(), (Rect{15, 13, 45, 33}));
        EXPECT_EQ(dialog.m_button.region(), Region(Rect{0, 0, 20, 20}));
        EXPECT_EQ(at(kOn), kBlue);
        EXPECT_EQ(at(kOnWhitePart), kGround) << "the dialog shows through the white part";
        HeadlessWindows::writeSnapshot(windows.screen().picture(), "skin-buttons");
    });
    scenario.click(kOnWhitePart).then([&] {
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_EQ(dialog.groundClicks, 1);
    });
    scenario.click(kOn).then([&] { EXPECT_EQ(dialog.commands, (std::vector<int>{1001})); });
    EXPECT_TRUE(run());
}

TEST_F(CxSkinButtonTest, OverPictureShowsUntilTheMouseLeavesOrPresses) {
    scenario.moveTo(kOn).then([&] {
        EXPECT_TRUE(dialog.m_button.m_bHover);
        EXPECT_EQ(at(kOn), kGreen);
    });
    scenario.moveTo(kOnWhitePart).then([&] {
        EXPECT_FALSE(dialog.m_button.m_bHover) << "leaving the outline is leaving the button";
        EXPECT_EQ(at(kOn), kBlue);
    });
    scenario.moveTo(kOn).mouseDown(kOn).then([&] {
        EXPECT_FALSE(dialog.m_button.m_bHover);
        EXPECT_EQ(at(kOn), kRed);
    });
    scenario.mouseUp(kOn).then([&] { EXPECT_EQ(at(kOn), kBlue); });
    scenario.moveTo(kOn.translated(1, 0)).then([&] { EXPECT_EQ(at(kOn), kGreen); });
    EXPECT_TRUE(run());
}

TEST_F(CxSkinButtonTest, DraggingOffAndBackOnTogglesThePushedLookAndReleasingOffIsNoClick) {
    scenario.moveTo(kOn).mouseDown(kOn).then([&] { EXPECT_EQ(at(kOn), kRed); });
    scenario.moveTo(kOnWhitePart).then([&] {
        EXPECT_EQ(at(kOn), kBlue);
        EXPECT_TRUE(dialog.m_button.m_bPressed);
    });
    scenario.moveTo(kOn).then([&] { EXPECT_EQ(at(kOn), kRed); });
    scenario.moveTo(kAway).then([&] { EXPECT_EQ(at(kOn), kBlue); });
    scenario.mouseUp(kAway).then([&] {
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_FALSE(dialog.m_button.m_bPressed);
        EXPECT_EQ(windows.capture(), nullptr);
    });
    EXPECT_TRUE(run());
}

TEST_F(CxSkinButtonTest, ADoubleClickIsTwoClicks) {
    scenario.doubleClick(kOn).then([&] {
        EXPECT_EQ(dialog.commands, (std::vector<int>{1001, 1001}));
    });
    EXPECT_TRUE(run());
}

TEST_F(CxSkinButtonTest, DisabledShowsTheNormalPictureWhenItHasNoDisabledOne) {
    for (std::uint16_t disabled : {std::uint16_t{0}, std::uint16_t{104}}) {
        SCOPED_TRACE(disabled);
        dialog.disabledNumber = disabled;
        dialog.commands.clear();
        scenario.then([&] { dialog.m_button.disable(); });
        scenario.click(kOn).then([&] {
            EXPECT_EQ(at(kOn), disabled == 0 ? kBlue : kGrey);
            EXPECT_TRUE(dialog.commands.empty());
        });
        EXPECT_TRUE(run());
        scenario.whenDialogOpen(50);
    }
}

TEST_F(CxSkinButtonTest, PicturesGivenBeforeTheWindowExistsOnlyMaskTheDrawing) {
    // Button 1002 keeps its template rectangle (75, 13) 60 x 26 and has no outline.
    scenario.then([&] {
        EXPECT_EQ(dialog.m_early.rect(), (Rect{75, 13, 135, 39}));
        EXPECT_FALSE(dialog.m_early.region());
        EXPECT_EQ(at({80, 18}), kBlue);
        EXPECT_EQ(at({100, 18}), kGround) << "the mask still masks the drawing";
        EXPECT_EQ(at({120, 18}), kGround) << "the template's part beyond the pictures";
    });
    scenario.click({100, 18}).then([&] {
        EXPECT_EQ(dialog.commands, (std::vector<int>{1002})) << "the whole rectangle clicks";
    });
    EXPECT_TRUE(run());
}

TEST_F(CxSkinButtonTest, RadioButtonsUncheckTheirGroupAndCheckBoxesToggle) {
    CxSkinButton* radio = dialog.m_radio;
    // Radio buttons at x 15, 48 and 81, y 52; the check box at (15, 78).
    scenario.click({20, 57}).click({53, 57}).then([&] {
        EXPECT_FALSE(radio[0].GetCheck()) << "unchecked by the posted message";
        EXPECT_TRUE(radio[1].GetCheck());
        EXPECT_FALSE(radio[2].GetCheck());
        EXPECT_EQ(at({53, 57}), kRed) << "a marked button shows its down picture";
        EXPECT_EQ(at({20, 57}), kBlue);
    });
    scenario.click({20, 83}).then([&] { EXPECT_TRUE(dialog.m_check.GetCheck()); });
    scenario.click({20, 83}).then([&] {
        EXPECT_FALSE(dialog.m_check.GetCheck());
        EXPECT_EQ(dialog.m_check.sendMessage(BM_GETCHECK), 0);
        EXPECT_TRUE(radio[1].GetCheck()) << "another group is left alone";
    });
    scenario.then([&] {
        dialog.m_button.sendMessage(BM_SETCHECK, 1);
        EXPECT_FALSE(dialog.m_button.m_bChecked) << "a push button has no mark";
        EXPECT_EQ(dialog.m_button.sendMessage(BM_GETCHECK), 0);
        radio[2].sendMessage(WM_SKINBUTTON_UNCHECK);
        EXPECT_TRUE(radio[1].GetCheck());
    });
    EXPECT_TRUE(run());
}

} // namespace
