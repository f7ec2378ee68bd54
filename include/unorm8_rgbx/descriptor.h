#pragma once

#include <cstddef>
#include <cstdint>

#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx {

inline constexpr int bytes_per_pixel = 3;

// The most pixels along an axis: up to here a float holds every index exactly.
inline constexpr std::int32_t max_extent = 1 << 24;

// An image, as the host describes it. The library neither checks nor writes it.
//
// Pixel (x, y, z) is the bytes R, G, B at data + 3 * x + y * row_pitch + z * slice_pitch, summed in
// the width of a pointer. A pitch may be negative, and `data` needs no alignment.
struct alignas(16) ImageDescriptor {
    int4 max_index;  // size - 1 in every lane that the image uses
    float4 size;     // width, height, and depth or layer count: whole, from 1 to max_extent
    std::int64_t row_pitch;
    std::int64_t slice_pitch;  // between the slices of a 3D image or the layers of an array
    std::uint8_t* data;
    const float4* read_constants;   // entry 0 of the ReadConstantTable
    const float4* write_constants;  // entry 0 of the WriteConstantTable
};

static_assert(offsetof(ImageDescriptor, max_index) == 0);
static_assert(offsetof(ImageDescriptor, size) == 16);
static_assert(offsetof(ImageDescriptor, row_pitch) == 32);
static_assert(offsetof(ImageDescriptor, slice_pitch) == 40);
static_assert(offsetof(ImageDescriptor, data) == 48);
static_assert(offsetof(ImageDescriptor, read_constants) == (sizeof(void*) == 8 ? 56 : 52));
static_assert(offsetof(ImageDescriptor, write_constants) == (sizeof(void*) == 8 ? 64 : 56));

}  // namespace unorm8_rgbx
