// An image, and the lines along which a case reads or writes it.
#pragma once

#include <vector>

#include "bench/cases.h"
#include "bench/kernels.h"

namespace unorm8_rgbx::bench {

enum class Size {
    cached,    // under 1 MiB
    uncached,  // 100 MiB
};

struct Workload {
    ImageDescriptor image;
    std::vector<host::Line> lines;  // of equal length, a multiple of eight points
    Offsets offsets;                // which they share
};

// The same for every contender. The pixels last as long as the program.
Workload make_workload(const Case& measured, Size size);

}  // namespace unorm8_rgbx::bench
