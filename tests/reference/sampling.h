// What the pixel and wide reads must return, computed a point at a time with integer indices. It
// shares no code and none of its shortcuts with the library.
#pragma once

#include <array>
#include <cstdint>

#include "unorm8_rgbx/descriptor.h"
#include "unorm8_rgbx/sampler.h"

namespace unorm8_rgbx::reference {

using Group = std::array<float4, 4>;

// The two texels of one axis, and the share of the second. Indices may lie outside the image.
struct Taps {
    std::int64_t i0, i1;
    float weight;
};

Taps linear_taps(Sampler sampler, float coordinate, float size);

float4 blend(float4 a, float4 b, float weight);

// (R, G, B, 255), or zeros outside the image.
int4 texel_bytes(const ImageDescriptor& image, std::int64_t x, std::int64_t y, std::int64_t z);
float4 texel(const ImageDescriptor& image, std::int64_t x, std::int64_t y, std::int64_t z = 0);

enum class Form { scaled, byte_units };

float4 bilinear(const ImageDescriptor& image, Form form, Taps x, Taps y, std::int64_t z = 0);

// One layer of an array, as a 2D image.
ImageDescriptor layer(const ImageDescriptor& array, float coordinate);

int4 nearest_bytes(const ImageDescriptor& image, Sampler sampler, int axes, float4 coordinate);
float4 read_pixel(const ImageDescriptor& image, Sampler sampler, int axes, float4 coordinate);

// The paths of a bilinear group of four that the reference tells apart, named as the library names
// them. Every other path of the library gives the bits of `texel_gather`.
enum class Path { border, straddling, stride_2_run, texel_gather };

Path bilinear_path(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y);
const char* name(Path path);

Group read4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y);
Group read4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y, float4 z);

// The four-wide read without its stride-2 run.
Group gather4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y);

}  // namespace unorm8_rgbx::reference
