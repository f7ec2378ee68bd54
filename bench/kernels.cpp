// Also compiled for AVX, so it must call no inline function that other files share.

#include "bench/kernels.h"

#include <utility>

#include "bench/scalar.h"

#ifdef __AVX__
#include "host/join_avx.h"
// The including build compiles this source twice, and the macro gives each result its own symbol.
#define KERNELS avx_kernels
#define EIGHT_WIDE(Signature) Signature
#define FLOAT8(low, high) host::join(low, high)
#else
#define KERNELS sse_kernels
// Without AVX an eight-wide value travels as two four-wide halves, so the signature differs and
// FLOAT8 expands to two arguments instead of one.
#define EIGHT_WIDE(Signature) Signature##Halves
#define FLOAT8(low, high) low, high
#endif

namespace unorm8_rgbx::bench {
namespace {

using host::RowBuffer;
using Image = const ImageDescriptor*;

// A type of its own for the placement argument, so that the new expressions below can only pick
// the operator in Returned.
struct InPlace {
    float4* at;
};

// A wide result that is returned straight into the buffer.
template <class Result>
struct Returned {
    Result result;

    // Allocates nothing and hands back the place in the buffer. The call's result initialises the
    // member there directly, with no temporary to copy from, and nothing has to be deleted.
    static void* operator new(std::size_t /*size*/, InPlace place) { return place.at; }
};

// The type must be the one the routine was defined with. Routine is only a common type to store it
// in, and calling through a wrong type is undefined.
template <class Signature>
Signature* as(Routine routine) {
    return reinterpret_cast<Signature*>(routine);
}

float* floats(float4* vectors) { return reinterpret_cast<float*>(vectors); }

// One coordinate of four consecutive points. `first` must be a multiple of 4: 8 selects group 2,
// which holds the offsets of points 8 to 11.
float4 along(int axis, const Line& line, int first) {
    return line.origin[axis] + line.offsets->of_group[axis][first / 4];
}

float4 point(const Line& line, int k) { return line.origin + line.offsets->of_point[k]; }

// Writes advance one pixel to the right for each point and ignore the line's step. The conversion
// to int drops the fraction of the origin.
Int2 pixel_at(const Line& line, int k) { return {int(line.origin[0]) + k, int(line.origin[1])}; }

// Calls `Step` for every Width points.
template <int Width, auto Step>
[[gnu::flatten]] void every(Routine routine, Image image, Line line, RowBuffer buffer) {
    // The count must be a multiple of Width, or the last step would run past the end of the line.
    // make_workload rounds lengths down to a multiple of eight, the widest step here.
    for (int k = 0; k < int(line.count); k += Width)
        Step(routine, image, line, k, buffer.memory + k);
}

#define STEP [](Routine routine, Image image, const Line& line, int k, float4* v)
#define WHOLE_ROW [](Routine routine, Image image, Line line, RowBuffer buffer)

// Copy is not used in the body. It makes each instantiation define lambdas of its own type, and so
// separate functions with separate call sites.
template <std::size_t Copy>
constexpr Kernels make_kernels() {
    constexpr auto scalar_read = STEP {
        const float4 q = point(line, k);
        as<ScalarRead>(routine)(*image, q[0], q[1], q[2], floats(v));
    };
    constexpr auto pixel = STEP { *v = as<ReadFF>(routine)(image, point(line, k)); };
    constexpr auto four_wide = STEP {
        new (InPlace{v})
            Returned<Four>{as<Read4>(routine)(image, along(0, line, k), along(1, line, k))};
    };
    // Two neighbouring groups of four for each axis: at k = 8 these are points 8 to 11 and 12 to
    // 15.
    constexpr auto eight_wide = STEP {
        new (InPlace{v}) Returned<Eight>{
            as<EIGHT_WIDE(Read8)>(routine)(image, FLOAT8(along(0, line, k), along(0, line, k + 4)),
                                           FLOAT8(along(1, line, k), along(1, line, k + 4)))};
    };
    constexpr auto four_wide_3d = STEP {
        new (InPlace{v}) Returned<Four>{
            as<Read4In3d>(routine)(image, along(0, line, k), along(1, line, k), along(2, line, k))};
    };
    // The row routine steps along the line by itself, so the precomputed offsets are not needed.
    constexpr auto row = WHOLE_ROW {
        as<ReadRow>(routine)(image, 0, line.count, buffer.memory, line.origin, line.step);
    };
    // The buffer's `capacity` vectors are used as four planes of `capacity` floats each, one after
    // another. Spacing them by capacity rather than by count keeps their distance the same for
    // lines of any length.
    constexpr auto row_transposed = WHOLE_ROW {
        float* const r = floats(buffer.memory);
        const std::size_t plane = buffer.capacity;
        as<ReadRowTransposed>(routine)(image, 0, line.count, r, r + plane, r + 2 * plane,
                                       r + 3 * plane, line.origin, line.step);
    };
    constexpr auto scalar_write = STEP {
        as<ScalarWrite>(routine)(*image, pixel_at(line, k), floats(v));
    };
    constexpr auto pixel_write = STEP { as<WriteF>(routine)(*v, image, pixel_at(line, k)); };
    constexpr auto four_wide_write = STEP {
        as<Write4>(routine)(v[0], v[1], v[2], v[3], image, pixel_at(line, k));
    };
    constexpr auto eight_wide_write = STEP {
        as<EIGHT_WIDE(Write8)>(routine)(FLOAT8(v[0], v[1]), FLOAT8(v[2], v[3]), FLOAT8(v[4], v[5]),
                                        FLOAT8(v[6], v[7]), image, pixel_at(line, k));
    };
    constexpr auto row_write = WHOLE_ROW {
        const Int2 at = pixel_at(line, 0);
        as<WriteRow>(routine)(image, at.x, at.y, line.count, buffer.memory);
    };
    // Takes three planes where the read fills four: the fourth channel is not handed to the
    // routine.
    constexpr auto row_write_transposed = WHOLE_ROW {
        const Int2 at = pixel_at(line, 0);
        const float* const r = floats(buffer.memory);
        as<WriteRowTransposed>(routine)(image, at.x, at.y, line.count, r, r + buffer.capacity,
                                        r + 2 * buffer.capacity);
    };
    // Must follow the order of the members of Kernels. They all have the same type, so a swapped
    // pair would still compile.
    return {every<1, scalar_read>,
            every<1, pixel>,
            every<4, four_wide>,
            every<8, eight_wide>,
            every<4, four_wide_3d>,
            row,
            row_transposed,
            every<1, scalar_write>,
            every<1, pixel_write>,
            every<4, four_wide_write>,
            every<8, eight_wide_write>,
            row_write,
            row_write_transposed};
}

template <std::size_t... Copy>
constexpr Kernels copies[] = {make_kernels<Copy>()...};

// Turns the numbers 0 to kernel_copies - 1 into template arguments, which instantiates the array
// with one element for each.
template <std::size_t... Copy>
constexpr const Kernels* make_copies(std::index_sequence<Copy...> /*numbers*/) {
    return copies<Copy...>;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage. Without it a const at
// namespace scope would be private to this file.
const Kernels* const KERNELS = make_copies(std::make_index_sequence<kernel_copies>());

}  // namespace unorm8_rgbx::bench
