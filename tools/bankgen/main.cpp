// bankgen: checks the question pool files and turns them into the compiled-in bank.
//
//   bankgen --check FILE...                      check pool files and their house style,
//                                                report problems by line
//   bankgen --generate OUT.cpp pool-a.tsv ... pool-f.tsv
#include "BankSource.h"
#include "PoolFile.h"
#include "StyleRules.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int usage() {
    std::cerr << "usage: bankgen --check FILE...\n"
                 "       bankgen --generate OUT.cpp pool-a.tsv pool-b.tsv pool-c.tsv "
                 "pool-d.tsv pool-e.tsv pool-f.tsv\n";
    return 2;
}

std::vector<bankgen::Pool> readPools(int count, char** files,
                                     std::vector<bankgen::Problem>& problems) {
    std::vector<bankgen::Pool> pools;
    for (int i = 0; i < count; ++i) {
        std::ifstream in(files[i], std::ios::binary);
        if (!in) {
            problems.push_back({files[i], 0, "cannot be read"});
            continue;
        }
        std::ostringstream contents;
        contents << in.rdbuf();
        pools.push_back(bankgen::readPool(files[i], contents.str(), problems));
    }
    bankgen::checkBank(pools, problems);
    return pools;
}

bool report(const std::vector<bankgen::Problem>& problems) {
    for (const bankgen::Problem& problem : problems)
        std::cerr << bankgen::describe(problem) << '\n';
    return problems.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    std::vector<bankgen::Problem> problems;
    if (mode == "--check" && argc >= 3) {
        const auto pools = readPools(argc - 2, argv + 2, problems);
        for (const auto& pool : pools)
            bankgen::checkStyle(pool, problems);
        if (!report(problems))
            return 1;
        std::size_t entries = 0;
        for (const auto& pool : pools)
            entries += pool.entries.size();
        std::cout << pools.size() << " pool file(s), " << entries << " entries: no problems\n";
        return 0;
    }
    if (mode == "--generate" && argc == 9) {
        const auto pools = readPools(6, argv + 3, problems);
        for (std::size_t i = 0; i < pools.size(); ++i) {
            if (pools[i].letter != static_cast<char>('a' + i))
                problems.push_back({pools[i].file, 0, "pools must be given in the order a to f"});
        }
        if (!report(problems))
            return 1;
        std::ofstream out(argv[2], std::ios::binary);
        out << bankgen::bankSource(pools);
        return out.good() ? 0 : 1;
    }
    return usage();
}
