/*
 * Supplies the eight-lane operations of the AVX build, where a float8 fills one register and
 * arithmetic and comparisons are the compiler's own vector operators. The functions overload the
 * four-lane names, so the templates in lanes.h serve either width. Shuffles act within each group
 * of four lanes, while shuffle_halves, low, high and join move whole groups.
 */
#pragma once

#include "builds/four_lanes.h"
#include "unorm8_rgbx/signatures.h"

// How a float8 crosses the library's boundary.
#define FLOAT8_PARAMETER(v) float8 v
#define FLOAT8_ARGUMENT(v) v

namespace unorm8_rgbx::BUILD {

// The widest vector that fits a register, and so the one for loops.
using Native = float8;

using int8 = IntLane __attribute__((vector_size(32)));

inline int8 as_ints(float8 v) { return int8(v); }
inline float8 as_floats(int8 v) { return float8(v); }

inline float4 low(float8 v) { return _mm256_castps256_ps128(v); }
inline float4 high(float8 v) { return _mm256_extractf128_ps(v, 1); }
// The intrinsic takes the high half first.
inline float8 join(float4 low, float4 high) { return _mm256_set_m128(high, low); }
inline int8 join(int4 low, int4 high) { return as_ints(join(as_floats(low), as_floats(high))); }
inline int4 low(int8 v) { return as_ints(low(as_floats(v))); }
inline int4 high(int8 v) { return as_ints(high(as_floats(v))); }

// Halves 0 and 1 are those of `a`, halves 2 and 3 those of `b`.
template <int Low, int High>
float8 shuffle_halves(float8 a, float8 b) {
    // Bits 0-1 of the control choose the result's low half and bits 4-5 its high half: <0, 2>
    // gives 0x20, the low halves of both operands.
    return _mm256_permute2f128_ps(a, b, Low | High << 4);
}

// The four-lane shuffle, in each half.
template <int I, int J, int K, int L>
float8 shuffle(float8 a, float8 b) {
    // The builtin numbers the lanes of `b` from 8, so 4-7 become 8-11, and the upper group adds 4:
    // <0, 4, 1, 5> selects 0 8 1 9, then 4 12 5 13.
    constexpr auto at = [](int lane) { return lane < 4 ? lane : lane + 4; };
    return __builtin_shufflevector(a, b, at(I), at(J), at(K), at(L), at(I) + 4, at(J) + 4,
                                   at(K) + 4, at(L) + 4);
}

// As with four lanes, NaN in either operand yields `b`; clamp depends on that.
inline float8 min(float8 a, float8 b) { return _mm256_min_ps(a, b); }
inline float8 max(float8 a, float8 b) { return _mm256_max_ps(a, b); }

inline int8 truncate_to_int(float8 v) { return int8(_mm256_cvttps_epi32(v)); }
inline int8 round_to_int(float8 v) { return int8(_mm256_cvtps_epi32(v)); }
inline float8 to_float(int8 v) { return _mm256_cvtepi32_ps(__m256i(v)); }

inline float8 trunc(float8 v) { return _mm256_round_ps(v, _MM_FROUND_TRUNC); }
inline float8 floor(float8 v) { return _mm256_round_ps(v, _MM_FROUND_FLOOR); }
inline float8 rint(float8 v) { return _mm256_round_ps(v, _MM_FROUND_NINT); }

inline std::int32_t lane(const int8& v, int k) { return v[k]; }

inline unsigned bits(int8 mask) { return unsigned(_mm256_movemask_ps(as_floats(mask))); }

inline float8 splat8(float value) { return _mm256_set1_ps(value); }

inline float8 load_twice(const float4* from) {
    return _mm256_broadcast_ps(reinterpret_cast<const __m128*>(from));
}

// Eight floats at a 16-byte aligned address.
inline float8 load8(const float* from) { return _mm256_loadu_ps(from); }
// Like load8, this may assume only 16-byte alignment, at which an aligned 32-byte store could
// fault.
inline void store(float* to, float8 v) { _mm256_storeu_ps(to, v); }

}  // namespace unorm8_rgbx::BUILD
