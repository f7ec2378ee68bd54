// The types of the routines in the tables: ordinary System V C calls. Every routine is stateless,
// may run on any number of threads at once, and expects rounding to nearest even.
#pragma once

#include <cstddef>
#include <cstdint>

#include "unorm8_rgbx/descriptor.h"
#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx {

// Reads. What a float coordinate may be depends on the address mode; u is it in texel units.
//   clamp, clamp_edge   anything, NaN and infinities included
//   clamp_none          nearest: u >= 0; linear: 0.5 <= u <= size - 0.5
//   the repeat modes    finite and below 2^31 in magnitude
// An integer coordinate may be anything, but under clamp_none lies inside the image. An array layer
// may always be anything. Reads with float results need `read_constants`.

// The coordinate is (x, y, z or layer, unused). For a 1D image or array y is the centre of row 0.
using ReadFF = float4(const ImageDescriptor*, float4 coordinate);
using ReadFI = float4(const ImageDescriptor*, int4 coordinate);
using ReadIF = int4(const ImageDescriptor*, float4 coordinate);
using ReadII = int4(const ImageDescriptor*, int4 coordinate);
using ReadUF = uint4(const ImageDescriptor*, float4 coordinate);
using ReadUI = uint4(const ImageDescriptor*, int4 coordinate);

// Lane k belongs to point k, and every lane holds a valid coordinate.
using Read4 = Four(const ImageDescriptor*, float4 x, float4 y);
using Read4In3d = Four(const ImageDescriptor*, float4 x, float4 y, float4 z);
// AVX10 takes float8; SSE3 and SSE41 take its halves.
using Read8 = Eight(const ImageDescriptor*, float8 x, float8 y);
using Read8Halves = Eight(const ImageDescriptor*, float4 x_low, float4 x_high, float4 y_low,
                          float4 y_high);

// Samples origin + step * (start + k), and returns 0. `count` is rounded up to a multiple of four:
// the spare points are stored too, so they must be valid, have room, and have 32-bit indices. The
// output is 16-byte aligned, readable, and overlaps nothing else. Needs both constant tables.
using ReadRow = int(const ImageDescriptor*, std::int32_t start, std::size_t count, float4* out,
                    float4 origin, float4 step);
using ReadRowTransposed = int(const ImageDescriptor*, std::int32_t start, std::size_t count,
                              float* r, float* g, float* b, float* a, float4 origin, float4 step);

// Writes. Every pixel written lies inside the image: nothing is tested. Channels saturate, NaN
// stores 0, and alpha is dropped. Float colours need `write_constants`.

using WriteF = void(float4 colour, const ImageDescriptor*, Int2 xy);
using WriteI = void(int4 colour, const ImageDescriptor*, Int2 xy);
using WriteU = void(uint4 colour, const ImageDescriptor*, Int2 xy);
using WriteFIn3d = void(float4 colour, const ImageDescriptor*, int4 xyz);
using WriteIIn3d = void(int4 colour, const ImageDescriptor*, int4 xyz);
using WriteUIn3d = void(uint4 colour, const ImageDescriptor*, int4 xyz);

// Pixel k goes to (x + k, y). Transposed, the values are R, G, B and A. Plain, value k is pixel k,
// and of eight pixels it is pixel k and then pixel k + 4.
using Write4 = void(float4 v0, float4 v1, float4 v2, float4 v3, const ImageDescriptor*, Int2 xy);
// AVX10 takes float8; SSE3 and SSE41 take its halves.
using Write8 = void(float8 v0, float8 v1, float8 v2, float8 v3, const ImageDescriptor*, Int2 xy);
using Write8Halves = void(float4 v0_low, float4 v0_high, float4 v1_low, float4 v1_high,
                          float4 v2_low, float4 v2_high, float4 v3_low, float4 v3_high,
                          const ImageDescriptor*, Int2 xy);

// Writes exactly `count` pixels from 16-byte aligned sources, and returns 1.
using WriteRow = int(const ImageDescriptor*, std::intptr_t x, std::intptr_t y, std::size_t count,
                     const float4* pixels);
using WriteRowTransposed = int(const ImageDescriptor*, std::intptr_t x, std::intptr_t y,
                               std::size_t count, const float* r, const float* g, const float* b);
// Returns 1 and writes nothing.
using Write8Row = int();

// Four floats to three bytes, both at any alignment.
using ConvertPixel = void(const float* colour, std::uint8_t* pixel, const void* write_constants);

}  // namespace unorm8_rgbx
