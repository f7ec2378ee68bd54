// The two bulk fills, each build's own, in its widest stores. They write the bytes they are given
// and no other, at any address and of any length.
#pragma once

#include "builds/bytes.h"

namespace unorm8_rgbx::BUILD {

// `Width` bytes of `pattern`, repeated, at `to`.
template <std::size_t Width>
void store_pattern(Address to, Ints<Native> pattern) {
    constexpr std::size_t piece = Width < sizeof pattern ? Width : sizeof pattern;
    for (std::size_t k = 0; k < Width; k += piece) {
        __builtin_memcpy(reinterpret_cast<void*>(to + k), &pattern, piece);
    }
}

// A cache line a round, then narrower. Stores overlap rather than pass the end; each begins a
// multiple of four bytes from `to` while `length` is one, so a four-byte pattern stays in step.
template <std::size_t Width = 64>
void fill_bytes(Address to, std::size_t length, Ints<Native> pattern) {
    if (length < Width) {
        if constexpr (Width > 1) fill_bytes<Width / 2>(to, length, pattern);
        return;
    }
    const Address last = to + length - Width;
    for (; to < last; to += Width) store_pattern<Width>(to, pattern);
    store_pattern<Width>(last, pattern);
}

OUT_OF_LINE void fill_pattern(Address to, std::size_t length, std::uint32_t pattern) {
    fill_bytes(to, length, by_group<Native>([=](int) { return int4{} + std::int32_t(pattern); }));
}

inline void __bzero(void* to, std::size_t length) { fill_pattern(Address(to), length, 0); }

// Repeats the four bytes of `pattern` over `length` bytes, a multiple of four.
inline void memset_pattern4(void* to, const void* pattern, std::size_t length) {
    fill_pattern(Address(to), length, load_bytes<std::uint32_t>(Address(pattern)));
}

}  // namespace unorm8_rgbx::BUILD
