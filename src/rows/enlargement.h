// A fractional row whose step is less than a pixel. Its points share columns, so each column is
// converted once, into a strip, and the points look their texels up there.
#pragma once

#include "builds/look_up.h"
#include "core/coordinates.h"
#include "rows/placement.h"
#include "rows/texel_strip.h"

namespace unorm8_rgbx::BUILD {

// Such a run uses every column that it passes, and the points of a group begin on four neighbouring
// columns at most. The margin keeps each step under a column after rounding: a point's x is off by
// at most (|index| + max_index + 1) * 2^-24, and indices reach furthest + 2, so two points'
// distance is off by less than (furthest + 4) * 2^-22. Then a block's 128 points use at most 129
// columns, which is what keeps TexelStrip within its array.
inline bool enlarges(const Run& run) {
    const float furthest = greater(__builtin_fabsf(float(run.start)) + float(run.count),
                                   float(run.image->max_index[0]));
    return __builtin_fabsf(run.step[0]) < 1.0F - (furthest + 4.0F) * 0x1p-22F;
}

// The groups with all their texels in the image. Since x never turns back, it is enough to look at
// the two ends.
inline Groups groups_inside(const Run& run) {
    const float4 last = broadcast<0>(to_float(run.image->max_index));
    const auto is_inside = [&](std::size_t group) {
        return all(all_texels_in_image(run.u(run.indices(group)), last));
    };
    Groups groups = run.groups();
    while (groups.count() > 0 && !is_inside(groups.first)) ++groups.first;
    while (groups.count() > 0 && !is_inside(groups.end - 1)) --groups.end;
    return groups;
}

struct Columns {
    std::int32_t first;
    std::size_t count;
};

inline Columns columns_used(const Run& run, Groups groups) {
    const float from = run.u(float(run.index(4 * groups.first)));
    const float to = run.u(float(run.index(4 * groups.end - 1)));
    const auto first = std::int32_t(lesser(from, to));
    auto last = std::int32_t(greater(from, to));
    if (float(last) < greater(from, to)) ++last;
    return {first, std::size_t(last - first) + 1};
}

template <class V>
struct LocatedInStrip {
    Ints<V> window;  // the leftmost column of each lane's group
    Ints<V> column;  // the lane's own, counted from there
    V weight;

    static LocatedInStrip at(V position, float leftmost_lane) {
        const V column = trunc(position);
        const V window = look_up(column, truncate_to_int(splat<V>(leftmost_lane)));
        return {truncate_to_int(window), truncate_to_int(column - window), position - column};
    }

    // Each point's texel from one channel of a strip that begins at `first_column`.
    [[nodiscard]] V pick(const float* texels, std::int32_t first_column) const {
        const auto four_texels = [&](int g) {
            return load_unaligned<float4>(texels + (lane(window, 4 * g) - first_column));
        };
        return look_up(by_group<V>(four_texels), column);
    }
};

template <Arrangement A>
OUT_OF_LINE void enlarge_along_rows(Run run, Output<A> out, RowPair rows, Groups groups) {
    const float leftmost_lane = run.step[0] < 0.0F ? 3.0F : 0.0F;
    const auto locate = [&]<class V>(V t) {
        return LocatedInStrip<V>::at(run.u(t), leftmost_lane);
    };
    const Scale scale = Image(run.image).scale;
    IndexVector indices(run, groups.first);
    with_one_row_or_two(rows.weight, [&](auto one_row) {
        TexelStrip<one_row.value> strip;
        for_each_block(groups, [&](Groups block) {
            const Columns columns = columns_used(run, block);
            const LocatedBlock located(block, indices, locate);
            const Address left = offset(columns.first, pixel_pitch);
            strip.convert(rows.top + left, rows.bottom + left, columns.count, scale);
            located.sample_into(out, [&](const auto& points) {
                const auto pick = [&](const float* texels) {
                    return points.pick(texels, columns.first);
                };
                return strip.blend_at(pick, points.weight, rows.weight);
            });
        });
    });
}

}  // namespace unorm8_rgbx::BUILD
