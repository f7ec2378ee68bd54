// Only for files that are compiled for AVX.
#pragma once

#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx::host {

static inline float8 join(float4 low, float4 high) {
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}

}  // namespace unorm8_rgbx::host
