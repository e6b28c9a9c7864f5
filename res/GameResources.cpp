#include "res/GameResources.h"

#include "platform/draw/Png.h"
#include "res/art/Pictures.h"
#include "res/dialogs/DialogTemplates.h"

#include <map>
#include <memory>

namespace res {

platform::ResourceTable gameResources() {
    platform::ResourceTable table;
    // Each picture is decoded when a window first loads it and kept for the next opening.
    auto decoded = std::make_shared<std::map<int, std::optional<platform::Bitmap>>>();
    table.setBitmapLoader([decoded](int number) {
        auto it = decoded->find(number);
        if (it == decoded->end())
            it = decoded->emplace(number, platform::decodePng(art::picture(number))).first;
        return it->second;
    });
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
