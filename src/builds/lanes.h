// Vectors of either width. Throughout the library V is float4 or float8, the latter being two
// groups of four lanes. AVX10 holds a float8 in one register and the other builds in two, so an
// algorithm is written once. First-generation AVX has no integer arithmetic on eight lanes: an int8
// is only masked and converted, and indices are computed as floats.
#pragma once

#include "builds/four_lanes.h"

#ifdef __AVX__
#include "builds/eight_lanes_avx.h"
#else
#include "builds/eight_lanes_sse.h"
#endif

namespace unorm8_rgbx::BUILD {

template <class T>
T lesser(T a, T b) {
    return a < b ? a : b;
}

template <class T>
T greater(T a, T b) {
    return a > b ? a : b;
}

template <class V>
using Ints = decltype(as_ints(V{}));

template <class I>
using Floats = decltype(as_floats(I{}));

template <class V>
inline constexpr int lane_count = sizeof(V) / sizeof(float);

template <class V>
inline constexpr int group_count = lane_count<V> / 4;

// Builds a value of V's width from `make(group)`, which builds four lanes of it.
template <class V>
auto by_group(auto make) {
    if constexpr (group_count<V> == 1) {
        return make(0);
    } else {
        return join(make(0), make(1));
    }
}

// The four lanes of group `g`.
inline int4 group_of(int4 v, int /*g*/) { return v; }
inline int4 group_of(int8 v, int g) { return g == 0 ? low(v) : high(v); }

template <class V>
V splat(float value) {
    if constexpr (group_count<V> == 1) {
        return _mm_set1_ps(value);
    } else {
        return splat8(value);
    }
}

// As many of the eight lanes as V has.
template <class V>
V narrow(float8 v) {
    if constexpr (group_count<V> == 1) {
        return low(v);
    } else {
        return v;
    }
}

// One lane of each group, in all four lanes of that group.
template <int Lane, class V>
V broadcast(V v) {
    return shuffle<Lane, Lane, Lane, Lane>(v, v);
}

// Floats at a 16-byte aligned address.
template <class V>
V load(const float* from) {
    if constexpr (group_count<V> == 1) {
        return _mm_load_ps(from);
    } else {
        return load8(from);
    }
}

template <class V>
V load_unaligned(const float* from) {
    V v;
    __builtin_memcpy(&v, from, sizeof v);
    return v;
}

inline void store_unaligned(float* to, float8 v) { __builtin_memcpy(to, &v, sizeof v); }

inline void store(float* to, float4 v) { _mm_store_ps(to, v); }

template <class V>
Ints<V> every_lane() {
    return V{} == V{};
}

template <class Mask>
bool all(Mask mask) {
    return bits(mask) == (1U << lane_count<Mask>)-1;
}

template <class Mask>
bool any(Mask mask) {
    return bits(mask) != 0;
}

// `v` in the lanes of the mask, +0.0 in the others.
template <class V>
V where(Ints<V> mask, V v) {
    return as_floats(mask & as_ints(v));
}

template <class V>
V abs(V v) {
    return as_floats(as_ints(v) & 0x7FFFFFFF);
}

template <class V>
Ints<V> not_finite(V v) {
    return v * 0.0F != 0.0F;
}

// NaN becomes `last`.
template <class V>
V clamp(V v, V first, V last) {
    return max(min(v, last), first);
}

inline float4 reversed(float4 v) { return shuffle<3, 2, 1, 0>(v, v); }

inline float8 reversed(float8 v) {
    const float8 swapped = shuffle_halves<1, 0>(v, v);
    return shuffle<3, 2, 1, 0>(swapped, swapped);
}

}  // namespace unorm8_rgbx::BUILD
