// The only calls that need the host itself compiled for AVX. Each float8 is passed as two float4.
#pragma once

#include "unorm8_rgbx/signatures.h"

namespace unorm8_rgbx::host {

Eight call_with_float8(Read8* routine, const ImageDescriptor* image, float4 x_low, float4 x_high,
                       float4 y_low, float4 y_high);

void call_with_float8(Write8* routine, const float4* v, const ImageDescriptor* image, Int2 xy);

}  // namespace unorm8_rgbx::host
