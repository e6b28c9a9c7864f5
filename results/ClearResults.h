#pragma once

#include "platform/Store.h"

// Empties the best-results table: the twenty values Name1..Name10 and RG1..RG10 become empty
// text in one update under the store's lock; Nomer and PlayerName stay as they are.
// false when the store could not be changed.
bool ClearResults(platform::Store& store);
