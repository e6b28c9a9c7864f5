#pragma once

#include "platform/window/DialogTemplate.h"
#include "platform/window/Messages.h"

// The yes (1, the default) and no (2) picture buttons of the two question dialogs.
namespace res {

inline platform::ControlTemplate yesNoButton(int id, platform::Point position,
                                             platform::Size size) {
    platform::ControlTemplate button;
    button.id = id;
    button.kind = id == platform::kIdOk ? platform::ControlKind::DefaultPushButton
                                        : platform::ControlKind::PushButton;
    button.position = position;
    button.size = size;
    button.style = platform::WindowStyle::Visible | platform::WindowStyle::TabStop;
    return button;
}

} // namespace res
