#pragma once

#include "core/MoneyLadder.h"
#include "core/ResultsTable.h"
#include "platform/Store.h"

// Enters a finished game's sum into the best-results table kept in the store, under the
// current player's name. `copies` receives the table as read (and, when the result entered,
// as written). The whole table and the latest entry's number are stored as one update.
void RecordResult(platform::Store& store, core::SumIndex s, core::ResultsTable& copies);
