#include "res/dialogs/DialogTemplates.h"

namespace res {

platform::DialogTemplate earnedSumTemplate() {
    platform::DialogTemplate t;
    t.number = 183;
    t.size = {266, 153};
    t.style = platform::WindowStyle::Popup | platform::WindowStyle::ThinBorder |
              platform::WindowStyle::Visible;
    return t;
}

} // namespace res
