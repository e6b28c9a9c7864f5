#include "res/dialogs/DialogTemplates.h"

namespace res {

// The friend chooser: no controls; its picture carries everything, and the window takes the
// picture's size when it is revealed.
platform::DialogTemplate friendChooserTemplate() {
    platform::DialogTemplate t;
    t.number = 225;
    t.size = {293, 303};
    t.style = platform::WindowStyle::Popup | platform::WindowStyle::Visible;
    return t;
}

} // namespace res
