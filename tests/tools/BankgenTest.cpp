#include "BankSource.h"
#include "PoolFile.h"

#include <gtest/gtest.h>

namespace {

using namespace bankgen;

std::string line(const std::string& question, const std::string& a = "Ա",
                 const std::string& b = "Բ", const std::string& c = "Գ",
                 const std::string& d = "Դ") {
    return question + "\t" + a + "\t" + b + "\t" + c + "\t" + d + "\n";
}

const std::string kQuestion = "Ո՞ր գետն է հոսում Երևանով";

std::vector<Problem> problemsOf(const std::string& contents, const char* file = "pool-x.tsv") {
    std::vector<Problem> problems;
    readPool(file, contents, problems);
    return problems;
}

TEST(Bankgen, AcceptsAWellFormedEntry) {
    EXPECT_TRUE(problemsOf(line(kQuestion, "Հրազդան", "Արաքս", "Դեբեդ", "Ախուրյան")).empty());
}

TEST(Bankgen, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        const char* what;
        std::string badLine;
    };
    const std::string longAnswer(31, 'x');
    const Case cases[] = {
        {"invalid UTF-8", line(kQuestion + "\xC3\x28")},
        {"four fields", kQuestion + "\tԱ\tԲ\tԳ\n"},
        {"six fields", kQuestion + "\tԱ\tԲ\tԳ\tԴ\tԵ\n"},
        {"a carriage return inside a field", line(kQuestion, "Ա\r")},
        {"a line separator inside a field", line(kQuestion, "Ա\u2028Բ", "Բ")},
        {"a question of 12 units", line("Ո՞վ է գրել։1")},
        {"a question of 328 units", line(std::string(328, 'q'))},
        {"an empty answer", line(kQuestion, "")},
        {"an answer of 31 units", line(kQuestion, longAnswer)},
        {"two equal answers", line(kQuestion, "Ա", "Բ", "Ա")},
        {"an ampersand", line(kQuestion, "Ա & Բ", "Բ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems =
            problemsOf(line(kQuestion + " 1") + c.badLine + line(kQuestion + " 3"));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].line, 2);
        EXPECT_NE(describe(problems[0]).find("pool-x.tsv:2: "), std::string::npos);
    }
}

TEST(Bankgen, LengthsCountUtf16Units) {
    // Eleven letters and one emoji are 13 units: a question long enough.
    EXPECT_TRUE(problemsOf(line("Ինչ է սա․․․․\U0001F600")).empty());
    // Fifteen emoji are 30 units: the longest answer allowed.
    std::string emoji;
    for (int i = 0; i < 15; ++i)
        emoji += "\U0001F600";
    EXPECT_TRUE(problemsOf(line(kQuestion, emoji)).empty());
    EXPECT_EQ(problemsOf(line(kQuestion, emoji + "x")).size(), 1u);
}

Pool pool(const char* file, int entries, const std::string& prefix) {
    std::string contents;
    for (int i = 0; i < entries; ++i)
        contents += line(prefix + " պուլի հարց թիվ " + std::to_string(i));
    std::vector<Problem> problems;
    Pool result = readPool(file, contents, problems);
    EXPECT_TRUE(problems.empty());
    return result;
}

TEST(Bankgen, ChecksEntryCountsPerPool) {
    const std::pair<const char*, int> counts[] = {{"pool-a.tsv", 268}, {"pool-b.tsv", 215},
                                                  {"pool-c.tsv", 215}, {"pool-d.tsv", 169},
                                                  {"pool-e.tsv", 134}, {"pool-f.tsv", 100}};
    for (const auto& [file, count] : counts) {
        std::vector<Problem> problems;
        checkBank({pool(file, count, file)}, problems);
        EXPECT_TRUE(problems.empty()) << file;
        checkBank({pool(file, count - 1, file)}, problems);
        EXPECT_EQ(problems.size(), 1u) << file;
    }
    std::vector<Problem> problems;
    checkBank({pool("questions.tsv", 5, "x")}, problems);
    EXPECT_EQ(problems.size(), 1u) << "a file that names no pool";
}

TEST(Bankgen, RejectsAQuestionThatOccursTwiceInTheBank) {
    Pool b = pool("pool-b.tsv", 215, "b");
    Pool c = pool("pool-c.tsv", 215, "c");
    c.entries[40].fields[0] = b.entries[7].fields[0];
    std::vector<Problem> problems;
    checkBank({b, c}, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "pool-c.tsv");
    EXPECT_EQ(problems[0].line, 41);
    EXPECT_NE(problems[0].message.find("pool-b.tsv line 8"), std::string::npos);
}

TEST(Bankgen, FallbackMayRepeatThePoolsLastEntryOnly) {
    Pool a = pool("pool-a.tsv", 268, "a");
    a.entries.back().fields = a.entries[266].fields;
    std::vector<Problem> problems;
    checkBank({a}, problems);
    EXPECT_TRUE(problems.empty());
    a.entries.back().fields = a.entries[100].fields;
    checkBank({a}, problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(Bankgen, GeneratedSourceSpellsEveryCharacterPortably) {
    std::vector<Problem> problems;
    Pool p = readPool("pool-a.tsv", line("«Ա» \"quoted\" back\\slash \U0001F600", "Ա"), problems);
    ASSERT_TRUE(problems.empty());
    const std::string source = bankSource({p});
    EXPECT_NE(source.find(R"(u"\u00AB\u0531\u00BB \"quoted\" back\\slash \U0001F600")"),
              std::string::npos);
    for (char c : source)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "the generated file is plain ASCII";
}

} // namespace
