#pragma once

#include "core/Pack.h"
#include "packs/PackReader.h"
#include "platform/EmbeddedFiles.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The packs a run of the game offers: those bundled with it, those in the data folder's packs/
// folder, and one named on the command line, each read and checked once. A pack with a problem,
// or whose title an earlier pack already has, is refused with what was found.
namespace packs {

struct ShelvedPack {
    std::filesystem::path file;
    core::Pack pack;
};

struct RefusedPack {
    std::filesystem::path file;
    std::vector<PackProblem> problems;
};

struct PackPlaces {
    std::span<const platform::EmbeddedFile> bundled;
    // The data folder's packs/ folder; empty for none.
    std::filesystem::path folder;
    // The file given with --pack; empty for none.
    std::filesystem::path commandLine;
};

// The file endings a pack may have in the packs/ folder.
inline const std::vector<std::string> kPackFileEndings{".tsv", ".csv", ".txt"};

class PackShelf {
public:
    PackShelf() = default;
    // Reads and checks every pack now.
    PackShelf(const PackPlaces& places, const TextFit& fit);
    // Reads nothing yet: the packs are read and checked when they are first asked for, and
    // `whenRead` is then told, so that the game's window opens without waiting for them.
    PackShelf(const PackPlaces& places, std::shared_ptr<const TextFit> fit,
              std::function<void(const PackShelf&)> whenRead);

    const std::vector<ShelvedPack>& packs() const;
    const std::vector<RefusedPack>& refused() const;
    // nullptr when no pack has that title.
    const ShelvedPack* find(std::u16string_view title) const;
    // Whether the player has anything to choose: a pack, or one that was refused.
    bool anyPack() const;

private:
    struct Unread {
        PackPlaces places;
        std::shared_ptr<const TextFit> fit;
        std::function<void(const PackShelf&)> whenRead;
    };

    // Fill the shelf, which may already be in use as read-only.
    void read(const PackPlaces& places, const TextFit& fit) const;
    void readIfUnread() const;
    void add(const std::filesystem::path& file, PackReading reading) const;

    // Set while the packs wait to be read; the shelf's contents are filled in then.
    mutable std::optional<Unread> m_unread;
    mutable std::vector<ShelvedPack> m_packs;
    mutable std::vector<RefusedPack> m_refused;
};

// Reads and checks one pack file.
PackReading readPackFile(const std::filesystem::path& file, const TextFit& fit);

} // namespace packs
