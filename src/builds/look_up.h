// A shuffle whose pattern is known only at run time. SSE2 has none.
#pragma once

#include "builds/lanes.h"

namespace unorm8_rgbx::BUILD {

// In each group, lane k is lane `index[k]` of `v`.
#if defined(__AVX__)
inline constexpr bool has_look_up = true;

inline float4 look_up(float4 v, int4 index) { return _mm_permutevar_ps(v, __m128i(index)); }
inline float8 look_up(float8 v, int8 index) { return _mm256_permutevar_ps(v, __m256i(index)); }
#elif defined(__SSE4_1__)
inline constexpr bool has_look_up = true;

inline float4 look_up(float4 v, int4 index) {
    return float4(_mm_shuffle_epi8(__m128i(v), __m128i(index * 0x04040404 + 0x03020100)));
}

inline float8 look_up(float8 v, int8 index) {
    return join(look_up(low(v), low(index)), look_up(high(v), high(index)));
}
#else
inline constexpr bool has_look_up = false;
#endif

}  // namespace unorm8_rgbx::BUILD
