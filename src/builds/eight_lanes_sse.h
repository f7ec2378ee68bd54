/*
 * Builds eight lanes from two four-lane registers for the builds without AVX. The functions carry
 * the same names as in the AVX build and pass each half to its four-lane overload, so code written
 * for V compiles unchanged. At the library's boundary a float8 travels as two float4 parameters,
 * which are joined again inside.
 */
#pragma once

#include "builds/four_lanes.h"
#include "unorm8_rgbx/signatures.h"

// How a float8 crosses the library's boundary.
#define FLOAT8_PARAMETER(v) float4 v##_low, float4 v##_high
// Relies on the names that FLOAT8_PARAMETER pastes, so both macros must be given the same plain
// identifier.
#define FLOAT8_ARGUMENT(v) join(v##_low, v##_high)

namespace unorm8_rgbx::BUILD {

using Read8 = Read8Halves;
using Write8 = Write8Halves;

// The widest vector that fits a register, and so the one for loops.
using Native = float4;

// Lanes 0-3 are in `low`, 4-7 in `high`. The struct must hold nothing else: lane_count divides its
// size, 32 bytes, by 4 to get 8. V{} zeroes both halves, which every_lane needs for its comparison
// with itself.
template <class V>
struct Halves {
    V low, high;
};

using float8 = Halves<float4>;
using int8 = Halves<int4>;

inline float4 low(float8 v) { return v.low; }
inline float4 high(float8 v) { return v.high; }
inline float8 join(float4 low, float4 high) { return {low, high}; }
inline int8 join(int4 low, int4 high) { return {low, high}; }
inline int4 low(int8 v) { return v.low; }
inline int4 high(int8 v) { return v.high; }

// Halves 0 and 1 are those of `a`, halves 2 and 3 those of `b`.
template <int Low, int High>
float8 shuffle_halves(float8 a, float8 b) {
    const float4 half[] = {a.low, a.high, b.low, b.high};
    return {half[Low], half[High]};
}

// The four-lane shuffle, in each half.
template <int I, int J, int K, int L>
float8 shuffle(float8 a, float8 b) {
    // No lane crosses between halves: <3, 2, 1, 0> yields 3 2 1 0 7 6 5 4, which is why `reversed`
    // swaps the halves first.
    return {shuffle<I, J, K, L>(a.low, b.low), shuffle<I, J, K, L>(a.high, b.high)};
}

// As with the compiler's own vectors, the right operand may be a scalar.
#define OPERATOR_BY_HALVES(Type, Scalar, op)                                                   \
    inline auto operator op(Type a, Type b) { return join(a.low op b.low, a.high op b.high); } \
    inline auto operator op(Type a, Scalar b) { return join(a.low op b, a.high op b); }

// The overloads of join settle the result type: arithmetic on floats gives a float8, while a
// comparison gives two int4 masks and so an int8.
OPERATOR_BY_HALVES(float8, float, +)
OPERATOR_BY_HALVES(float8, float, -)
OPERATOR_BY_HALVES(float8, float, *)
OPERATOR_BY_HALVES(float8, float, ==)
OPERATOR_BY_HALVES(float8, float, !=)
OPERATOR_BY_HALVES(float8, float, <)
OPERATOR_BY_HALVES(float8, float, <=)
OPERATOR_BY_HALVES(float8, float, >)
OPERATOR_BY_HALVES(float8, float, >=)
OPERATOR_BY_HALVES(int8, std::int32_t, &)
OPERATOR_BY_HALVES(int8, std::int32_t, |)
#undef OPERATOR_BY_HALVES

inline int8 as_ints(float8 v) { return {as_ints(v.low), as_ints(v.high)}; }
inline float8 as_floats(int8 v) { return {as_floats(v.low), as_floats(v.high)}; }

inline float8 min(float8 a, float8 b) { return {min(a.low, b.low), min(a.high, b.high)}; }
inline float8 max(float8 a, float8 b) { return {max(a.low, b.low), max(a.high, b.high)}; }

inline int8 truncate_to_int(float8 v) { return {truncate_to_int(v.low), truncate_to_int(v.high)}; }
inline int8 round_to_int(float8 v) { return {round_to_int(v.low), round_to_int(v.high)}; }
inline float8 to_float(int8 v) { return {to_float(v.low), to_float(v.high)}; }

// In the SSE3 build these pass through 32-bit integers, so they are exact only below 2^31 in
// magnitude.
inline float8 trunc(float8 v) { return {trunc(v.low), trunc(v.high)}; }
inline float8 floor(float8 v) { return {floor(v.low), floor(v.high)}; }
inline float8 rint(float8 v) { return {rint(v.low), rint(v.high)}; }

// k must be 0 to 7; lane 5, for instance, is high[1].
inline std::int32_t lane(const int8& v, int k) { return k < 4 ? v.low[k] : v.high[k - 4]; }

// Lanes 4-7 land in bits 4-7: a mask set in lanes 1 and 4 gives 2 | 1 << 4 = 0x12. `all` compares
// the result with 0xFF.
inline unsigned bits(int8 mask) { return bits(mask.low) | bits(mask.high) << 4; }

inline float8 splat8(float value) { return {_mm_set1_ps(value), _mm_set1_ps(value)}; }

inline float8 load_twice(const float4* from) { return {*from, *from}; }

// Eight floats at a 16-byte aligned address.
inline float8 load8(const float* from) { return {_mm_load_ps(from), _mm_load_ps(from + 4)}; }

// Both stores need an address aligned to 16 bytes.
inline void store(float* to, float8 v) {
    _mm_store_ps(to, v.low);
    _mm_store_ps(to + 4, v.high);
}

}  // namespace unorm8_rgbx::BUILD
