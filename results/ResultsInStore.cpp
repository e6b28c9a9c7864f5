#include "results/ResultsInStore.h"

#include "results/CRegistryValue.h"
#include "results/StorePaths.h"

std::u16string storedText(const platform::StoreValues& values, std::u16string_view fullPath) {
    const RegistryPath path = splitRegistryPath(fullPath);
    const auto key = values.find(path.keyPath);
    if (key == values.end())
        return {};
    const auto value = key->second.find(path.valueName);
    if (value == key->second.end())
        return {};
    return value->second.substr(0, value->second.find(u'\0'));
}

void setStoredText(platform::StoreValues& values, std::u16string_view fullPath,
                   std::u16string_view text) {
    RegistryPath path = splitRegistryPath(fullPath);
    values[std::move(path.keyPath)][std::move(path.valueName)] = text;
}

core::ResultsTable storedResults(const platform::StoreValues& values) {
    core::ResultsTable table;
    for (int n = 1; n <= core::kResultRows; ++n) {
        table.names[static_cast<std::size_t>(n - 1)] = storedText(values, resultNamePath(n));
        table.sums[static_cast<std::size_t>(n - 1)] = storedText(values, resultSumPath(n));
    }
    return table;
}

void setStoredResults(platform::StoreValues& values, const core::ResultsTable& table) {
    for (int n = 1; n <= core::kResultRows; ++n) {
        setStoredText(values, resultNamePath(n), table.names[static_cast<std::size_t>(n - 1)]);
        setStoredText(values, resultSumPath(n), table.sums[static_cast<std::size_t>(n - 1)]);
    }
}
