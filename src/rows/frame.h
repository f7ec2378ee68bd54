// The row read frame: every group gets what the four-wide read gives it.
#pragma once

#include "rows/produce.h"
#include "wide2d/read.h"

namespace unorm8_rgbx::BUILD {

// Samples groups whose points each have coordinates of their own.
template <Sampler S, TexelRuns R>
void sample_line(const Run& run, const auto& out, Groups groups, auto indices) {
    const Image image(run.image);
    produce_in_blocks(
        out, groups, indices, [&](auto t) { return locate<S>(image, run.x(t), run.y(t)); },
        [&](const auto& points) { return sample_2d<S, R>(image, points, as_colours); });
}

template <Sampler S, Arrangement A>
void row_read_frame(const Run& run, Output<A> out) {
    if (run.group_count() > 0)
        sample_line<S, TexelRuns::taken>(run, out, run.groups(), IndexVector(run));
}

}  // namespace unorm8_rgbx::BUILD
