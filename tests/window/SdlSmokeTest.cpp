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
#include "platform/draw/Png.h"
#include "res/art/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

// SDL's session-bus and X libraries keep blocks for the life of the process, allocated in
// frames the sanitizer cannot name; this program checks a real window, and the leak checks of
// our own code run in the headless tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

class SmokeDialog : public CBDialog {
public:
    SmokeDialog() : CBDialog(102) {}

    void doDataExchange() override { bindControl(1001, m_button); }
    bool onInitDialog() override {
        CBDialog::onInitDialog();
        LoadBackground(129);
        m_button.SetSkinBitmaps(149, 169, 0, 0, 156);
        if (std::optional<Cursor> hand = system().resources().cursor(172))
            setCursor(std::make_shared<Cursor>(*hand));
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

    // The game's own pictures: the game window's background and its New game button.
    ResourceTable resources;
    resources.setBitmapLoader([](int number) { return decodePng(art::picture(number)); });
    DialogTemplate dialogTemplate;
    dialogTemplate.number = 102;
    dialogTemplate.size = {629, 371};
    dialogTemplate.caption = u"Tarvelon 1.1";
    ControlTemplate button;
    button.id = 1001;
    button.position = {7, 7};
    button.size = {40, 24};
    dialogTemplate.controls = {button};
    resources.addDialogTemplate(dialogTemplate);
    std::optional<AlphaPicture> hand = decodeAlphaPng(art::picture(172));
    ASSERT_TRUE(hand);
    resources.addCursor(172, {*hand, {art::kHandCursorHotX, art::kHandCursorHotY}});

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
