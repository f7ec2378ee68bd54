// A horizontal run between two rows of the image, whose points each have their own columns and
// weight. Every point blends scaled texels.
#pragma once

#include "rows/beside.h"
#include "rows/column_strip.h"

namespace unorm8_rgbx::BUILD {

struct RowPair {
    Address top, bottom;  // pixel 0 of each; one row twice if the weight is 0
    float weight;
};

template <class V>
struct LocatedInRow {
    V u;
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
        return LocatedInRow<V>{u, truncate_to_int(u), all(interior<Mode>(u, image.extent<V>(0).last))};
    };
    produce_in_blocks(out, groups, indices, locate_x, [&]<class V>(const LocatedInRow<V>& points) {
        const auto gather = [&](const Ints<V>& first, const Axis<V>& x) {
            const Addresses<V> columns = offsets(first, pixel_pitch);
            const Weights<V> weights{x.weight, splat<V>(rows.weight), rows.weight == 0.0F};
            return opaque(gather_rows(columns + rows.top, columns + rows.bottom, x, weights, image.scale));
        };
        const V u = points.u;
        const V last = image.extent<V>(0).last;
        if (points.interior) [[likely]] return gather(points.column, interior_axis(u));
        if (all(inside(u, last))) return gather(points.column, split(u));
        if (Mode == AddressMode::clamp && !any(touches(u, last))) return border_colour<V>();
        return bilinear_anywhere<Mode, Runs::ignored>(run.image, u, splat<V>(run.origin[1] - 0.5F));
    });
}

// A step of at most a pixel uses every column that it passes, and most of them more than once.
// Below 2^22 no rounding can make it skip a column or turn back.
inline bool enlarges(const Run& run) {
    constexpr std::int32_t limit = 1 << 22;
    return __builtin_fabsf(run.step[0]) <= 1.0F && run.image->max_index[0] < limit &&
           run.start > -limit && run.start < limit && run.count < std::size_t(limit - run.start);
}

// An even number of groups with all their texels in the image. Since x never turns back, it is
// enough to look at the two ends.
inline Groups inside_pairs_of_groups(const Run& run) {
    const float4 last = broadcast<0>(to_float(run.image->max_index));
    const auto is_inside = [&](std::size_t group) {
        return all(inside(run.x(run.indices(group)) - 0.5F, last));
    };
    Groups groups = run.groups();
    while (groups.count() > 0 && !is_inside(groups.first)) ++groups.first;
    while (groups.count() > 0 && !is_inside(groups.end - 1)) --groups.end;
    groups.end -= groups.count() % 2;
    return groups;
}

// The columns and weights of a block of points, counted from the leftmost column that they use.
struct PointBlock {
    static constexpr std::size_t capacity = 16;  // groups
    static_assert(4 * capacity + 2 <= ColumnStrip::capacity);

    alignas(32) std::int32_t column[4 * capacity];
    alignas(32) float weight[4 * capacity];
    std::int32_t leftmost, column_count;

    PointBlock(const Run& run, Groups groups) {
        const float4 ends = {run.point(4 * groups.first)[0], run.point(4 * groups.end - 1)[0]};
        const float4 other_ends = shuffle<1, 0, 2, 3>(ends, ends);
        const float4 left = floor(min(ends, other_ends) - 0.5F);
        const float4 right = -floor(0.5F - max(ends, other_ends));
        leftmost = std::int32_t(left[0]);
        column_count = std::int32_t(right[0]) - leftmost + 1;
        IndexVector indices(run, groups.first);
        for (std::size_t k = 0; k < 4 * groups.count(); k += 8) {
            const Axis<float8> x = interior_axis(run.x(indices.take<float8>()) - 0.5F);
            store_bytes(Address(&column[k]), truncate_to_int(x.first - left[0]));
            store(&weight[k], x.weight);
        }
    }
};

// `two_points(i, j)` yields points i and j of the eight, as two pixels.
inline void put_pixels(Output<Arrangement::plain> out, auto two_points) {
#pragma GCC unroll 4
    for (int k = 0; k < 8; k += 2) store(out.points + 4 * k, with_alpha_one(two_points(k, k + 1)));
}

inline void put_pixels(Output<Arrangement::transposed> out, auto two_points) {
    const Square<float8> channels =
        transpose<float8>({two_points(0, 4), two_points(1, 5), two_points(2, 6), two_points(3, 7)});
    out.put(0, opaque<float8>({channels.v0, channels.v1, channels.v2}));
}

template <Arrangement A>
OUT_OF_LINE void enlarge_along_rows(Run run, Output<A> out, RowPair rows, Groups groups) {
    const Scale scale = channel_scale(run.image);
    for (std::size_t first = groups.first; first < groups.end; first += PointBlock::capacity) {
        const Groups block{first, lesser(first + PointBlock::capacity, groups.end)};
        const PointBlock points(run, block);
        const Address left = offset(points.leftmost, pixel_pitch);
        const ColumnStrip strip(rows.top + left, rows.bottom + left, points.column_count, scale);
        for (std::size_t k = 0; k < 4 * block.count(); k += 8) {
            put_pixels(out.from(first + k / 4), [&](std::size_t i, std::size_t j) {
                const float8 a = strip.blend_at(points.column[k + i], points.weight[k + i]);
                const float8 b = strip.blend_at(points.column[k + j], points.weight[k + j]);
                return blend(shuffle_halves<0, 2>(a, b), shuffle_halves<1, 3>(a, b),
                             splat<float8>(rows.weight));
            });
        }
    }
}

template <AddressMode Mode, Arrangement A>
void fractional_row(const Run& run, Output<A> out, const UniformAxis& y) {
    const RowPair rows{pixel_address(run.image, 0, y.first),
                       pixel_address(run.image, 0, y.first + y.reach()), y.weight};
    if (!enlarges(run)) return gather_along_rows<Mode>(run, out, rows, run.groups());
    const Groups inside = inside_pairs_of_groups(run);
    gather_along_rows<Mode>(run, out, rows, {0, inside.first});
    enlarge_along_rows(run, out, rows, inside);
    gather_along_rows<Mode>(run, out, rows, {inside.end, run.group_count()});
}

}  // namespace unorm8_rgbx::BUILD
