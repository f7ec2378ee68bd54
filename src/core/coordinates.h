// The sampler coordinate rules: from a coordinate to texel indices and a weight, lane by lane.
// Indices stay floats, which hold every index of the largest image exactly.
#pragma once

#include "core/image.h"
#include "unorm8_rgbx/sampler.h"

namespace unorm8_rgbx::BUILD {

// The repeat modes fold the coordinate into [0, 1] first. Clamps come later, on the product: the
// result is the same, since rounding is monotonic.
template <Sampler S, class V>
V texel_units(V q, V size) {
    if constexpr (S.address == AddressMode::clamp_repeat) {
        return (q - floor(q)) * size;
    } else if constexpr (S.address == AddressMode::clamp_mirrored_repeat) {
        const V period = rint(q * 0.5F);
        return abs(q - (period + period)) * size;
    } else if constexpr (S.coordinates == Coordinates::normalized) {
        return q * size;
    } else {
        return q;
    }
}

// Where positions lie, lane by lane: the four tests that every path asks. Along one axis a bound is
// the size or the last index of that axis; at a point of an image, the test holds on every axis.

// A nearest position has its texel in the image.
template <class V>
Ints<V> nearest_in_image(V position, V size) {
    return (position >= 0.0F) & (position < size);
}

template <class V>
Ints<V> nearest_in_image(const Image& image, V u, V v) {
    return nearest_in_image(u, image.extent<V>(0).size) &
           nearest_in_image(v, image.extent<V>(1).size);
}

template <class V>
Ints<V> nearest_in_image(const Image& image, V u, V v, V w) {
    return nearest_in_image(image, u, v) & nearest_in_image(w, image.extent<V>(2).size);
}

// A linear position has both its texels in the image, or an index lies there.
template <class V>
Ints<V> all_texels_in_image(V position, V last) {
    return (position >= 0.0F) & (position <= last);
}

inline int4 all_texels_in_image(int4 index, int4 last) { return (index >= 0) & (index <= last); }

template <class V>
Ints<V> all_texels_in_image(const Image& image, V u, V v) {
    return all_texels_in_image(u, image.extent<V>(0).last) &
           all_texels_in_image(v, image.extent<V>(1).last);
}

template <class V>
Ints<V> all_texels_in_image(const Image& image, V u, V v, V w) {
    return all_texels_in_image(image, u, v) & all_texels_in_image(w, image.extent<V>(2).last);
}

// A linear position has at least one texel in the image.
template <class V>
Ints<V> some_texel_in_image(V position, V last) {
    return (position > -1.0F) & (position < last + 1.0F);
}

template <class V>
Ints<V> some_texel_in_image(const Image& image, V u, V v) {
    return some_texel_in_image(u, image.extent<V>(0).last) &
           some_texel_in_image(v, image.extent<V>(1).last);
}

// Most linear positions are interior: strictly between two texels of the image, where the address
// mode has nothing to mend. This is their weight, and for any other position it is not above 0. One
// test on it keeps the clamps off the path to the loads.
template <AddressMode Mode, class V>
V interior_weight(V position, V last) {
    const V bounded = Mode == AddressMode::clamp_none ? position : min(position, last);
    return bounded - trunc(bounded);
}

// Nearest filtering.

// Truncates to the index. Under clamp to border it does so only where `nearest_in_image` holds.
template <Sampler S, class V>
V nearest_position(V q, V size) {
    const V u = texel_units<S>(q, size);
    switch (S.address) {
        case AddressMode::clamp: return u;
        case AddressMode::clamp_edge: return clamp(u, V{}, size - 1.0F);
        case AddressMode::clamp_repeat: return where(u < size, u);  // a tiny negative q folds to 1
        default: return min(u, size - 1.0F);
    }
}

// Linear filtering.

// Measured from the centre of texel 0, so that whole values are texel centres.
template <Sampler S, class V>
V linear_position(V q, V size) {
    return texel_units<S>(q, size) - 0.5F;
}

// What all lanes of an axis have in common.
enum class Spacing {
    collapsed,         // the weight is 0: the first texel alone counts
    adjacent,          // the second texel follows the first in memory
    adjacent_or_same,  // lane by lane, the second texel follows the first or is the first
    mixed,
};

// The two texels around a position, and the share of the second. At a texel centre the two are one.
template <class V>
struct Axis {
    V first, second, weight;
    Spacing spacing;
};

// Whether every lane's second texel lies the same distance from its first.
inline bool evenly_spaced(Spacing spacing) {
    return spacing == Spacing::collapsed || spacing == Spacing::adjacent;
}

template <class V>
Axis<V> make_axis(V first, V second, V weight) {
    const Ints<V> adjacent = second - first == 1.0F;
    const Spacing spacing = all(weight == 0.0F)                 ? Spacing::collapsed
                            : all(adjacent)                     ? Spacing::adjacent
                            : all(adjacent | (second == first)) ? Spacing::adjacent_or_same
                                                                : Spacing::mixed;
    return {first, second, weight, spacing};
}

template <class V>
Axis<V> interior_axis(V position, V weight) {
    const V first = position - weight;
    return {first, first + 1.0F, weight, Spacing::adjacent};
}

// For a position inside the image, whose weight is known.
template <class V>
Axis<V> located_axis(V position, V weight) {
    const V first = position - weight;
    const Ints<V> apart = weight != 0.0F;
    const Spacing spacing = !any(apart)  ? Spacing::collapsed
                            : all(apart) ? Spacing::adjacent
                                         : Spacing::adjacent_or_same;
    return {first, first + where(apart, splat<V>(1.0F)), weight, spacing};
}

// For a position of -1 or more.
template <class V>
Axis<V> split(V position) {
    const V first = floor(position);
    const V weight = position - first;
    return make_axis(first, first + where(weight != 0.0F, splat<V>(1.0F)), weight);
}

// Beyond 2^23 texels a position can round up to last + 1. Every mode that promises to stay in the
// image therefore bounds the first index as well as the second.
template <AddressMode Mode, class V>
Axis<V> linear_axis(V position, V last) {
    const V count = last + 1.0F;
    if constexpr (Mode == AddressMode::clamp_none) {
        return split(position);
    } else if constexpr (Mode == AddressMode::clamp) {
        // Indices that are not `all_texels_in_image` stand for the border colour. A position that
        // is not finite gets a NaN weight, with the same bits whatever the build.
        const Axis<V> axis = split(clamp(position, splat<V>(-1.0F), count));
        return make_axis(axis.first, axis.second,
                         as_floats(as_ints(axis.weight) | not_finite(position)));
    } else if constexpr (Mode == AddressMode::clamp_repeat) {
        const Axis<V> axis = split(position);
        const auto wrap = [&](V index) { return where(index <= last, index); };
        return make_axis(wrap(axis.first) + where(axis.first < 0.0F, count), wrap(axis.second),
                         axis.weight);
    } else {
        return split(clamp(position, V{}, last));
    }
}

// Rounds half to even, and is neither normalized nor subject to the address mode.
inline std::int32_t array_layer(Descriptor image, float4 coordinate) {
    return round_to_int(clamp(coordinate, float4{}, image->size - 1.0F))[2];
}

}  // namespace unorm8_rgbx::BUILD
