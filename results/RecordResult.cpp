#include "results/RecordResult.h"

#include "results/ResultsInStore.h"
#include "results/StorePaths.h"

#include <string>

Recorded RecordResult(platform::Store& store, core::SumIndex s, std::u16string_view playerName,
                      core::ResultsTable& copies) {
    if (s == 0)
        return Recorded::NotEntered;
    bool entered = false;
    const bool written = store.update([&](platform::StoreValues& values) {
        copies = storedResults(values);
        const int entry = core::insertResult(copies, playerName, s);
        if (entry == 0)
            return;
        entered = true;
        const std::string digits = std::to_string(entry);
        setStoredText(values, kLatestEntryPath, std::u16string(digits.begin(), digits.end()));
        setStoredResults(values, copies);
    });
    if (!written)
        return Recorded::NotKept;
    return entered ? Recorded::Entered : Recorded::NotEntered;
}
