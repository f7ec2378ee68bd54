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
int4 pack_group(int4 v0, int4 v1, int4 v2, int4 v3) {
    return A == Arrangement::plain ? pack_words(saturate(v0, v1, v2, v3))
                                   : pack_channels(saturate(v0, v1, v2, v2));
}

struct TwoGroups {
    int4 front, back;
};

template <Arrangement A>
TwoGroups pack_two_groups(int8 v0, int8 v1, int8 v2, int8 v3) {
    return {pack_group<A>(low(v0), low(v1), low(v2), low(v3)),
            pack_group<A>(high(v0), high(v1), high(v2), high(v3))};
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
    store_twelve_bytes(pixel_address(image, at),
                       pack_group<A>(quantise(v0), quantise(v1), quantise(v2), quantise(v3)));
}

template <Arrangement A>
void write8(float8 v0, float8 v1, float8 v2, float8 v3, Descriptor image, Int2 at) {
    const Quantiser quantise(image);
    const TwoGroups groups =
        pack_two_groups<A>(quantise(v0), quantise(v1), quantise(v2), quantise(v3));
    const Address to = pixel_address(image, at);
    store_twelve_bytes(to, groups.front);
    store_twelve_bytes(to + 4 * pixel_pitch, groups.back);
}

// The sources of the row writes. Each packs the pixels from number `i` on.

struct PixelSource {
    Quantiser quantise;
    const float4* pixels;

    [[nodiscard]] TwoGroups eight(std::size_t i) const { return {four(i), four(i + 4)}; }

    [[nodiscard]] int4 four(std::size_t i) const {
        const auto* const first = reinterpret_cast<const float*>(pixels + i);
        const int8 front = quantise(load<float8>(first));
        const int8 back = quantise(load<float8>(first + 8));
        return pack_group<Arrangement::plain>(low(front), high(front), low(back), high(back));
    }

    [[nodiscard]] int4 one(std::size_t i) const { return quantise(pixels[i]); }
};

struct PlaneSource {
    Quantiser quantise;
    const float *r, *g, *b;

    [[nodiscard]] TwoGroups eight(std::size_t i) const {
        const auto from = [&](const float* plane) { return quantise(load<float8>(plane + i)); };
        return pack_two_groups<Arrangement::transposed>(from(r), from(g), from(b), int8{});
    }

    [[nodiscard]] int4 four(std::size_t i) const {
        const auto from = [&](const float* plane) { return quantise(load<float4>(plane + i)); };
        return pack_group<Arrangement::transposed>(from(r), from(g), from(b), int4{});
    }

    [[nodiscard]] int4 one(std::size_t i) const { return quantise(float4{r[i], g[i], b[i]}); }
};

int write_run(Address to, std::size_t count, const auto& source) {
    std::size_t i = 0;
    // While two more pixels follow, a group is stored as sixteen bytes; they replace the last four.
    for (; i + 10 <= count; i += 8) {
        const TwoGroups groups = source.eight(i);
        store_bytes(to + i * pixel_pitch, groups.front);
        store_bytes(to + (i + 4) * pixel_pitch, groups.back);
    }
    for (; i + 4 <= count; i += 4) store_twelve_bytes(to + i * pixel_pitch, source.four(i));
    for (; i < count; ++i) store_saturated(to + i * pixel_pitch, source.one(i));
    return 1;
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float4* pixels) {
    return write_run(pixel_address(image, x, y), count, PixelSource{Quantiser(image), pixels});
}

inline int write_row(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float* r, const float* g, const float* b) {
    return write_run(pixel_address(image, x, y), count, PlaneSource{Quantiser(image), r, g, b});
}

// A host may call this slot, but no arguments are defined for it.
inline int write8_row() { return 1; }

inline void convert_pixel(const float* colour, std::uint8_t* pixel, const void* write_constants) {
    const Quantiser quantise(static_cast<const float4*>(write_constants));
    store_saturated(reinterpret_cast<Address>(pixel),
                    quantise(load_bytes<float4>(reinterpret_cast<Address>(colour))));
}

}  // namespace unorm8_rgbx::BUILD
