#include "core/ResultsTable.h"

namespace core {

int insertResult(ResultsTable& table, std::u16string_view playerName, SumIndex s) {
    if (s == 0)
        return 0;
    std::array<SumIndex, kResultRows> ranks{};
    for (std::size_t n = 0; n < kResultRows; ++n)
        ranks[n] = sumIndexFromStored(table.sums[n]);
    if (s < ranks[kResultRows - 1])
        return 0;
    std::size_t k = 0;
    while (ranks[k] > s)
        ++k;
    for (std::size_t n = kResultRows - 1; n > k; --n) {
        table.names[n] = std::move(table.names[n - 1]);
        table.sums[n] = std::move(table.sums[n - 1]);
    }
    table.names[k] = playerName;
    table.sums[k] = storedResultString(s);
    return static_cast<int>(k) + 1;
}

} // namespace core
