// The colours of four or eight points. Every wide path computes them a channel to a vector, which
// spends no arithmetic on alpha; the arrangement matters only when they are stored.
#pragma once

#include "core/image.h"

namespace unorm8_rgbx::BUILD {

template <class V>
struct Rgb {
    V r, g, b;
};

template <class V>
struct Colours {
    Rgb<V> rgb;
    V alpha;
};

// Applies `f` to the reds of its arguments, then to the greens, then to the blues.
template <class... V>
auto each_channel(auto f, const Rgb<V>&... x) {
    return Rgb<decltype(f(x.r...))>{f(x.r...), f(x.g...), f(x.b...)};
}

template <class... V>
auto each_channel(auto f, const Colours<V>&... x) {
    return Colours<decltype(f(x.alpha...))>{each_channel(f, x.rgb...), f(x.alpha...)};
}

// Each path of a wide read hands its colours to `deliver` instead of returning them: were the paths
// to meet first, channels that lie side by side in a register would be split and joined again. This
// is `deliver` for callers that do want them returned.
inline constexpr auto as_colours = [](const auto& colours) { return colours; };

template <class V>
Colours<V> border_colour() {
    return {{V{}, V{}, V{}}, V{}};
}

// Texel runs set alpha to 1.
template <class V>
Colours<V> opaque(const Rgb<V>& rgb) {
    return {rgb, splat<V>(1.0F)};
}

// The same for whole pixels, each (R, G, B, anything) in a group of lanes.
template <class V>
V with_alpha_one(V pixels) {
    return shuffle<0, 1, 2, 7>(pixels, splat<V>(1.0F));
}

// Gathers scale an alpha byte of 255 like any other, which with the host's scale is 1 as well.
template <class V>
V gathered_alpha(Scale scale) {
    return narrow<V>(scale) * 255.0F;
}

// The channels of pixel words, converted where they lie: R, G * 2^8 and B * 2^16. That needs no
// shift or byte shuffle, which AVX lacks on eight lanes, and powers of two change no rounding.
template <class I>
auto byte_units(I words) {
    return Rgb<Floats<I>>{to_float(words & 0xFF), to_float(words & 0xFF00),
                          to_float(words & 0xFF0000)};
}

template <class V>
Rgb<V> scale_byte_units(const Rgb<V>& units, Scale scale) {
    const V s = narrow<V>(scale);
    return {units.r * s, units.g * (s * 0x1p-8F), units.b * (s * 0x1p-16F)};
}

template <class I>
auto scaled_texels(I words, Scale scale) {
    return scale_byte_units(byte_units(words), scale);
}

}  // namespace unorm8_rgbx::BUILD
