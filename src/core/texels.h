// Fetching the pixel words of four or eight points.
#pragma once

#include "core/image.h"

namespace unorm8_rgbx::BUILD {

// The two texels of one row that each point blends.
template <class I>
struct TexelPairs {
    I left, right;
};

inline TexelPairs<int8> join(TexelPairs<int4> low, TexelPairs<int4> high) {
    return {join(low.left, high.left), join(low.right, high.right)};
}

// A pixel word for each lane, from `word(lane)`.
template <class V>
Ints<V> gather(auto word) {
    return by_group<V>([&](int g) {
        return from_words(word(4 * g), word(4 * g + 1), word(4 * g + 2), word(4 * g + 3));
    });
}

// Four points are a call of their own; eight are mostly one round of a loop.
template <class V>
Ints<V> gather_texels(const Addresses<V>& at) {
    if constexpr (group_count<V> == 1) {
        return gather<V>([&](int k) { return load_pixel(at.lane[k]); });
    } else {
        return join(load_pixels(&at.lane[0]), load_pixels(&at.lane[4]));
    }
}

// The left texels go straight into lanes. The right ones are best paired up in general registers,
// which shares out the work, unless eight unrelated addresses keep those busy.
enum class RightTexels { through_registers, into_lanes };

template <class V>
inline constexpr RightTexels for_unrelated_points =
    group_count<V> == 1 ? RightTexels::through_registers : RightTexels::into_lanes;

template <RightTexels R, class V>
TexelPairs<Ints<V>> gather_pairs(const Addresses<V>& at) {
    const Ints<V> left = by_group<V>([&](int g) { return load_left_pixels(&at.lane[4 * g]); });
    if constexpr (R == RightTexels::into_lanes) {
        return {left, by_group<V>([&](int g) { return load_right_pixels(&at.lane[4 * g]); })};
    } else {
        return {left, gather<V>([&](int k) { return load_right_pixel(at.lane[k]); })};
    }
}

// Lanes that are not in the mask load nothing and are black.
template <class V>
Ints<V> guarded_texels(const Addresses<V>& at, Ints<V> mask) {
    const unsigned wanted = bits(mask);
    return gather<V>([&](int k) { return wanted >> k & 1 ? load_pixel(at.lane[k]) : 0; });
}

// Texel runs: a group's pixels in a few wide loads that cover exactly their span.

// Pixels 0 1 2 3.
inline int4 run_of_four(Address at) { return pick_pixels<12, 0, 3, 6, 9>(at); }

// A pixel for each lane, in order.
template <class V>
Ints<V> consecutive_texels(Address at) {
    if constexpr (group_count<V> == 1) {
        return run_of_four(at);
    } else {
        return join(pick_pixels<16, 0, 3, 6, 9>(at), pick_pixels<16, 4, 7, 10, 13>(at + 8));
    }
}

// Pixels 0 1 2 3 and 1 2 3 4.
inline TexelPairs<int4> unit_stride_pairs(Address at) {
    return {pick_pixels<15, 0, 3, 6, 9>(at), pick_pixels<15, 3, 6, 9, 12>(at)};
}

// Pixels 0 2 4 6, from a span of 21 bytes.
inline int4 stride_2_texels(Address at) {
    return low_lanes(pick_pixels<16, 0, 6, 0, 6>(at), pick_pixels<16, 7, 13, 7, 13>(at + 5));
}

// Pixels 0 2 4 6 and 1 3 5 7.
inline TexelPairs<int4> stride_2_pairs(Address at) {
    const int4 front = pick_pixels<16, 0, 6, 3, 9>(at);       // 0 2 1 3
    const int4 back = pick_pixels<16, 4, 10, 7, 13>(at + 8);  // 4 6 5 7
    return {low_lanes(front, back), high_lanes(front, back)};
}

}  // namespace unorm8_rgbx::BUILD
