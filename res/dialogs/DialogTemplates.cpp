#include "res/dialogs/DialogTemplates.h"

namespace res {

std::vector<platform::DialogTemplate> dialogTemplates() {
    return {
        mainWindowTemplate(),
        audienceWindowTemplate(),
        friendChooserTemplate(),
        callingScreenTemplate(),
        aboutTemplate(),
        mainWindowTemplate(),      nameDialogTemplate(),  earnedSumTemplate(),
        newGameQuestionTemplate(), bestResultsTemplate(), areYouSureTemplate(),
    };
}

} // namespace res
