// Compiled for AVX, so it must call no inline function that other files share.

#include "host/eight_wide_avx.h"

#include "host/join_avx.h"

namespace unorm8_rgbx::host {

Eight call_with_float8(Read8* routine, const ImageDescriptor* image, float4 x_low, float4 x_high,
                       float4 y_low, float4 y_high) {
    return routine(image, join(x_low, x_high), join(y_low, y_high));
}

void call_with_float8(Write8* routine, const float4* v, const ImageDescriptor* image, Int2 xy) {
    routine(join(v[0], v[1]), join(v[2], v[3]), join(v[4], v[5]), join(v[6], v[7]), image, xy);
}

}  // namespace unorm8_rgbx::host
