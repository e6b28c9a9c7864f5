#include "results/RecordResult.h"

#include "results/CRegistryValue.h"
#include "results/StorePaths.h"

#include <string>
#include <vector>

void RecordResult(platform::Store& store, core::SumIndex s, core::ResultsTable& copies) {
    if (s == 0)
        return;
    const CRegistryValue playerName(store, kPlayerNamePath);
    std::vector<CRegistryValue> names;
    std::vector<CRegistryValue> sums;
    names.reserve(core::kResultRows);
    sums.reserve(core::kResultRows);
    for (int n = 1; n <= core::kResultRows; ++n) {
        names.emplace_back(store, resultNamePath(n));
        sums.emplace_back(store, resultSumPath(n));
        copies.names[static_cast<std::size_t>(n - 1)] = names.back().m_text;
        copies.sums[static_cast<std::size_t>(n - 1)] = sums.back().m_text;
    }
    const int entry = core::insertResult(copies, playerName.m_text, s);
    if (entry == 0)
        return;

    CRegistryValue latest(store, kLatestEntryPath);
    const std::string digits = std::to_string(entry);
    latest.m_text.assign(digits.begin(), digits.end());
    std::vector<CRegistryValue*> changed{&latest};
    for (std::size_t n = 0; n < core::kResultRows; ++n) {
        names[n].m_text = copies.names[n];
        sums[n].m_text = copies.sums[n];
        changed.push_back(&names[n]);
        changed.push_back(&sums[n]);
    }
    CRegistryValue::WriteAll(changed);
}
