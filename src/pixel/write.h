// The writers and the pixel converter.
#pragma once

#include <cstddef>

#include "core/image.h"

namespace unorm8_rgbx::BUILD {

// Float channels to integers that saturate to the right bytes. What is NaN, or too negative for an
// integer, becomes -2^31 and so saturates to 0.
class Quantiser {
public:
    explicit Quantiser(const float4* write_constants)
        : upper_clamp_(write_constants[WriteConstantTable::upper_clamp][0]),
          byte_scale_(write_constants[WriteConstantTable::byte_scale][0]) {}

    explicit Quantiser(Descriptor image) : Quantiser(image->write_constants) {}

    template <class V>
    Ints<V> operator()(V channels) const {
        return round_to_int(min(splat<V>(upper_clamp_), channels) * byte_scale_);
    }

private:
    float upper_clamp_, byte_scale_;
};

inline void store_saturated(Address to, int4 colour) {
    store_pixel(to, saturate(colour, colour, colour, colour)[0]);
}

// Four pixels from four colours, or from the channels R, G and B and a fourth value that is unused.
template <Arrangement A>
void store_group(Address to, int4 v0, int4 v1, int4 v2, int4 v3) {
    if constexpr (A == Arrangement::plain) {
        store_words(to, saturate(v0, v1, v2, v3));
    } else {
        store_channels(to, saturate(v0, v1, v2, v2));
    }
}

template <Arrangement A>
void store_two_groups(Address to, int8 v0, int8 v1, int8 v2, int8 v3) {
    store_group<A>(to, low(v0), low(v1), low(v2), low(v3));
    store_group<A>(to + 4 * pixel_pitch, high(v0), high(v1), high(v2), high(v3));
}

inline int4 signed_channels(Descriptor image, float4 colour) { return Quantiser(image)(colour); }
inline int4 signed_channels(Descriptor /*image*/, int4 colour) { return colour; }

// A value that would look negative becomes 255.
inline int4 signed_channels(Descriptor /*image*/, uint4 colour) {
    return int4(colour) < 0 ? 255 : int4(colour);
}

inline Address pixel_address(Descriptor image, Int2 at) { return pixel_address(image, at.x, at.y); }

inline Address pixel_address(Descriptor image, int4 at) {
    return pixel_address(image, at[0], at[1], at[2]);
}

void write_pixel(auto colour, Descriptor image, auto at) {
    store_saturated(pixel_address(image, at), signed_channels(image, colour));
}

template <Arrangement A>
void write4(float4 v0, float4 v1, float4 v2, float4 v3, Descriptor image, Int2 at) {
    const Quantiser quantise(image);
    store_group<A>(pixel_address(image, at), quantise(v0), quantise(v1), quantise(v2),
                   quantise(v3));
}

template <Arrangement A>
void write8(float8 v0, float8 v1, float8 v2, float8 v3, Descriptor image, Int2 at) {
    const Quantiser quantise(image);
    store_two_groups<A>(pixel_address(image, at), quantise(v0), quantise(v1), quantise(v2),
                        quantise(v3));
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float4* pixels) {
    const Quantiser quantise(image);
    const Address row = pixel_address(image, x, y);
    const auto two_pixels = [&](std::size_t i) {
        return quantise(load<float8>(reinterpret_cast<const float*>(pixels + i)));
    };
    std::size_t i = 0;
    for (; count - i >= 4; i += 4) {
        const int8 front = two_pixels(i);
        const int8 back = two_pixels(i + 2);
        store_group<Arrangement::plain>(row + i * pixel_pitch, low(front), high(front), low(back),
                                        high(back));
    }
    for (; i < count; ++i) store_saturated(row + i * pixel_pitch, quantise(pixels[i]));
    return 1;
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float* r, const float* g, const float* b) {
    const Quantiser quantise(image);
    const Address row = pixel_address(image, x, y);
    std::size_t i = 0;
    for (; count - i >= 8; i += 8) {
        const auto eight = [&](const float* plane) { return quantise(load<float8>(plane + i)); };
        store_two_groups<Arrangement::transposed>(row + i * pixel_pitch, eight(r), eight(g),
                                                  eight(b), int8{});
    }
    if (count - i >= 4) {
        const auto four = [&](const float* plane) { return quantise(load<float4>(plane + i)); };
        store_group<Arrangement::transposed>(row + i * pixel_pitch, four(r), four(g), four(b),
                                             int4{});
        i += 4;
    }
    for (; i < count; ++i) {
        store_saturated(row + i * pixel_pitch, quantise(float4{r[i], g[i], b[i], 0.0F}));
    }
    return 1;
}

// A host may call this slot, but no arguments are defined for it.
inline int write8_row() { return 1; }

inline void convert_pixel(const float* colour, std::uint8_t* pixel, const void* write_constants) {
    const Quantiser quantise(static_cast<const float4*>(write_constants));
    store_saturated(reinterpret_cast<Address>(pixel),
                    quantise(load_bytes<float4>(reinterpret_cast<Address>(colour))));
}

}  // namespace unorm8_rgbx::BUILD
