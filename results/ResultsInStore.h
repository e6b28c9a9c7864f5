#pragma once

#include "core/ResultsTable.h"
#include "platform/StoreFormat.h"

#include <string>
#include <string_view>

// The best-results table inside one reading of the store, for changes made under its lock.

// The text at a full path ("Software\Tarvelon\Name1"), up to its first NUL; empty when missing.
std::u16string storedText(const platform::StoreValues& values, std::u16string_view fullPath);
void setStoredText(platform::StoreValues& values, std::u16string_view fullPath,
                   std::u16string_view text);

// Name1..Name10 and RG1..RG10.
core::ResultsTable storedResults(const platform::StoreValues& values);
void setStoredResults(platform::StoreValues& values, const core::ResultsTable& table);
