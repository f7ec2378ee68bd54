// Between three-byte pixels and vector lanes. Nothing here touches a byte beyond those it names.
//
// A pixel word holds R, G and B in the low three bytes of a lane. Its top byte is arbitrary.
#pragma once

#include <cstdint>

#include "builds/lanes.h"

namespace unorm8_rgbx::BUILD {

// An address or a distance in bytes. Unlike a pointer it wraps, so it may step backwards, span half
// the address space, or name a texel outside the image that is never loaded.
using Address = std::uintptr_t;

template <class T>
T load_bytes(Address from) {
    T value;
    __builtin_memcpy(&value, reinterpret_cast<const void*>(from), sizeof value);
    return value;
}

template <class T>
void store_bytes(Address to, T value) {
    __builtin_memcpy(reinterpret_cast<void*>(to), &value, sizeof value);
}

// The top byte of this word is 0.
inline std::uint32_t load_pixel(Address from) {
    return load_bytes<std::uint16_t>(from) | std::uint32_t{load_bytes<std::uint8_t>(from + 2)}
                                                 << 16;
}

inline void store_pixel(Address to, std::int32_t word) {
    store_bytes(to, std::uint16_t(word));
    store_bytes(to + 2, std::uint8_t(word >> 16));
}

// Four words from scalar code. Pairing them up in general registers takes work off the vector
// units, and so pays wherever those registers are free.
inline int4 from_words(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
#ifdef __x86_64__
    const auto pair = [](std::uint64_t low, std::uint64_t high) {
        return _mm_cvtsi64_si128(std::int64_t(low | high << 32));
    };
    return int4(_mm_unpacklo_epi64(pair(a, b), pair(c, d)));
#else
    return int4(uint4{a, b, c, d});
#endif
}

// The pixel at `from`, if its right neighbour may be read too; and that neighbour.
inline std::uint32_t load_left_pixel(Address from) { return load_bytes<std::uint32_t>(from); }
inline std::uint32_t load_right_pixel(Address from) {
    return load_bytes<std::uint32_t>(from + 2) >> 8;
}

// The same three loads from four addresses, straight into lanes.

inline int4 load_pixels(const Address* from) {
#ifdef __SSE4_1__
    __m128i words = _mm_setzero_si128();
    words = _mm_insert_epi16(words, load_bytes<std::int16_t>(from[0]), 0);
    words = _mm_insert_epi16(words, load_bytes<std::int16_t>(from[1]), 2);
    words = _mm_insert_epi16(words, load_bytes<std::int16_t>(from[2]), 4);
    words = _mm_insert_epi16(words, load_bytes<std::int16_t>(from[3]), 6);
    words = _mm_insert_epi8(words, load_bytes<std::int8_t>(from[0] + 2), 2);
    words = _mm_insert_epi8(words, load_bytes<std::int8_t>(from[1] + 2), 6);
    words = _mm_insert_epi8(words, load_bytes<std::int8_t>(from[2] + 2), 10);
    words = _mm_insert_epi8(words, load_bytes<std::int8_t>(from[3] + 2), 14);
    return int4(words);
#else
    return from_words(load_pixel(from[0]), load_pixel(from[1]), load_pixel(from[2]),
                      load_pixel(from[3]));
#endif
}

inline int4 load_left_pixels(const Address* from) {
    const auto word = [&](int k) { return load_left_pixel(from[k]); };
    return int4(uint4{word(0), word(1), word(2), word(3)});
}

inline int4 load_right_pixels(const Address* from) {
    const Address overlapping[] = {from[0] + 2, from[1] + 2, from[2] + 2, from[3] + 2};
    return int4(uint4(load_left_pixels(overlapping)) >> 8);
}

// The four bytes of a word, one in each lane.
inline int4 widen(std::uint32_t word) {
    const __m128i bytes = _mm_cvtsi32_si128(std::int32_t(word));
#ifdef __SSE4_1__
    return int4(_mm_cvtepu8_epi32(bytes));
#else
    const __m128i zero = _mm_setzero_si128();
    return int4(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
#endif
}

// The words of the pixels that begin at four offsets into a window of 12 to 16 bytes.
template <int Length, int... Offset>
int4 pick_pixels(Address window) {
    static_assert(Length >= 12 && Length <= 16);
#ifdef __SSE4_1__
    // A short window is loaded as its first eight bytes and its last eight.
    constexpr auto at = [](int byte) { return byte < 8 ? byte : byte + 16 - Length; };
    constexpr int4 control = {(at(Offset) | at(Offset + 1) << 8 | at(Offset + 2) << 16)...};
    const __m128i bytes = Length == 16
                              ? load_bytes<__m128i>(window)
                              : _mm_set_epi64x(load_bytes<std::int64_t>(window + Length - 8),
                                               load_bytes<std::int64_t>(window));
    return int4(_mm_shuffle_epi8(bytes, __m128i(control)));
#else
    const auto word = [&](int offset) {
        return offset + 4 <= Length ? load_bytes<std::int32_t>(window + Address(offset))
                                    : load_bytes<std::int32_t>(window + Address(offset - 1)) >> 8;
    };
    return int4{word(Offset)...};
#endif
}

// a0 a1 b0 b1, and a2 a3 b2 b3.
inline int4 low_lanes(int4 a, int4 b) { return __builtin_shufflevector(a, b, 0, 1, 4, 5); }
inline int4 high_lanes(int4 a, int4 b) { return __builtin_shufflevector(a, b, 2, 3, 6, 7); }

// The sixteen lanes in order, saturated to bytes.
inline int4 saturate(int4 a, int4 b, int4 c, int4 d) {
    return int4(_mm_packus_epi16(_mm_packs_epi32(__m128i(a), __m128i(b)),
                                 _mm_packs_epi32(__m128i(c), __m128i(d))));
}

// Whether a store of four pixels may also spoil the four bytes after them, which is faster.
enum class Room { exact, spare };

#ifdef __SSE4_1__
template <Room R>
void store_shuffled(Address to, int4 bytes, __m128i control) {
    const __m128i pixels = _mm_shuffle_epi8(__m128i(bytes), control);
    if constexpr (R == Room::spare) {
        store_bytes(to, pixels);
    } else {
        store_bytes(to, pixels[0]);
        store_bytes(to + 8, int4(pixels)[2]);
    }
}
#endif

// RGBx RGBx RGBx RGBx, as four pixels.
template <Room R>
void store_words(Address to, int4 words) {
#ifdef __SSE4_1__
    store_shuffled<R>(to, words, _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0, 0, 0, 0));
#else
    // Each store replaces the top byte of the one before.
    store_bytes(to, lane(words, 0));
    store_bytes(to + 3, lane(words, 1));
    store_bytes(to + 6, lane(words, 2));
    R == Room::spare ? store_bytes(to + 9, lane(words, 3)) : store_pixel(to + 9, lane(words, 3));
#endif
}

// RRRR GGGG BBBB xxxx, as four pixels.
template <Room R>
void store_channels(Address to, int4 channels) {
#ifdef __SSE4_1__
    store_shuffled<R>(to, channels,
                      _mm_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, 0, 0, 0, 0));
#else
    const auto zip = [](__m128i v) { return _mm_unpacklo_epi8(v, _mm_unpackhi_epi64(v, v)); };
    store_words<R>(to, int4(zip(zip(__m128i(channels)))));
#endif
}

}  // namespace unorm8_rgbx::BUILD
