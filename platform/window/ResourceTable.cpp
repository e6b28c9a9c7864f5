#include "platform/window/ResourceTable.h"

namespace platform {

void ResourceTable::addBitmap(int number, Bitmap bitmap) {
    m_bitmaps.insert_or_assign(number, std::move(bitmap));
}

void ResourceTable::setBitmapLoader(BitmapLoader loader) {
    m_loader = std::move(loader);
}

void ResourceTable::addDialogTemplate(DialogTemplate dialogTemplate) {
    const int number = dialogTemplate.number;
    m_templates.insert_or_assign(number, std::move(dialogTemplate));
}

void ResourceTable::addCursor(int number, Cursor cursor) {
    m_cursors.insert_or_assign(number, std::move(cursor));
}

void ResourceTable::addIcon(int number, AlphaPicture icon) {
    m_icons.insert_or_assign(number, std::move(icon));
}

std::optional<Bitmap> ResourceTable::bitmap(int number) const {
    if (auto it = m_bitmaps.find(number); it != m_bitmaps.end())
        return it->second;
    if (m_loader)
        return m_loader(number);
    return std::nullopt;
}

const DialogTemplate* ResourceTable::dialogTemplate(int number) const {
    auto it = m_templates.find(number);
    return it == m_templates.end() ? nullptr : &it->second;
}

std::optional<Cursor> ResourceTable::cursor(int number) const {
    auto it = m_cursors.find(number);
    return it == m_cursors.end() ? std::nullopt : std::optional<Cursor>(it->second);
}

std::optional<AlphaPicture> ResourceTable::icon(int number) const {
    auto it = m_icons.find(number);
    return it == m_icons.end() ? std::nullopt : std::optional<AlphaPicture>(it->second);
}

} // namespace platform
