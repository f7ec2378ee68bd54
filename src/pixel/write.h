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
template <Arrangement A, Room R>
void store_groups(Address to, int4 v0, int4 v1, int4 v2, int4 v3) {
    if constexpr (A == Arrangement::plain) {
        store_words<R>(to, saturate(v0, v1, v2, v3));
    } else {
        store_channels<R>(to, saturate(v0, v1, v2, v2));
    }
}

// The second group mends what the first spoils.
template <Arrangement A, Room R>
void store_groups(Address to, int8 v0, int8 v1, int8 v2, int8 v3) {
    store_groups<A, Room::spare>(to, low(v0), low(v1), low(v2), low(v3));
    store_groups<A, R>(to + 4 * pixel_pitch, high(v0), high(v1), high(v2), high(v3));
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

template <Arrangement A, class V>
void write_wide(V v0, V v1, V v2, V v3, Descriptor image, Int2 at) {
    const Quantiser quantise(image);
    store_groups<A, Room::exact>(pixel_address(image, at), quantise(v0), quantise(v1), quantise(v2),
                                 quantise(v3));
}

// The sources of the row writes. Each stores a vector's worth of pixels from number `i` on, or
// yields that pixel alone.

struct PixelSource {
    Quantiser quantise;
    const float4* pixels;

    template <class V, Room R>
    void store_from(std::size_t i, Address to) const {
        const auto* const first = reinterpret_cast<const float*>(pixels + i);
        for (std::size_t g = 0; g < group_count<V>; ++g) {
            const int8 front = quantise(load<float8>(first + 16 * g));
            const int8 back = quantise(load<float8>(first + 16 * g + 8));
            store_groups<Arrangement::plain, R>(to + 4 * g * pixel_pitch, low(front), high(front),
                                                low(back), high(back));
        }
    }

    [[nodiscard]] int4 pixel(std::size_t i) const { return quantise(pixels[i]); }
};

struct PlaneSource {
    Quantiser quantise;
    const float *r, *g, *b;

    template <class V, Room R>
    void store_from(std::size_t i, Address to) const {
        const auto from = [&](const float* plane) { return quantise(load<V>(plane + i)); };
        store_groups<Arrangement::transposed, R>(to, from(r), from(g), from(b), Ints<V>{});
    }

    [[nodiscard]] int4 pixel(std::size_t i) const { return quantise(float4{r[i], g[i], b[i]}); }
};

int write_pixels(Address to, std::size_t count, const auto& source) {
    std::size_t i = 0;
    // There is room to spare while two more pixels follow.
    for (; i + 10 <= count; i += 8)
        source.template store_from<float8, Room::spare>(i, to + i * pixel_pitch);
    for (; i + 4 <= count; i += 4)
        source.template store_from<float4, Room::exact>(i, to + i * pixel_pitch);
    for (; i < count; ++i) store_saturated(to + i * pixel_pitch, source.pixel(i));
    return 1;
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float4* pixels) {
    return write_pixels(pixel_address(image, x, y), count, PixelSource{Quantiser(image), pixels});
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float* r, const float* g, const float* b) {
    return write_pixels(pixel_address(image, x, y), count, PlaneSource{Quantiser(image), r, g, b});
}

// A host may call this slot, but no arguments are defined for it.
inline int write8_row() { return 1; }

inline void convert_pixel(const float* colour, std::uint8_t* pixel, const void* write_constants) {
    const Quantiser quantise(static_cast<const float4*>(write_constants));
    store_saturated(reinterpret_cast<Address>(pixel), quantise(load_unaligned<float4>(colour)));
}

}  // namespace unorm8_rgbx::BUILD
