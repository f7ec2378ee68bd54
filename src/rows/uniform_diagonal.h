// A run with whole steps that changes rows, in any of the four directions. Its inside groups are
// those that lie inside along both axes.
#pragma once

#include "rows/beside.h"
#include "rows/inside_loops.h"
#include "rows/placement.h"

namespace unorm8_rgbx::BUILD {

template <AddressMode Mode, Arrangement A>
void uniform_diagonal(const Run& run, Output<A> out, const UniformAxis& x, const UniformAxis& y) {
    const Placement columns = place(x, run.image->max_index[0], run.group_count());
    const Placement rows = place(y, run.image->max_index[1], run.group_count());
    const std::size_t entered = greater(columns.entering, rows.entering);
    const Groups inside{entered, greater(entered, lesser(columns.within, rows.within))};

    Groups sampled = run.groups();
    if constexpr (Mode == AddressMode::clamp) {
        // A four-wide read rounds its coordinates, so it can touch the image in a group that exact
        // placement puts just outside: zero groups resume only past both far edges. A run that goes
        // left has zero groups after one straddling group. Below index 2^24 a read there would give
        // zeros too; beyond it, where indices round, it can touch the image.
        const std::size_t passed = greater(inside.end, greater(columns.leaving, rows.leaving));
        sampled = {greater(columns.before, rows.before),
                   x.step < 0 ? lesser(passed, inside.end + 1) : passed};
        zero_groups(out, {0, sampled.first});
        zero_groups(out, {sampled.end, run.group_count()});
    }
    store_straddling_groups<Mode>(run, out, {sampled.first, inside.first});
    if (inside.count() > 0) {
        const Image image(run.image);
        strided_stretch({image.address(x.at(inside.first), y.at(inside.first)),
                         offset(x.step, pixel_pitch) + offset(y.step, image.row_pitch),
                         image.row_pitch, inside.count(), x.weight, y.weight, image.scale},
                        out.from(inside.first));
    }
    store_straddling_groups<Mode>(run, out, {inside.end, sampled.end});
}

}  // namespace unorm8_rgbx::BUILD
