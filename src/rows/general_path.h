// Any line: every point has its own texels and weights. Unlike the frame, the general path never
// takes a stride-2 run, so all its points blend scaled texels.
#pragma once

#include "rows/beside.h"

namespace unorm8_rgbx::BUILD {

// Until a line has a texel in the image, even its points that are not finite are the border colour.
inline std::size_t leading_zero_groups(const Run& run, const Image& image, IndexVector& indices) {
    std::size_t group = 0;
    for (; group < run.group_count(); ++group, indices.take<float4>()) {
        const float4 t = indices.peek();
        if (any(some_texel_in_image(image, run.u(t), run.v(t)))) break;
    }
    return group;
}

template <AddressMode Mode, Arrangement A>
OUT_OF_LINE void general_path(Run run, Output<A> out) {
    const Image image(run.image);
    IndexVector indices(run);
    Groups sampled = run.groups();
    if constexpr (Mode == AddressMode::clamp) {
        sampled.first = leading_zero_groups(run, image, indices);
        zero_groups(out, {0, sampled.first});
    }
    sample_line<bilinear<Mode>, TexelRuns::ignored>(run, out, sampled, indices);
}

}  // namespace unorm8_rgbx::BUILD
