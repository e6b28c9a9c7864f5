#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/window/Cursor.h"
#include "platform/window/DialogTemplate.h"

#include <optional>

namespace platform {

// The program's resources addressed by number: pictures, dialog templates, cursors, icons.
// The game fills a table of its own; tests use small fixtures.
class Resources {
public:
    virtual ~Resources() = default;
    virtual std::optional<Bitmap> bitmap(int number) const = 0;
    virtual const DialogTemplate* dialogTemplate(int number) const = 0;
    virtual std::optional<Cursor> cursor(int number) const = 0;
    virtual std::optional<AlphaPicture> icon(int number) const = 0;
};

} // namespace platform
