// A real window under a private Xvfb: a dialog with skin buttons, a real mouse click through
// the X server and SDL, and the picture on the display compared with the screen picture.

#include "support/HeadlessWindows.h"
#include "support/XvfbServer.h"

#include "platform/sdl/SdlBackend.h"
#include "platform/window/Messages.h"
#include "platform/window/ResourceTable.h"
#include "platform/window/WindowSystem.h"
#include "ui/CBDialog.h"
#include "ui/CxSkinButton.h"

#include "XDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

class SmokeDialog : public CBDialog {
public:
    SmokeDialog() : CBDialog(102) {}

    void doDataExchange() override { bindControl(1001, m_button); }
    bool onInitDialog() override {
        CBDialog::onInitDialog();
        LoadBackground(129);
        m_button.SetSkinBitmaps(149, 169, 0, 0, 156);
        setTimer(kClick, 400);
        setTimer(kGiveUp, 10'000);
        return true;
    }
    bool onCommand(int id, int code) override {
        commands.push_back(id);
        if (id == 1001)
            setTimer(kCompare, 300);
        return CBDialog::onCommand(id, code);
    }
    void onTimer(int id) override {
        killTimer(id);
        if (id == kClick && onClickTime)
            onClickTime();
        if (id == kCompare && onCompareTime)
            onCompareTime();
        if (id == kGiveUp)
            endDialog(kDialogFailed);
    }

    static constexpr int kClick = 1;
    static constexpr int kCompare = 2;
    static constexpr int kGiveUp = 3;
    CxSkinButton m_button;
    std::vector<int> commands;
    std::function<void()> onClickTime;
    std::function<void()> onCompareTime;
};

TEST(SdlSmokeTest, ARealClickReachesASkinButtonAndTheDisplayShowsTheScreenPicture) {
    std::optional<XvfbServer> server = XvfbServer::start();
    if (!server)
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    setenv("DISPLAY", server->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::create(error);
    ASSERT_TRUE(backend) << error;
    std::unique_ptr<XDisplay> display = XDisplay::open(server->display());
    ASSERT_TRUE(display);

    ResourceTable resources;
    DialogTemplate dialogTemplate;
    dialogTemplate.number = 102;
    dialogTemplate.size = {200, 120}; // 300 x 195 pixels
    dialogTemplate.caption = u"Tarvelon 1.1";
    ControlTemplate button;
    button.id = 1001;
    button.position = {20, 16};
    button.size = {40, 24};
    dialogTemplate.controls = {button};
    resources.addDialogTemplate(dialogTemplate);
    Bitmap background(300, 195, rgb(0, 124, 195));
    for (int y = 0; y < 195; ++y) {
        for (int x = 0; x < 300; x += 20)
            background.setPixel({x, y}, rgb(240, 240, 240));
    }
    resources.addBitmap(129, background);
    // A round button: a disc in the mask, normal blue-white, pushed orange.
    Bitmap mask(48, 48, kWhite);
    Bitmap normal(48, 48, rgb(250, 250, 250));
    Bitmap pushed(48, 48, rgb(233, 148, 74));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 22 * 22)
                mask.setPixel({x, y}, kBlack);
        }
    }
    resources.addBitmap(149, normal);
    resources.addBitmap(169, pushed);
    resources.addBitmap(156, mask);

    WindowSystem windows(*backend, resources);
    SmokeDialog dialog;
    int mismatches = -1;
    bool titled = false;
    dialog.onClickTime = [&] {
        const Point origin = backend->pictureOrigin();
        const Rect r = dialog.m_button.screenRect();
        const Point target{origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2};
        display->click(target);
    };
    dialog.onCompareTime = [&] {
        const Bitmap& screen = windows.screen().picture();
        const Bitmap shown = display->grab(backend->pictureOrigin(), screen.size());
        titled = display->hasWindowNamed("Tarvelon 1.1");
        mismatches = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                mismatches += screen.pixel({x, y}) != shown.pixel({x, y}) ? 1 : 0;
        }
        HeadlessWindows::writeSnapshot(shown, "sdl-smoke-display");
        HeadlessWindows::writeSnapshot(display->grab({0, 0}, {1280, 800}),
                                       "sdl-smoke-whole-display");
        dialog.endDialog(kIdOk);
    };
    const int result = dialog.doModal();

    EXPECT_EQ(result, kIdOk) << "the click never arrived";
    EXPECT_EQ(dialog.commands, (std::vector<int>{1001}));
    EXPECT_EQ(mismatches, 0) << "the display differs from the screen picture";
    EXPECT_TRUE(titled) << "the desktop window takes the dialog's caption as its title";
}

} // namespace
