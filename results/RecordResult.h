#pragma once

#include "core/MoneyLadder.h"
#include "core/ResultsTable.h"
#include "platform/Store.h"

#include <string_view>

// Enters a finished game's sum into the best-results table kept in the store, under the name
// this copy's player confirmed (another running copy may have stored its own name since).
// The table is read, changed and written back, with the latest entry's number, as one update
// under the store's lock, so results of two copies never overwrite each other. `copies`
// receives the table as read and, when the result entered, as written; it is left as it was
// when the store cannot be read.
enum class Recorded {
    Entered,    // the result entered the table and the table was written: then, and only then,
                // the latest entry is this result's
    NotEntered, // nothing to keep: no money, or less than every entry of a full table
    NotKept,    // the store could not be read or written; store.lastFailure() says why
};
Recorded RecordResult(platform::Store& store, core::SumIndex s, std::u16string_view playerName,
                      core::ResultsTable& copies);
