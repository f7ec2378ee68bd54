// The blends. Each rounds a difference, a product and a sum, and x comes before y and y before z.
// The order of the operations is part of the result.
#pragma once

#include "core/colours.h"
#include "core/texels.h"

namespace unorm8_rgbx::BUILD {

template <class V>
V blend(V a, V b, V weight) {
    return a + weight * (b - a);
}

// Of two Rgb or two Colours.
template <template <class> class Channels, class V>
Channels<V> blend(const Channels<V>& a, const Channels<V>& b, V weight) {
    return each_channel([&](V from, V to) { return blend(from, to, weight); }, a, b);
}

// Blends the low four points with the high four.
inline float4 blend_halves(float8 both, float4 weight) {
    return blend(low(both), high(both), weight);
}

inline Rgb<float4> blend_halves(const Rgb<float8>& both, float4 weight) {
    const float8 red_green = blend(shuffle_halves<0, 2>(both.r, both.g),
                                   shuffle_halves<1, 3>(both.r, both.g), join(weight, weight));
    return {low(red_green), high(red_green), blend_halves(both.b, weight)};
}

inline Colours<float4> blend_halves(const Colours<float8>& both, float4 weight) {
    return {blend_halves(both.rgb, weight), blend_halves(both.alpha, weight)};
}

// Forms for `blend_rows`: from the texels of one row to its value. The two blends differ in the
// last bits.

inline constexpr auto unblended = [](auto words, auto /*weight*/, Scale scale) {
    return scaled_texels(words, scale);
};

inline constexpr auto scaled_blend = [](auto pairs, auto weight, Scale scale) {
    return blend(scaled_texels(pairs.left, scale), scaled_texels(pairs.right, scale), weight);
};

inline constexpr auto byte_unit_blend = [](auto pairs, auto weight, Scale scale) {
    return scale_byte_units(blend(byte_units(pairs.left), byte_units(pairs.right), weight), scale);
};

template <class V>
struct Weights {
    V x, y;
    bool one_row;  // y is 0 in every lane, and the second row must not be fetched
};

// Fetches two rows, takes the value of each by `form`, and blends them. Four points put their two
// rows side by side in eight lanes.
template <class V>
Rgb<V> blend_rows(auto form, auto fetch, const auto& top, const auto& bottom,
                  const Weights<V>& weights, Scale scale) {
    if (weights.one_row) return form(fetch(top), weights.x, scale);
    if constexpr (group_count<V> == 1) {
        return blend_halves(
            form(join(fetch(top), fetch(bottom)), join(weights.x, weights.x), scale), weights.y);
    } else {
        return blend(form(fetch(top), weights.x, scale), form(fetch(bottom), weights.x, scale),
                     weights.y);
    }
}

}  // namespace unorm8_rgbx::BUILD
