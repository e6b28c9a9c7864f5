#pragma once

#include "support/HeadlessGame.h"

#include "about/CAboutDlg.h"
#include "platform/window/SystemColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Where the About box's client area lies on the screen, over the main window.
inline constexpr platform::Point kOrigin{180, 45};

// A point of the box's client area on the screen.
inline platform::Point screen(platform::Point client) {
    return client.translated(kOrigin.x, kOrigin.y);
}

// The pixels of a client rectangle of the box that are not the dialog's grey.
inline int inkIn(const platform::Bitmap& screenPicture, const platform::Rect& client) {
    int ink = 0;
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x)
            ink += screenPicture.pixel(screen({x, y})) != platform::kColourButtonFace;
    }
    return ink;
}

// The game on the headless backend with a stand-in main window (template 102); open() adds a
// step that shows a fresh About box from it, and the steps after it run while the box is open.
class AboutFixture : public ::testing::Test, public HeadlessGame {
protected:
    void open(std::u16string address) {
        scenario.then([this, address] {
            CAboutDlg box(opener, address);
            m_box = &box;
            box.doModal();
            lastCreditsShown = box.creditsShown();
            m_box = nullptr;
        });
        scenario.whenDialogOpen(CAboutDlg::IDD).then([this] {
            ASSERT_EQ(box().clientToScreen({0, 0}), kOrigin);
            openedAt = windows.now();
        });
    }
    bool run() {
        const std::string failures = HeadlessGame::run([this] { mainWindow.doModal(); });
        EXPECT_EQ(failures, "");
        return failures.empty();
    }
    CAboutDlg& box() { return *m_box; }
    bool isOpen() const { return m_box != nullptr; }

    RecordingOpener opener;
    platform::Dialog mainWindow{102};
    std::int64_t openedAt = 0;
    bool lastCreditsShown = false;

private:
    CAboutDlg* m_box = nullptr;
};
