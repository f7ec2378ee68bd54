// A horizontal run between two rows of the image, whose points each have their own columns and
// weight. Every point blends scaled texels.
#pragma once

#include "builds/look_up.h"
#include "rows/beside.h"
#include "rows/texel_strip.h"

namespace unorm8_rgbx::BUILD {

struct RowPair {
    Address top, bottom;  // pixel 0 of each; one row twice if the weight is 0
    float weight;
};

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
        const V u = run.x(t) - 0.5F;
        const V weight = interior_weight<Mode>(u, image.extent<V>(0).last);
        return LocatedInRow<V>{u, weight, truncate_to_int(u), all(weight > 0.0F)};
    };
    produce_in_blocks(out, groups, indices, locate_x, [&]<class V>(const LocatedInRow<V>& points) {
        const auto gather = [&](const Ints<V>& first, const Axis<V>& x) {
            const Addresses<V> columns = offsets(first, pixel_pitch);
            const Weights<V> weights{x.weight, splat<V>(rows.weight), rows.weight == 0.0F};
            return opaque(gather_rows(columns + rows.top, columns + rows.bottom, x, weights, image.scale));
        };
        const V u = points.u;
        const V last = image.extent<V>(0).last;
        if (points.interior) [[likely]] return gather(points.column, interior_axis(u, points.weight));
        if (all(inside(u, last))) return gather(points.column, split(u));
        if (Mode == AddressMode::clamp && !any(touches(u, last))) return border_colour<V>();
        return bilinear_anywhere<Mode, Runs::ignored>(run.image, u, splat<V>(run.origin[1] - 0.5F));
    });
}

// With a step of less than a pixel the run uses every column that it passes, and a group's points
// fall on four neighbouring columns at most. The bound leaves room for the rounding of x.
inline bool enlarges(const Run& run) {
    const float furthest = greater(__builtin_fabsf(float(run.start)) + float(run.count), float(run.image->max_index[0]));
    return __builtin_fabsf(run.step[0]) < 1.0F - (furthest + 4.0F) * 0x1p-22F;
}

// The groups with all their texels in the image. Since x never turns back, it is enough to look at
// the two ends.
inline Groups groups_inside(const Run& run) {
    const float4 last = broadcast<0>(to_float(run.image->max_index));
    const auto is_inside = [&](std::size_t group) {
        return all(inside(run.x(run.indices(group)) - 0.5F, last));
    };
    Groups groups = run.groups();
    while (groups.count() > 0 && !is_inside(groups.first)) ++groups.first;
    while (groups.count() > 0 && !is_inside(groups.end - 1)) --groups.end;
    return groups;
}

template <class V>
struct LocatedInStrip {
    Ints<V> group_column;  // the leftmost column of each lane's group
    Ints<V> beyond;        // how far right of that its own column lies
    V weight;

    explicit LocatedInStrip() = default;

    explicit LocatedInStrip(V u) {
        const V column = trunc(u);
        const V leftmost = min(broadcast<0>(column), broadcast<3>(column));
        group_column = truncate_to_int(leftmost);
        beyond = truncate_to_int(column - leftmost);
        weight = u - column;
    }
};

template <Arrangement A>
OUT_OF_LINE void enlarge_along_rows(Run run, Output<A> out, RowPair rows, Groups groups) {
    const Scale scale = Image(run.image).scale;
    IndexVector indices(run, groups.first);
    with_row_count(rows.weight, [&](auto one_row) {
        TexelStrip<one_row.value> strip;
        for_each_block(groups, [&](Groups block) {
            const float u0 = run.point(4 * block.first)[0] - 0.5F;
            const float u1 = run.point(4 * block.end - 1)[0] - 0.5F;
            const auto left = std::int32_t(lesser(u0, u1));
            auto right = std::int32_t(greater(u0, u1));
            if (float(right) < greater(u0, u1)) ++right;
            strip.convert(rows.top + offset(left, pixel_pitch), rows.bottom + offset(left, pixel_pitch), std::size_t(right - left) + 1, scale);
            produce_in_blocks(out, block, indices, [&](auto t) { return LocatedInStrip(run.x(t) - 0.5F); },
                [&]<class V>(const LocatedInStrip<V>& points) {
                    const auto pick = [&](const float* texels) {
                        return look_up(by_group<V>([&](int g) { return load_unaligned<float4>(texels + (lane(points.group_column, 4 * g) - left)); }), points.beyond);
                    };
                    return strip.blend_at(pick, points.weight, rows.weight);
                });
        });
    });
}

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
    if (gathered.count() > 0) gather_along_rows<Mode>(run, out, rows, gathered);
}

}  // namespace unorm8_rgbx::BUILD
