#include "results/ClearResults.h"

#include "results/ResultsInStore.h"

bool ClearResults(platform::Store& store) {
    return store.update(
        [](platform::StoreValues& values) { setStoredResults(values, core::ResultsTable{}); });
}
