#include "res/GameResources.h"

#include "platform/draw/Png.h"
#include "res/art/Pictures.h"
#include "res/dialogs/DialogTemplates.h"

namespace res {

platform::ResourceTable gameResources() {
    platform::ResourceTable table;
    // Each picture is decoded whenever a window loads it: the window's copy is the only one,
    // and it goes when the window lets it go.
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
