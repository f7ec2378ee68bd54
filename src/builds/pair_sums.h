// Weighted sums of neighbouring pixels, in 16-bit integers. With SSE2 alone they are no faster than
// floats.
#pragma once

#include "builds/bytes.h"

namespace unorm8_rgbx::BUILD {

// The two weights add up to this, and neither is 0.
inline constexpr int pair_weight_total = 128;

template <class I>
struct PairSums {
    I red_green;  // R in the low 16 bits of a lane, G in the high
    I blue;
};

#ifdef __SSE4_1__
inline constexpr bool has_pair_sums = true;

// Lane k weighs pixels 2k and 2k + 1 of a window of 48 bytes.
inline PairSums<int8> sum_pairs(Address window, int right_weight) {
    const int left_weight = pair_weight_total - right_weight;
    // Two pairs at a time, from 16 bytes in which they begin at `offset`: RG0 RG1 B0 B1.
    const auto two_pairs = [&](Address from, char offset) {
        constexpr char no = -128;
        const __m128i control = _mm_setr_epi8(0, 3, 1, 4, 6, 9, 7, 10, 2, 5, no, no, 8, 11, no, no);
        const __m128i pairs = _mm_shuffle_epi8(load_bytes<__m128i>(from),
                                               _mm_add_epi8(control, _mm_set1_epi8(offset)));
        const __m128i weights = _mm_set1_epi16(std::int16_t(left_weight | right_weight << 8));
        return as_floats(int4(_mm_maddubs_epi16(pairs, weights)));
    };
    const float8 front = join(two_pairs(window, 0), two_pairs(window + 24, 0));
    const float8 back = join(two_pairs(window + 12, 0), two_pairs(window + 32, 4));
    return {as_ints(shuffle<0, 1, 4, 5>(front, back)), as_ints(shuffle<2, 3, 6, 7>(front, back))};
}
#else
inline constexpr bool has_pair_sums = false;
#endif

}  // namespace unorm8_rgbx::BUILD
