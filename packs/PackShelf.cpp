#include "packs/PackShelf.h"

#include "platform/FileReading.h"
#include "platform/Utf.h"

namespace packs {

PackReading readPackFile(const std::filesystem::path& file, const TextFit& fit) {
    const platform::FileContents contents = platform::readFileUpTo(file, kLargestPackBytes);
    if (contents.read)
        return readPack(contents.bytes, fit);
    PackReading reading;
    if (contents.tooLarge) {
        reading.problems.push_back(
            {0, PackRule::TooLarge, 0, {}, static_cast<int>(kLargestPackBytes >> 20)});
    } else {
        reading.problems.push_back(
            {0, PackRule::Unreadable, 0, platform::utf8ToUtf16(contents.failure).value_or(u""), 0});
    }
    return reading;
}

PackShelf::PackShelf(const PackPlaces& places, const TextFit& fit) {
    read(places, fit);
}

PackShelf::PackShelf(const PackPlaces& places, std::shared_ptr<const TextFit> fit,
                     std::function<void(const PackShelf&)> whenRead)
    : m_unread(Unread{places, std::move(fit), std::move(whenRead)}) {}

void PackShelf::readIfUnread() const {
    if (!m_unread)
        return;
    const Unread unread = std::move(*m_unread);
    m_unread.reset();
    read(unread.places, *unread.fit);
    if (unread.whenRead)
        unread.whenRead(*this);
}

void PackShelf::read(const PackPlaces& places, const TextFit& fit) const {
    for (const platform::EmbeddedFile& file : places.bundled) {
        const std::string_view bytes(reinterpret_cast<const char*>(file.data.data()),
                                     file.data.size());
        add(std::filesystem::path(file.name), readPack(bytes, fit));
    }
    if (!places.folder.empty()) {
        for (const auto& file : platform::filesIn(places.folder, kPackFileEndings))
            add(file, readPackFile(file, fit));
    }
    if (!places.commandLine.empty())
        add(places.commandLine, readPackFile(places.commandLine, fit));
}

void PackShelf::add(const std::filesystem::path& file, PackReading reading) const {
    if (reading.problems.empty()) {
        if (const ShelvedPack* earlier = find(reading.pack.title)) {
            reading.problems.push_back(
                {0, PackRule::TitleTaken, 0, earlier->file.filename().u16string(), 0});
        }
    }
    if (reading.problems.empty())
        m_packs.push_back({file, std::move(reading.pack)});
    else
        m_refused.push_back({file, std::move(reading.problems)});
}

const std::vector<ShelvedPack>& PackShelf::packs() const {
    readIfUnread();
    return m_packs;
}

const std::vector<RefusedPack>& PackShelf::refused() const {
    readIfUnread();
    return m_refused;
}

bool PackShelf::anyPack() const {
    readIfUnread();
    return !m_packs.empty() || !m_refused.empty();
}

const ShelvedPack* PackShelf::find(std::u16string_view title) const {
    readIfUnread();
    for (const ShelvedPack& shelved : m_packs) {
        if (shelved.pack.title == title)
            return &shelved;
    }
    return nullptr;
}

} // namespace packs
