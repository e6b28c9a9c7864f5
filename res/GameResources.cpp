#include "res/GameResources.h"

#include "platform/draw/Png.h"
#include "res/art/Pictures.h"
#include "res/dialogs/DialogTemplates.h"

namespace res {

platform::ResourceTable gameResources() {
    platform::ResourceTable table;
    table.setBitmapLoader([](int number) { return platform::decodePng(art::picture(number)); });
    if (std::optional<platform::AlphaPicture> hand =
            platform::decodeAlphaPng(art::picture(kHandCursor)))
        table.addCursor(kHandCursor, {*hand, {art::kHandCursorHotX, art::kHandCursorHotY}});
    if (std::optional<platform::AlphaPicture> icon = platform::decodeAlphaPng(art::picture(kIcon)))
        table.addIcon(kIcon, *icon);
    for (platform::DialogTemplate& dialogTemplate : dialogTemplates())
        table.addDialogTemplate(std::move(dialogTemplate));
    return table;
}

} // namespace res
