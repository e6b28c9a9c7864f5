#pragma once

#include "PoolFile.h"

#include <string>
#include <vector>

namespace bankgen {

// C++ source that defines core::gameBank() from the six pools, given in the order a..f.
std::string bankSource(const std::vector<Pool>& pools);

} // namespace bankgen
