#include "support/TempFolder.h"

#include "packs/PackShelf.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace packs;

struct AnyFit : TextFit {
    bool questionFits(std::u16string_view) const override { return true; }
    bool answerFits(std::u16string_view) const override { return true; }
};

std::string packText(const std::string& title) {
    std::string text = "title\t" + title + "\nauthor\tԵս\nlanguage\thy\n";
    const int counts[] = {4, 3, 3, 3, 3, 5};
    for (int pool = 0; pool < 6; ++pool) {
        for (int n = 0; n < counts[pool]; ++n)
            text += std::string(1, static_cast<char>('A' + pool)) + "\tՈ՞ր " + title +
                    std::to_string(pool * 10 + n) + "\t1\t2\t3\t4\n";
    }
    return text;
}

// Bundled first, then the data folder's packs in name order, then the command line's; a pack
// with a problem or a title already taken is refused with what was found, the others offered.
TEST(PackShelf, PacksComeFromTheirThreePlacesAndBadOnesAreRefused) {
    TempFolder folder;
    const std::string bundledText = packText("Նոր");
    const platform::EmbeddedFile bundled{
        "new.tsv",
        {reinterpret_cast<const unsigned char*>(bundledText.data()), bundledText.size()}};
    std::ofstream(folder.path() / "b.csv") << packText("Բ");
    std::ofstream(folder.path() / "a.tsv") << packText("Ա");
    std::ofstream(folder.path() / "c.tsv") << packText("Նոր");
    std::ofstream(folder.path() / "d.txt") << "title\tկիսատ\n";
    std::ofstream(folder.path() / "notes.md") << "not a pack";
    std::filesystem::create_directory(folder.path() / "e.tsv");

    const PackShelf shelf({{&bundled, 1}, folder.path(), folder.path() / "missing.tsv"}, AnyFit());

    std::vector<std::u16string> titles;
    for (const ShelvedPack& shelved : shelf.packs())
        titles.push_back(shelved.pack.title);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Նոր", u"Ա", u"Բ"}));
    ASSERT_EQ(shelf.refused().size(), 3u);
    EXPECT_EQ(shelf.refused()[0].file.filename(), "c.tsv");
    EXPECT_EQ(shelf.refused()[0].problems[0].rule, PackRule::TitleTaken);
    EXPECT_EQ(shelf.refused()[1].file.filename(), "d.txt");
    EXPECT_EQ(shelf.refused()[2].file.filename(), "missing.tsv");
    EXPECT_EQ(shelf.refused()[2].problems[0].rule, PackRule::Unreadable);
    EXPECT_NE(shelf.find(u"Բ"), nullptr);
    EXPECT_EQ(shelf.find(u"Գ"), nullptr);
}

// A shelf read on demand opens no file until the packs are first asked for, whichever question
// comes first, and tells once what it read; a pack added meanwhile is found.
TEST(PackShelf, OnDemandReadsAtTheFirstQuestionAndTellsOnce) {
    const std::function<void(const PackShelf&)> questions[] = {
        [](const PackShelf& shelf) { EXPECT_EQ(shelf.packs().size(), 1u); },
        [](const PackShelf& shelf) { EXPECT_EQ(shelf.refused().size(), 1u); },
        [](const PackShelf& shelf) { EXPECT_TRUE(shelf.anyPack()); },
        [](const PackShelf& shelf) { EXPECT_NE(shelf.find(u"Ա"), nullptr); },
    };
    for (const auto& ask : questions) {
        TempFolder folder;
        int told = 0;
        std::size_t refusedWhenTold = 0;
        const PackShelf shelf({{}, folder.path(), {}}, std::make_shared<AnyFit>(),
                              [&](const PackShelf& read) {
                                  ++told;
                                  refusedWhenTold = read.refused().size();
                              });
        std::ofstream(folder.path() / "a.tsv") << packText("Ա");
        std::ofstream(folder.path() / "b.tsv") << "title\tկիսատ\n";
        EXPECT_EQ(told, 0);
        ask(shelf);
        ask(shelf);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(refusedWhenTold, 1u);
    }
}

TEST(PackShelf, AFileTooLargeIsRefusedUnread) {
    TempFolder folder;
    const auto file = folder.path() / "big.tsv";
    std::ofstream(file) << std::string(kLargestPackBytes + 1, 'x');
    const PackReading reading = readPackFile(file, AnyFit());
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(describeInEnglish("big.tsv", reading.problems[0]),
              "big.tsv: the file is larger than 8 MiB");
}

} // namespace
