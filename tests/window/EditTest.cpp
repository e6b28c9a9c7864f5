#include "TestDialogs.h"
#include "support/HeadlessWindows.h"

#include "platform/window/Edit.h"
#include "platform/window/Messages.h"

#include <gtest/gtest.h>

using namespace testing_windows;

namespace {

// A name field as the player-name dialog has it: 13 units, centred, scrolling, with a border.
class EditTest : public ::testing::Test, public HeadlessWindows {
protected:
    EditTest() {
        ControlTemplate field =
            control(1011, ControlKind::Edit, {34, 48}, {124, 16}, kEditCenter | kEditAutoHScroll);
        field.style = field.style | WindowStyle::Border;
        resources.addDialogTemplate(dialogTemplate(
            40, {190, 112}, WindowStyle::ThinBorder,
            {field, control(1009, ControlKind::DefaultPushButton, {70, 80}, {50, 24}, 0, u"OK")}));
        dialog.initHook = [this] {
            edit().setLimit(13);
            edit().setText(u"");
        };
        scenario.whenDialogOpen(40);
    }

    Edit& edit() { return *static_cast<Edit*>(dialog.child(1011)); }

    RecordingDialog dialog{40};
};

TEST_F(EditTest, ArmenianTextFillsTheLimitAndAnEmojiIsNeverSplit) {
    scenario.then([&] {
        EXPECT_EQ(windows.focus(), &edit()) << "the first control with a tab stop has the focus";
        EXPECT_TRUE(backend.textInput());
    });
    scenario.type(u"Արամ").then([&] { EXPECT_EQ(edit().text(), u"Արամ"); });
    // Nine more letters fill the 13 units; the emoji finds no room and is not split.
    scenario.type(u"Պետրոսյան😀").then([&] { EXPECT_EQ(edit().text(), u"ԱրամՊետրոսյան"); });
    scenario.press(Key::Backspace).type(u"😀").then([&] {
        EXPECT_EQ(edit().text(), u"ԱրամՊետրոսյա");
    });
    scenario.press(Key::Backspace).type(u"😀").then([&] {
        EXPECT_EQ(edit().text(), u"ԱրամՊետրոսյ😀");
        EXPECT_EQ(edit().text().size(), 13u);
    });
    // Left and Backspace step over the pair as one character.
    scenario.press(Key::Left).then([&] { EXPECT_EQ(edit().caret(), 11u); });
    scenario.press(Key::End).press(Key::Backspace).then([&] {
        EXPECT_EQ(edit().text(), u"ԱրամՊետրոսյ");
    });
    scenario.press(Key::Home).press(Key::Delete).press(Key::Right).type(u"Ա").then([&] {
        EXPECT_EQ(edit().text(), u"րԱամՊետրոսյ");
        HeadlessWindows::writeSnapshot(dialog.pixels(), "edit-armenian");
    });
    scenario.press(Key::Escape);
    EXPECT_TRUE(scenario.run([&] { dialog.doModal(); }));
    EXPECT_FALSE(backend.textInput()) << "text input stops with the field";
}

TEST_F(EditTest, PasteTakesTheFirstLineUpToTheLimit) {
    backend.setClipboardText(u"Karapetyan-Avetisyan\nsecond line");
    scenario.type(u"Ա").press(Key::V, Modifiers::Ctrl).then([&] {
        EXPECT_EQ(edit().text(), u"ԱKarapetyan-A");
    });
    scenario.press(Key::Escape);
    EXPECT_TRUE(scenario.run([&] { dialog.doModal(); }));
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInsideTheField) {
    dialog.initHook = [this] { edit().setLimit(0); };
    scenario.type(u"Հայաստանի Հանրապետության մայրաքաղաքը Երևանն է").then([&] {
        const Bitmap before = edit().pixels();
        HeadlessWindows::writeSnapshot(before, "edit-scrolled-end");
    });
    scenario.press(Key::Home).then([&] {
        HeadlessWindows::writeSnapshot(edit().pixels(), "edit-scrolled-home");
        // The caret at the far left: a black column just inside the border.
        const Bitmap field = edit().pixels();
        bool caretAtLeft = false;
        for (int x = 2; x < 6; ++x)
            caretAtLeft |= field.pixel({x, field.height() / 2}) == kBlack;
        EXPECT_TRUE(caretAtLeft);
    });
    scenario.press(Key::Escape);
    EXPECT_TRUE(scenario.run([&] { dialog.doModal(); }));
}

TEST_F(EditTest, EnterInTheFieldSendsTheDefaultButton) {
    dialog.commandHook = [&](int id) {
        if (id == 1009)
            dialog.endDialog(kIdOk);
        return id == 1009;
    };
    int result = 0;
    scenario.type(u"Արամ").press(Key::Enter);
    EXPECT_TRUE(scenario.run([&] { result = dialog.doModal(); }));
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(dialog.commands, (std::vector<int>{1009}));
}

} // namespace
