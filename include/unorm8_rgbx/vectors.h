// The values that cross a call. 32-bit hosts compile with SSE2 enabled, so that vectors travel in
// registers.
#pragma once

#include <cstdint>

namespace unorm8_rgbx {

using float4 = float __attribute__((vector_size(16)));
// The signed 32-bit type that comparing vectors yields: some 32-bit compilers call it long.
using IntLane = decltype(+(float4{} < float4{})[0]);
using int4 = IntLane __attribute__((vector_size(16)));
using uint4 = std::uint32_t __attribute__((vector_size(16)));
// Only code compiled for AVX may pass one of these.
using float8 = float __attribute__((vector_size(32)));

struct Int2 {
    std::int32_t x, y;
};

// How the colours of several pixels are laid out.
enum class Arrangement {
    plain,       // R G B A of pixel 0, then of pixel 1, ...
    transposed,  // R of every pixel, then G, B and A
};

// The results of the wide reads, returned through memory. SSE3 and SSE41 store them as float4 and
// need 16-byte alignment; AVX10 stores them as float8 and needs 32. These types serve all three.
struct alignas(32) Four {
    float4 part[4];
};

struct alignas(32) Eight {
    float4 part[8];
};

}  // namespace unorm8_rgbx
