#pragma once

#include "platform/window/Dialog.h"
#include "platform/window/DialogTemplate.h"
#include "platform/window/WindowSystem.h"

#include <functional>
#include <vector>

// Small dialogs and templates shared by the window tests. Sizes are chosen in whole pixels:
// x units are multiples of 2, y units multiples of 8.
namespace testing_windows {

using namespace platform;

inline ControlTemplate control(int id, ControlKind kind, Point position, Size size,
                               unsigned controlStyle = 0, std::u16string text = {}) {
    ControlTemplate result;
    result.id = id;
    result.kind = kind;
    result.position = position;
    result.size = size;
    result.style = WindowStyle::Visible | WindowStyle::TabStop;
    result.controlStyle = controlStyle;
    result.text = std::move(text);
    return result;
}

inline DialogTemplate dialogTemplate(int number, Size size, WindowStyle style,
                                     std::vector<ControlTemplate> controls = {},
                                     std::u16string caption = {}) {
    DialogTemplate result;
    result.number = number;
    result.size = size;
    result.style = style | WindowStyle::Popup | WindowStyle::Visible;
    result.controls = std::move(controls);
    result.caption = std::move(caption);
    return result;
}

// Records its commands and timer ticks; a hook may act on a command before the default.
class RecordingDialog : public Dialog {
public:
    using Dialog::Dialog;

    bool onCommand(int id, int code) override {
        commands.push_back(id);
        if (commandHook && commandHook(id))
            return true;
        return Dialog::onCommand(id, code);
    }
    void onTimer(int id) override {
        ++ticks;
        if (timerHook)
            timerHook(id);
    }
    bool onInitDialog() override {
        if (initHook)
            initHook();
        return Dialog::onInitDialog();
    }
    void onLButtonDown(Point client) override { clicks.push_back(client); }

    std::vector<int> commands;
    std::vector<Point> clicks;
    int ticks = 0;
    // True when the command was taken.
    std::function<bool(int)> commandHook;
    std::function<void(int)> timerHook;
    std::function<void()> initHook;
};

inline Point centreOf(const Window& window) {
    const Rect r = window.screenRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace testing_windows
