// One way to call the slots whose signature depends on the build or the arrangement.
#pragma once

#include "host/eight_wide_avx.h"
#include "host/library.h"

namespace unorm8_rgbx::host {

// `x` and `y` are two float4 each.
template <class Layout>
Eight read8(const Layout& table, Build build, Sampler sampler, const ImageDescriptor& image,
            const float4* x, const float4* y) {
    const auto slot = Layout::read8_2d_ff + sampler;
    if (build == Build::AVX10) return call_with_float8(table[slot], &image, x[0], x[1], y[0], y[1]);
    return table[slot.template as<Read8Halves>()](&image, x[0], x[1], y[0], y[1]);
}

// `v` is the eight halves of the four values.
template <class Layout>
void write8(const Layout& table, Build build, const float4* v, const ImageDescriptor& image,
            Int2 xy) {
    const auto slot = Layout::write8_2d_fi;
    if (build == Build::AVX10) return call_with_float8(table[slot], v, &image, xy);
    table[slot.template as<Write8Halves>()](v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &image,
                                            xy);
}

struct Line {
    float4 origin, step;
    std::int32_t start;
    std::size_t count;
};

// Memory for a row of colours in either arrangement: `capacity` points, a multiple of four, or
// four planes of as many floats.
struct RowBuffer {
    float4* memory;
    std::size_t capacity;

    [[nodiscard]] float* plane(std::size_t channel) const {
        return reinterpret_cast<float*>(memory) + channel * capacity;
    }
};

inline int read_row(const FunctionTable& table, Sampler sampler, const ImageDescriptor& image,
                    const Line& line, RowBuffer to) {
    return table[FunctionTable::read_array_2d_ff + sampler](&image, line.start, line.count,
                                                            to.memory, line.origin, line.step);
}

inline int read_row(const FunctionTableTransposed& table, Sampler sampler,
                    const ImageDescriptor& image, const Line& line, RowBuffer to) {
    return table[FunctionTableTransposed::read_array_2d_ff + sampler](
        &image, line.start, line.count, to.plane(0), to.plane(1), to.plane(2), to.plane(3),
        line.origin, line.step);
}

inline int write_row(const FunctionTable& table, const ImageDescriptor& image, Int2 xy,
                     std::size_t count, RowBuffer from) {
    return table[FunctionTable::write_array_2d_fi](&image, xy.x, xy.y, count, from.memory);
}

inline int write_row(const FunctionTableTransposed& table, const ImageDescriptor& image, Int2 xy,
                     std::size_t count, RowBuffer from) {
    return table[FunctionTableTransposed::write_array_2d_fi](
        &image, xy.x, xy.y, count, from.plane(0), from.plane(1), from.plane(2));
}

}  // namespace unorm8_rgbx::host
