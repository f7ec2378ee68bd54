// Defines every routine of the list: a C function that hands its arguments to an algorithm.
#pragma once

#include "pixel/read.h"
#include "pixel/write.h"
#include "rows/read.h"
#include "tables/routines.h"
#include "wide2d/read.h"
#include "wide3d/read.h"

// One for each signature: routine `name`, calling `f`.
// clang-format off
#define READ_PIXEL(Colour, Coordinate, name, f) \
    Colour name(Descriptor image, Coordinate at) { return f(image, at); }
// The colour comes first in a write, and `at` has the type that the signature names, so overloads
// of one function can serve several signatures.
#define WRITE_PIXEL(Colour, Coordinate, name, f) \
    void name(Colour colour, Descriptor image, Coordinate at) { f(colour, image, at); }

// The first letter after Read is the colour type and the second the coordinate type: ReadIF
// returns int4 and takes float4. The list's signature column is pasted after AS_, so each
// signature used there needs a macro here.
#define AS_ReadFF(name, f)     READ_PIXEL(float4, float4, name, f)
#define AS_ReadFI(name, f)     READ_PIXEL(float4, int4, name, f)
#define AS_ReadIF(name, f)     READ_PIXEL(int4, float4, name, f)
#define AS_ReadII(name, f)     READ_PIXEL(int4, int4, name, f)
#define AS_ReadUF(name, f)     READ_PIXEL(uint4, float4, name, f)
#define AS_ReadUI(name, f)     READ_PIXEL(uint4, int4, name, f)
#define AS_WriteF(name, f)     WRITE_PIXEL(float4, Int2, name, f)
#define AS_WriteI(name, f)     WRITE_PIXEL(int4, Int2, name, f)
#define AS_WriteU(name, f)     WRITE_PIXEL(uint4, Int2, name, f)
#define AS_WriteFIn3d(name, f) WRITE_PIXEL(float4, int4, name, f)
#define AS_WriteIIn3d(name, f) WRITE_PIXEL(int4, int4, name, f)
#define AS_WriteUIn3d(name, f) WRITE_PIXEL(uint4, int4, name, f)

#define AS_Read4(name, f) \
    Four name(Descriptor image, float4 x, float4 y) { return f(image, x, y); }
#define AS_Read4In3d(name, f) \
    Four name(Descriptor image, float4 x, float4 y, float4 z) { return f(image, x, y, z); }
#define AS_Read8(name, f) \
    Eight name(Descriptor image, FLOAT8_PARAMETER(x), FLOAT8_PARAMETER(y)) { \
        return f(image, FLOAT8_ARGUMENT(x), FLOAT8_ARGUMENT(y)); \
    }
// The first braces fill a Run by position, in its field order and not in that of the C parameters.
// `origin` and `step` share a type, so swapping those fields in Run would still compile and
// exchange the two.
#define AS_ReadRow(name, f) \
    int name(Descriptor image, std::int32_t start, std::size_t count, float4* out, \
             float4 origin, float4 step) { \
        return f({origin, step, image, start, count}, {reinterpret_cast<float*>(out)}); \
    }
#define AS_ReadRowTransposed(name, f) \
    int name(Descriptor image, std::int32_t start, std::size_t count, \
             float* r, float* g, float* b, float* a, float4 origin, float4 step) { \
        return f({origin, step, image, start, count}, {r, g, b, a}); \
    }
#define AS_Write4(name, f) \
    void name(float4 v0, float4 v1, float4 v2, float4 v3, Descriptor image, Int2 at) { \
        f(v0, v1, v2, v3, image, at); \
    }
#define AS_Write8(name, f) \
    void name(FLOAT8_PARAMETER(v0), FLOAT8_PARAMETER(v1), FLOAT8_PARAMETER(v2), \
              FLOAT8_PARAMETER(v3), Descriptor image, Int2 at) { \
        f(FLOAT8_ARGUMENT(v0), FLOAT8_ARGUMENT(v1), FLOAT8_ARGUMENT(v2), FLOAT8_ARGUMENT(v3), \
          image, at); \
    }
#define AS_WriteRow(name, f) \
    int name(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count, \
             const float4* pixels) { \
        return f(image, x, y, count, pixels); \
    }
// There is no alpha pointer, unlike in the transposed row read.
#define AS_WriteRowTransposed(name, f) \
    int name(Descriptor image, std::intptr_t x, std::intptr_t y, std::size_t count, \
             const float* r, const float* g, const float* b) { \
        return f(image, x, y, count, r, g, b); \
    }
#define AS_Write8Row(name, f) \
    int name() { return f(); }
#define AS_ConvertPixel(name, f) \
    void name(const float* colour, std::uint8_t* pixel, const void* constants) { \
        f(colour, pixel, constants); \
    }

// `mode` is pasted into the name and may be empty, as it is for convert_pixel. The tables build
// their names with the same NAME_IN_ macros, so a slot and its definition agree.
#define DEFINE_FIXED(layout, slot, mode, Signature, function) \
    OUT_OF_LINE AS_##Signature(NAME_IN_##layout(slot, mode), function)
// The parentheses keep the commas of the template arguments from splitting `function` into several
// macro arguments, as in (read_nearest<sampler, image_2d, int4>).
#define DEFINE_SAMPLED(part, sampler, layout, slot, Signature, algorithm, ...) \
    DEFINE_FIXED(layout, slot, part, Signature, (algorithm<sampler, __VA_ARGS__>))
// The rules matter only to the tables, so they are dropped here. A block with FLOAT_SAMPLERS
// defines 16 routines, eight for each filter.
#define DEFINE_BLOCK(SAMPLERS, rules, ...) SAMPLERS(DEFINE_SAMPLED, __VA_ARGS__)
// clang-format on

namespace unorm8_rgbx::BUILD {

using enum Arrangement;
using enum ImageKind;

extern "C" {
// C linkage ignores the namespace, so the build in each name is what keeps the routines of two
// builds apart.
ROUTINES(DEFINE_BLOCK, DEFINE_FIXED)

// Two plain routines have a name but no slot. The clamp-to-edge rows call the second.
DEFINE_FIXED(plain, write8_array_2d_fi, _clamp_none, Write8Row, write8_row)
NAMED_SAMPLER(DEFINE_SAMPLED, unnormalized, linear, clamp_edge, plain, read_2d_ff, ReadFF,
              read_pixel, image_2d)
}

}  // namespace unorm8_rgbx::BUILD
