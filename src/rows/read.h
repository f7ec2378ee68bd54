// How a row read finds its path.
#pragma once

#include "rows/fractional_row.h"
#include "rows/frame.h"
#include "rows/general_path.h"
#include "rows/placement.h"
#include "rows/uniform_diagonal.h"
#include "rows/uniform_row.h"
#include "rows/unit_step_row.h"

namespace unorm8_rgbx::BUILD {

// Whether the first and the last point lie beyond the same edge, in x or in y. If the first is NaN,
// the last decides. Everything lies outside an image without pixels.
inline bool all_outside(const Run& run) {
    const float4 first = run.point(0);
    const float4 last = run.point(run.count - 1);
    const int4 outside = (max(first, last) <= -0.5F) | (run.image->size <= min(first, last) - 0.5F);
    return (bits(outside | (run.image->max_index < 0)) & 0b11) != 0;
}

template <AddressMode Mode, Arrangement A>
void bilinear_row(Run run, Output<A> out) {
    if constexpr (Mode == AddressMode::clamp) {
        if (all_outside(run)) return zero_groups(out, run.groups());
    } else {
        // Like any NaN under clamp to edge, a NaN origin lies beyond the far edge.
        run.origin = min(run.origin, splat<float4>(0x1p30F));
    }
    const int4 uniform = uniform_axes(run);
    if (!uniform[1]) return general_path<Mode>(run, out);

    const UniformAxis y = uniform_axis(run, 1);
    if (!uniform[0]) {
        if (y.step != 0 || !RowsInside(y, run.image->max_index[1]).both()) {
            return general_path<Mode>(run, out);
        }
        return fractional_row<Mode>(run, out, y);
    }

    const UniformAxis x = uniform_axis(run, 0);
    if (y.step != 0) return uniform_diagonal<Mode>(run, out, x, y);
    if (x.step != 0) return uniform_row<Mode>(run, out, x, y);
    fill(out, run.groups(), single_pixel<Mode, A>(run.image, run.origin));  // a constant point
}

template <Sampler S, Arrangement A>
int read_row(const Run& run, Output<A> out) {
    constexpr bool border = S.address == AddressMode::clamp;
    if constexpr (S.filter == Filter::nearest && border) {
        is_unit_step_row(run) ? unit_step_row<S>(run, out) : row_read_frame<S>(run, out);
    } else if constexpr (S.filter == Filter::linear && S.coordinates == Coordinates::unnormalized &&
                         (border || S.address == AddressMode::clamp_edge)) {
        bilinear_row<S.address>(run, out);
    } else {
        row_read_frame<S>(run, out);
    }
    return 0;
}

}  // namespace unorm8_rgbx::BUILD
