// What the operators on float4 and int4 lack. A comparison yields a mask: an int4 whose lanes are
// all ones or all zeros.
#pragma once

#include <immintrin.h>

#include "builds/build.h"
#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx::BUILD {

inline int4 as_ints(float4 v) { return int4(v); }
inline float4 as_floats(int4 v) { return float4(v); }

// Both yield `b` when either operand is NaN.
inline float4 min(float4 a, float4 b) { return _mm_min_ps(a, b); }
inline float4 max(float4 a, float4 b) { return _mm_max_ps(a, b); }

inline int4 min(int4 a, int4 b) { return a < b ? a : b; }
inline int4 max(int4 a, int4 b) { return a > b ? a : b; }

// Both conversions to int yield -2^31 for NaN and for what does not fit.
inline int4 truncate_to_int(float4 v) { return int4(_mm_cvttps_epi32(v)); }
inline int4 round_to_int(float4 v) { return int4(_mm_cvtps_epi32(v)); }
inline float4 to_float(int4 v) { return _mm_cvtepi32_ps(__m128i(v)); }

// The three roundings are exact below 2^31 in magnitude; beyond it the builds disagree.
#ifdef __SSE4_1__
inline float4 trunc(float4 v) { return _mm_round_ps(v, _MM_FROUND_TRUNC); }
inline float4 floor(float4 v) { return _mm_round_ps(v, _MM_FROUND_FLOOR); }
inline float4 rint(float4 v) { return _mm_round_ps(v, _MM_FROUND_NINT); }
#else
inline float4 trunc(float4 v) { return to_float(truncate_to_int(v)); }
inline float4 floor(float4 v) { return trunc(v) + to_float(v < trunc(v)); }
inline float4 rint(float4 v) { return to_float(round_to_int(v)); }
#endif

// Two lanes leave the vector unit in one move.
inline std::int32_t lane(int4 v, int k) {
    return sizeof(void*) == 8 ? std::int32_t(__m128i(v)[k / 2] >> 32 * (k % 2)) : v[k];
}

// Four 32-bit words put into lanes one at a time, in any order; a lane never set is 0. SSE2 has no
// 32-bit lane insert, so there each word waits in a register of its own, and the four interleave
// when the lanes are read.
class LaneWords {
public:
    void set(int k, std::uint32_t word) {
#ifdef __SSE4_1__
        lanes_[k] = std::int32_t(word);
#else
        words_[k] = int4(_mm_cvtsi32_si128(std::int32_t(word)));
#endif
    }

    [[nodiscard]] int4 lanes() const {
#ifdef __SSE4_1__
        return lanes_;
#else
        const auto pair = [](int4 a, int4 b) { return _mm_unpacklo_epi32(__m128i(a), __m128i(b)); };
        return int4(_mm_unpacklo_epi64(pair(words_[0], words_[1]), pair(words_[2], words_[3])));
#endif
    }

private:
#ifdef __SSE4_1__
    int4 lanes_{};
#else
    int4 words_[4]{};
#endif
};

// Bit k is lane k of the mask.
inline unsigned bits(int4 mask) { return unsigned(_mm_movemask_ps(as_floats(mask))); }

// Lanes 0-3 are those of `a`, lanes 4-7 those of `b`.
template <int I, int J, int K, int L>
float4 shuffle(float4 a, float4 b) {
    return __builtin_shufflevector(a, b, I, J, K, L);
}

}  // namespace unorm8_rgbx::BUILD
