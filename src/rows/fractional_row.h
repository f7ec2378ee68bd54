// A horizontal run between two rows of the image, whose points each have their own columns and
// weight. Every point blends scaled texels.
#pragma once

#include "rows/beside.h"
#include "rows/enlargement.h"
#include "wide2d/bilinear.h"

namespace unorm8_rgbx::BUILD {

// Carries what the first pass over a block worked out to the second, which picks one path for all
// lanes of the vector together.
template <class V>
struct LocatedInRow {
    V u, weight;
    Ints<V> column;
    bool interior;
};

// Each point fetches its own texels.
template <AddressMode Mode, Arrangement A>
OUT_OF_LINE void gather_along_rows(Run run, Output<A> out, RowPair rows, Groups groups) {
    const Image image(run.image);
    IndexVector indices(run, groups.first);
    const auto locate_x = [&]<class V>(V t) {
        const V u = run.u(t);
        const V weight = interior_weight<Mode>(u, image.extent<V>(0).last);
        // One lane with a weight of 0 or NaN is enough to clear `interior` for the entire vector.
        return LocatedInRow<V>{u, weight, truncate_to_int(u), all(weight > 0.0F)};
    };
    produce_in_blocks(out, groups, indices, locate_x, [&]<class V>(const LocatedInRow<V>& points) {
        const auto gather = [&](const Ints<V>& first, const Axis<V>& x) {
            const Addresses<V> columns = offsets(first, pixel_pitch);
            // At a weight of 0 `rows` holds the same address twice, and the flag marks the pair as
            // one row.
            const Weights<V> weights{x.weight, splat<V>(rows.weight), rows.weight == 0.0F};
            return opaque(
                gather_rows(columns + rows.top, columns + rows.bottom, x, weights, image.scale));
        };
        const V u = points.u;
        const V last = image.extent<V>(0).last;
        if (points.interior) [[likely]]
            return gather(points.column, interior_axis(u, points.weight));
        // `column` holds only after such a check: a u of -0.5 truncates to 0, though its first
        // texel is -1.
        if (all(all_texels_in_image(u, last))) return gather(points.column, split(u));
        // The remaining paths start from coordinates, not from `rows`; the origin's v serves every
        // point because the run is horizontal.
        const V v = splat<V>(run.origin_position()[1]);
        if constexpr (Mode == AddressMode::clamp) {
            // Beside the image even a point that has overflowed to infinity is the border colour.
            const Ints<V> with_texel = some_texel_in_image(u, last);
            if (!any(with_texel)) return border_colour<V>();
            return each_channel([&](V channel) { return where(with_texel, channel); },
                                Bilinear<Mode, TexelRuns::ignored>::anywhere(run.image, u, v));
        } else {
            return Bilinear<Mode, TexelRuns::ignored>::anywhere(run.image, u, v);
        }
    });
}

// An enlarging run is split where it crosses the edges: of 40 groups with 3 to 37 inside, 0 to 2
// and 38 to 39 are gathered and the others go through the strip.
template <AddressMode Mode, Arrangement A>
void fractional_row(const Run& run, Output<A> out, const UniformAxis& y) {
    const RowPair rows{pixel_address(run.image, 0, y.first),
                       pixel_address(run.image, 0, y.first + y.reach()), y.weight};
    Groups gathered = run.groups();
    if constexpr (has_look_up) {
        if (enlarges(run)) {
            const Groups inside = groups_inside(run);
            if (inside.first > 0) gather_along_rows<Mode>(run, out, rows, {0, inside.first});
            enlarge_along_rows(run, out, rows, inside);
            gathered.first = inside.end;
        }
    }
    // If no group is inside, `inside` is empty at the run's end: the first gather has taken
    // everything and nothing is left here.
    if (gathered.count() > 0) gather_along_rows<Mode>(run, out, rows, gathered);
}

}  // namespace unorm8_rgbx::BUILD
