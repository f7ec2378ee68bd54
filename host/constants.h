#pragma once

#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx::host {

// Entry 0 of each table. Both last as long as the program.
const float4* read_constants();
const float4* write_constants();

}  // namespace unorm8_rgbx::host
