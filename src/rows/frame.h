// The row read frame: every group gets what the four-wide read gives it.
#pragma once

#include "rows/run.h"
#include "wide2d/read.h"

namespace unorm8_rgbx::BUILD {

template <Sampler S, Arrangement A>
void row_read_frame(const Run& run, Output<A> out) {
    if (run.group_count() == 0) return;
    const Image image(run.image);
    IndexVector indices(run);
    produce(out, run.groups(), [&]<class V>(std::size_t) {
        const V t = indices.take<V>();
        return sample_2d<S>(image, run.x(t), run.y(t));
    });
}

// The four-wide read, for the few groups that a dedicated row read does not compute itself.
template <Sampler S, Arrangement A>
OUT_OF_LINE void straddling_group(Descriptor image, Output<A> out, std::size_t group, float4 x,
                                  float4 y) {
    out.put(group, sample_2d<S>(Image(image), x, y));
}

}  // namespace unorm8_rgbx::BUILD
