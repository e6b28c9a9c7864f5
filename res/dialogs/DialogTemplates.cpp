#include "res/dialogs/DialogTemplates.h"

namespace res {

std::vector<platform::DialogTemplate> dialogTemplates() {
    return {
        mainWindowTemplate(),
        audienceWindowTemplate(),
        friendChooserTemplate(),
        callingScreenTemplate(),
        aboutTemplate(),
    };
}

} // namespace res
