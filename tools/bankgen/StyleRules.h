#pragma once

#include "PoolFile.h"

#include <vector>

// The part of the bank's house style (res/questions/STYLE.md) a machine can check. Each problem
// names the rule it breaks.
namespace bankgen {

void checkStyle(const Pool& pool, std::vector<Problem>& problems);

} // namespace bankgen
