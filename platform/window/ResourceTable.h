#pragma once

#include "platform/window/Resources.h"

#include <functional>
#include <map>

namespace platform {

// Resources held in maps; pictures may instead come from a loader (for example one that
// decodes embedded PNG files by number), asked each time a picture is loaded.
class ResourceTable final : public Resources {
public:
    using BitmapLoader = std::function<std::optional<Bitmap>(int number)>;

    void addBitmap(int number, Bitmap bitmap);
    void setBitmapLoader(BitmapLoader loader);
    void addDialogTemplate(DialogTemplate dialogTemplate);
    void addCursor(int number, Cursor cursor);
    void addIcon(int number, AlphaPicture icon);

    std::optional<Bitmap> bitmap(int number) const override;
    const DialogTemplate* dialogTemplate(int number) const override;
    std::optional<Cursor> cursor(int number) const override;
    std::optional<AlphaPicture> icon(int number) const override;

private:
    std::map<int, Bitmap> m_bitmaps;
    BitmapLoader m_loader;
    std::map<int, DialogTemplate> m_templates;
    std::map<int, Cursor> m_cursors;
    std::map<int, AlphaPicture> m_icons;
};

} // namespace platform
