// The loops that a compiled kernel would run: each takes one line's pixels from the image to a
// buffer of floats, or back, through one routine.
#pragma once

#include <cstddef>

#include "host/calls.h"

namespace unorm8_rgbx::bench {

inline constexpr std::size_t longest_line = 512;

// step * k for every point, in both layouts. A kernel that takes its coordinates from memory spends
// next to nothing on them, which leaves the routine to be measured.
struct Offsets {
    float4 of_point[longest_line];
    float4 of_group[3][longest_line / 4];
};

struct Line : host::Line {
    const Offsets* offsets;
};

using Routine = void (*)();
using Kernel = void(Routine, const ImageDescriptor*, Line, host::RowBuffer);

// The kernel for each signature.
struct Kernels {
    Kernel *scalar_read, *pixel, *four_wide, *eight_wide, *four_wide_3d, *row, *row_transposed;
    Kernel *scalar_write, *pixel_write, *four_wide_write, *eight_wide_write, *row_write,
        *row_write_transposed;
};

// A real kernel always calls the same routine. Once an indirect call has seen several, some
// processors mispredict it for good, which costs more than most routines do. So there is a copy of
// the code for each routine measured.
inline constexpr std::size_t kernel_copies = 32;

// The same source, compiled for SSE2 and for AVX.
extern const Kernels* const sse_kernels;
extern const Kernels* const avx_kernels;

}  // namespace unorm8_rgbx::bench
