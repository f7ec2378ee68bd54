// Sampling points that lie anywhere, each from addresses of its own. `slices` is the address of
// pixel (0, 0): one for all points of a 2D image, one for each point of a 3D image.
#pragma once

#include "core/blends.h"
#include "core/coordinates.h"

namespace unorm8_rgbx::BUILD {

// The column and row of one texel for each point.
template <class V>
struct TexelIndices {
    Ints<V> column, row;

    static TexelIndices at(V u, V v) { return {truncate_to_int(u), truncate_to_int(v)}; }

    [[nodiscard]] Addresses<V> addresses(const Image& image, const auto& slices) const {
        return offsets(column, pixel_pitch) + offsets(row, image.row_pitch) + slices;
    }
};

template <class V>
Colours<V> nearest_gather(const Addresses<V>& at, Scale scale) {
    return {scaled_texels(gather_texels(at), scale), gathered_alpha<V>(scale)};
}

// Lanes that are not in the mask get the border colour.
template <class V>
Colours<V> guarded_nearest_gather(const Addresses<V>& at, Ints<V> mask, Scale scale) {
    return {scaled_texels(guarded_texels(at, mask), scale), where(mask, gathered_alpha<V>(scale))};
}

template <class V>
Weights<V> weights_of(const Axis<V>& x, const Axis<V>& y) {
    return {x.weight, y.weight, y.spacing == Spacing::collapsed};
}

// `top` and `bottom` are the addresses of each point's first texel in its two rows.
template <class V, RightTexels R = for_unrelated_points<V>>
Rgb<V> gather_rows(const Addresses<V>& top, const Addresses<V>& bottom, const Axis<V>& x,
                   const Weights<V>& weights, Scale scale) {
    if (x.spacing == Spacing::adjacent) {
        return blend_rows(scaled_blend, gather_pairs<R, V>, top, bottom, weights, scale);
    }
    if (x.spacing == Spacing::collapsed) {
        return blend_rows(unblended, gather_texels<V>, top, bottom, weights, scale);
    }
    const Addresses<V> across = offsets(truncate_to_int(x.second - x.first), pixel_pitch);
    const auto gather_apart = [&](const Addresses<V>& left) {
        return TexelPairs<Ints<V>>{gather_texels(left), gather_texels(left + across)};
    };
    return blend_rows(scaled_blend, gather_apart, top, bottom, weights, scale);
}

// Every index lies in the image. `top` is the address of each point's first texel.
template <class V, RightTexels R = for_unrelated_points<V>>
Colours<V> texel_gather(const Image& image, const Addresses<V>& top, const Axis<V>& x,
                        const Axis<V>& y) {
    const Addresses<V> bottom =
        evenly_spaced(y.spacing)
            ? top + image.row_pitch
            : top + offsets(truncate_to_int(y.second - y.first), image.row_pitch);
    return {gather_rows<V, R>(top, bottom, x, weights_of(x, y), image.scale),
            gathered_alpha<V>(image.scale)};
}

// One row of a point, into lane k: its pair where `apart`, else its one texel twice. Right texels
// stay a byte up, as a load of a pair's right half leaves them.
inline void load_corners(TexelPairs<LaneWords>& row, int k, Address at, bool apart) {
    if (apart) {
        row.left.set(k, load_bytes<std::uint32_t>(at));
        row.right.set(k, load_bytes<std::uint32_t>(at + 2));
    } else {
        const std::uint32_t alone = load_pixel(at);
        row.left.set(k, alone);
        row.right.set(k, alone << 8);
    }
}

// Every index lies in the image, and each second texel follows its first or is the first, as
// around texel centres and edges. A point loads only the texels that it blends: a pair where its
// weight is above 0, one texel where it is 0, and a second row only if it is another row. Along a
// line the branches follow the pattern of texel centres, which repeats.
template <class V>
Colours<V> gather_around_centres(const Image& image, const TexelIndices<V>& first, const Axis<V>& x,
                                 const Axis<V>& y) {
    const Addresses<V> top = first.addresses(image, image.data);
    const Ints<V> second_row = y.second != y.first;
    const unsigned across = bits(x.second != x.first);
    const unsigned down = bits(second_row);
    TexelPairs<LaneWords> upper_words[group_count<V>]{};
    TexelPairs<LaneWords> lower_words[group_count<V>]{};
#pragma GCC unroll 8
    for (int point = 0; point < lane_count<V>; ++point) {
        const bool apart = (across >> point & 1) != 0;
        load_corners(upper_words[point / 4], point % 4, top.lane[point], apart);
        if ((down >> point & 1) != 0) {
            load_corners(lower_words[point / 4], point % 4, top.lane[point] + image.row_pitch,
                         apart);
        }
    }
    TexelPairs<int4> upper[group_count<V>];
    TexelPairs<int4> lower[group_count<V>];
    for (int g = 0; g < group_count<V>; ++g) {
        const int4 below = group_of(second_row, g);
        const auto pick = [&](const LaneWords& lower_half, int4 upper_half) {
            return (below & lower_half.lanes()) | (~below & upper_half);
        };
        upper[g] = {upper_words[g].left.lanes(), upper_words[g].right.lanes()};
        lower[g] = {pick(lower_words[g].left, upper[g].left),
                    pick(lower_words[g].right, upper[g].right)};
    }
    const auto words = [](const TexelPairs<int4>* row) {
        const auto right = [&](int g) { return int4(uint4(row[g].right) >> 8); };
        return TexelPairs<Ints<V>>{by_group<V>([&](int g) { return row[g].left; }),
                                   by_group<V>(right)};
    };
    return {blend_rows(scaled_blend, words, upper, lower, weights_of(x, y), image.scale),
            gathered_alpha<V>(image.scale)};
}

// Texels outside the image, and all those of lanes not in `slice_inside`, are the border colour.
template <class V>
Colours<V> guarded_gather(const Image& image, const auto& slices, Ints<V> slice_inside,
                          const Axis<V>& x, const Axis<V>& y) {
    const auto row_value = [&](V row) {
        const Ints<V> row_inside = slice_inside & all_texels_in_image(row, image.extent<V>(1).last);
        const auto corner = [&](V column) {
            return guarded_nearest_gather(
                TexelIndices<V>::at(column, row).addresses(image, slices),
                row_inside & all_texels_in_image(column, image.extent<V>(0).last), image.scale);
        };
        const Colours<V> left = corner(x.first);
        return x.spacing == Spacing::collapsed ? left : blend(left, corner(x.second), x.weight);
    };
    const Colours<V> top = row_value(y.first);
    return y.spacing == Spacing::collapsed ? top : blend(top, row_value(y.second), y.weight);
}

}  // namespace unorm8_rgbx::BUILD
