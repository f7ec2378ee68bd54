/*
 * Reads and writes one pixel at a time in plain C++, as the baseline for the library.
 * scalar_reader picks an instantiation for the sampler, so the address mode and the number of
 * dimensions are settled at compile time. A linear read goes through taps for each axis, which
 * gives two pixel indices and a weight, then through texel and blend. Nothing here keeps state.
 */
#include "bench/scalar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace unorm8_rgbx::bench {
namespace {

using enum AddressMode;

struct Colour {
    float r, g, b, a;
};

Colour blend(Colour from, Colour to, float w) {
    return {from.r + w * (to.r - from.r), from.g + w * (to.g - from.g),
            from.b + w * (to.b - from.b), from.a + w * (to.a - from.a)};
}

// The 64-bit coordinates keep the products with the pitches from overflowing int in large images.
// There is no bounds check: callers pass indices inside the image.
std::uint8_t* pixel(const ImageDescriptor& image, std::int64_t x, std::int64_t y, std::int64_t z) {
    return image.data + x * bytes_per_pixel + y * image.row_pitch + z * image.slice_pitch;
}

template <AddressMode Mode>
Colour texel(const ImageDescriptor& image, int x, int y, int z) {
    // Only clamp can arrive here with an index outside, and it yields zero in all channels, alpha
    // included. For the other modes taps has already moved the indices inside.
    if (Mode == clamp && (x < 0 || y < 0 || z < 0 || x > image.max_index[0] ||
                          y > image.max_index[1] || z > image.max_index[2])) {
        return {};
    }
    const std::uint8_t* const p = pixel(image, x, y, z);
    constexpr float scale = 1.0F / 255;
    return {float(p[0]) * scale, float(p[1]) * scale, float(p[2]) * scale, 1};
}

// Without SSE4.1 this is several times faster than std::floor.
int floor_to_int(float v) { return int(v) - (v < float(int(v)) ? 1 : 0); }

// The two neighbouring pixels on one axis, and the share of the second.
struct Taps {
    int first, second;
    float weight;
};

template <AddressMode Mode>
Taps taps(const ImageDescriptor& image, int axis, float q) {
    const int last = image.max_index[axis];
    // Here q is normalized: its whole part is dropped and the rest scaled to pixels. For a size of
    // 10, q = 1.02 becomes 0.2.
    if (Mode == clamp_repeat) q = (q - float(floor_to_int(q))) * image.size[axis];
    if (Mode == clamp_edge) q = std::clamp(q, 0.0F, image.size[axis]);
    // Pixel centres lie at halves. q = 3.2 gives 2.7, so the taps are 2 and 3 with weight 0.7.
    // floor_to_int corrects the truncation of negatives: -0.3 becomes -1, not 0.
    const int whole = floor_to_int(q - 0.5F);
    Taps t{whole, whole + 1, q - 0.5F - float(whole)};
    // After the steps above, a tap is at most one pixel outside. With a size of 10 and q = 0.2 the
    // first is -1: repeat wraps it to 9, clamp_edge moves it to 0.
    if (Mode != clamp && t.first < 0) t.first = Mode == clamp_repeat ? last : 0;
    if (Mode != clamp && t.second > last) t.second = Mode == clamp_repeat ? 0 : last;
    return t;
}

void store(Colour colour, float* to) {
    to[0] = colour.r;
    to[1] = colour.g;
    to[2] = colour.b;
    to[3] = colour.a;
}

template <bool Is3d>
[[gnu::flatten]] void nearest(const ImageDescriptor& image, float x, float y, float z,
                              float* colour) {
    store(texel<clamp>(image, floor_to_int(x), floor_to_int(y), Is3d ? floor_to_int(z) : 0),
          colour);
}

template <AddressMode Mode, bool Is3d>
[[gnu::flatten]] void linear(const ImageDescriptor& image, float x, float y, float z,
                             float* colour) {
    const Taps i = taps<Mode>(image, 0, x);
    const Taps j = taps<Mode>(image, 1, y);
    // Blends along x within two rows, then along y between them. In 3D this runs for two slices,
    // which makes eight pixels instead of four.
    const auto slice = [&](int k) {
        const auto row = [&](int at) {
            return blend(texel<Mode>(image, i.first, at, k), texel<Mode>(image, i.second, at, k),
                         i.weight);
        };
        return blend(row(j.first), row(j.second), j.weight);
    };
    if constexpr (Is3d) {
        const Taps k = taps<Mode>(image, 2, z);
        store(blend(slice(k.first), slice(k.second), k.weight), colour);
    } else {
        store(slice(0), colour);
    }
}

void write(const ImageDescriptor& image, Int2 at, const float* colour) {
    std::uint8_t* const p = pixel(image, at.x, at.y, 0);
    for (int c = 0; c < bytes_per_pixel; ++c) {
        const float v = colour[c];
        // Negative values and NaN fail `v > 0` and become 0, and values above 1 are cut to 1
        // before the conversion to a byte. In the default rounding mode ties go to even: 0.5 gives
        // 127.5, stored as 128.
        p[c] = std::uint8_t(std::rint((v > 0 ? std::min(v, 1.0F) : 0) * 255));
    }
}

}  // namespace

ScalarRead* scalar_reader(Sampler sampler, bool is_3d) {
    // The coordinates are not examined: the repeat reader takes them as normalized, the others as
    // pixels.
    if (sampler.filter == Filter::nearest && sampler.address == clamp) {
        return is_3d ? nearest<true> : nearest<false>;
    }
    if (sampler.filter == Filter::linear) {
        if (sampler.address == clamp_edge)
            return is_3d ? linear<clamp_edge, true> : linear<clamp_edge, false>;
        if (sampler.address == clamp && !is_3d) return linear<clamp, false>;
        if (sampler.address == clamp_repeat && !is_3d) return linear<clamp_repeat, false>;
    }
    throw std::invalid_argument("no scalar reader for this sampler");
}

ScalarWrite* scalar_writer() { return write; }

}  // namespace unorm8_rgbx::bench
