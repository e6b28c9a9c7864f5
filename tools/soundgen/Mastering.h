#pragma once

#include "Signal.h"

// The last steps of every recording: no DC, a set loudness, no peak above the limit, and
// short fades so that it starts and ends without a click.
namespace soundgen {

struct MasterPlan {
    double loudnessDb = -16.0;
    double limitDb = -2.0;
    double fadeIn = 0.003;
    double fadeOut = 0.015;
};

void master(Signal& signal, const MasterPlan& plan);

} // namespace soundgen
