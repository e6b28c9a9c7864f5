// One question pool file as the bank checker reads it, then checked as a bank of one pool.
#include "PoolFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    std::vector<bankgen::Problem> problems;
    std::vector<bankgen::Pool> pools;
    pools.push_back(bankgen::readPool("pool-a.tsv", contents, problems));
    bankgen::checkBank(pools, problems);
    for (const bankgen::Problem& problem : problems)
        (void)bankgen::describe(problem);
    return 0;
}
