// Storing colours in the plain and the transposed arrangement.
#pragma once

#include <cstddef>

#include "core/colours.h"

namespace unorm8_rgbx::BUILD {

// Four vectors: the channels of a group or its pixels. In a float8 two groups lie side by side.
template <class V>
struct Square {
    // The vectors are either R, G, B, A or pixels 0 to 3. With float8, v0 as pixels holds pixel 0
    // beside pixel 4, v1 pixel 1 beside pixel 5, and so on. V may also be float*, for four
    // addresses.
    V v0, v1, v2, v3;
};

// Interleaves pairs, then joins the pairs. From channels, front01 is R0 G0 R1 G1 and front23 is B0
// A0 B1 A1, so the first result is R0 G0 B0 A0. Applying it twice restores the input.
template <class V>
Square<V> transpose(const Square<V>& in) {
    const V front01 = shuffle<0, 4, 1, 5>(in.v0, in.v1);
    const V front23 = shuffle<0, 4, 1, 5>(in.v2, in.v3);
    const V back01 = shuffle<2, 6, 3, 7>(in.v0, in.v1);
    const V back23 = shuffle<2, 6, 3, 7>(in.v2, in.v3);
    return {shuffle<0, 1, 4, 5>(front01, front23), shuffle<2, 3, 6, 7>(front01, front23),
            shuffle<0, 1, 4, 5>(back01, back23), shuffle<2, 3, 6, 7>(back01, back23)};
}

template <class V>
Square<V> channels_of(const Colours<V>& colours) {
    return {colours.rgb.r, colours.rgb.g, colours.rgb.b, colours.alpha};
}

inline void store_square(float* to, const Square<float4>& square) {
    store(to, join(square.v0, square.v1));
    store(to + 8, join(square.v2, square.v3));
}

// Expects whole pixels. The low halves, pixels 0 to 3, must all go out before the high halves,
// pixels 4 to 7, to leave memory in pixel order.
inline void store_square(float* to, const Square<float8>& square) {
    store(to, shuffle_halves<0, 2>(square.v0, square.v1));
    store(to + 8, shuffle_halves<0, 2>(square.v2, square.v3));
    store(to + 16, shuffle_halves<1, 3>(square.v0, square.v1));
    store(to + 24, shuffle_halves<1, 3>(square.v2, square.v3));
}

// Memory that receives point groups, numbered from 0.
template <Arrangement>
struct Output;

template <>
struct Output<Arrangement::plain> {
    float* points;

    // A group is four points, or 16 floats, whatever the width of V. Putting a float8 fills
    // `group` and `group + 1`, so a loop over float8 must advance by two.
    [[nodiscard]] Output from(std::size_t group) const { return {points + 16 * group}; }

    // The four vectors of group 0.
    [[nodiscard]] Square<float*> vectors() const {
        return {points, points + 4, points + 8, points + 12};
    }

    template <class V>
    void put(std::size_t group, const Colours<V>& colours) const {
        store_square(from(group).points, transpose(channels_of(colours)));
    }
};

template <>
struct Output<Arrangement::transposed> {
    // Each channel has its own array, which takes four floats per group and must be aligned to 16
    // bytes for `store`.
    float *r, *g, *b, *a;

    [[nodiscard]] Output from(std::size_t group) const {
        return {r + 4 * group, g + 4 * group, b + 4 * group, a + 4 * group};
    }

    [[nodiscard]] Square<float*> vectors() const { return {r, g, b, a}; }

    template <class V>
    void put(std::size_t group, const Colours<V>& colours) const {
        const Output to = from(group);
        store(to.r, colours.rgb.r);
        store(to.g, colours.rgb.g);
        store(to.b, colours.rgb.b);
        store(to.a, colours.alpha);
    }
};

template <Arrangement A>
Four arrange(const Colours<float4>& colours) {
    const Square<float4> channels = channels_of(colours);
    Four result;
    // The channels already lie in transposed order, so only the plain arrangement needs shuffling.
    store_square(reinterpret_cast<float*>(result.part),
                 A == Arrangement::plain ? transpose(channels) : channels);
    return result;
}

template <Arrangement A>
Eight arrange(const Colours<float8>& colours) {
    Eight result;
    auto* const to = reinterpret_cast<float*>(result.part);
    if constexpr (A == Arrangement::plain) {
        Output<A>{to}.put(0, colours);
    } else {
        // Each channel takes eight floats, so R fills parts 0 and 1, G 2 and 3, B 4 and 5, and
        // alpha 6 and 7.
        Output<A>{to, to + 8, to + 16, to + 24}.put(0, colours);
    }
    return result;
}

// A form of `deliver` for the wide reads: the width of the colours it receives decides between
// Four and Eight.
template <Arrangement A>
inline constexpr auto arranged = [](const auto& colours) { return arrange<A>(colours); };

}  // namespace unorm8_rgbx::BUILD
