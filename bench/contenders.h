// Who does a case's work: the library, or what it has to beat.
#pragma once

#include "bench/cases.h"
#include "bench/kernels.h"

namespace unorm8_rgbx::bench {

struct Contender {
    Kernel* kernel;
    Routine routine;
};

Contender scalar_contender(const Case& measured);

// With Family::four_wide in place of Family::row, this is the generic loop that a row has to beat.
Contender library_contender(Family family, Sampler sampler, const host::Tables& tables,
                            Arrangement arrangement);

}  // namespace unorm8_rgbx::bench
