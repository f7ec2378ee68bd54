// Recognising texel runs: groups whose four points lie evenly spaced along one row.
#pragma once

#include "core/image.h"

namespace unorm8_rgbx::BUILD {

// The lanes whose index is Stride more for each lane since the first of their group.
template <int Stride, class V>
Ints<V> advances_by(V index) {
    const V steps = by_group<V>([](int) { return float4{0, Stride, 2 * Stride, 3 * Stride}; });
    return index - broadcast<0>(index) == steps;
}

template <class Mask>
bool in_some_group(Mask mask) {
    const unsigned lanes = bits(mask);
    return (lanes & 0xF) == 0xF || lanes >> 4 == 0xF;
}

// The address of each group's first texel.
template <class V>
struct RunStarts {
    Address of_group[group_count<V>];

    RunStarts(const Image& image, V columns, V rows) {
        const Ints<V> x = truncate_to_int(columns);
        const Ints<V> y = truncate_to_int(rows);
        if constexpr (group_count<V> == 1) {
            of_group[0] = image.address(x[0], y[0]);
        } else {
            of_group[0] = image.address(low(x)[0], low(y)[0]);
            of_group[1] = image.address(high(x)[0], high(y)[0]);
        }
    }
};

// Turns the load of one group's run into the load of every group's.
template <auto Load>
inline constexpr auto each_run = []<class V>(const RunStarts<V>& starts) {
    return by_group<V>([&](int g) { return Load(starts.of_group[g]); });
};

}  // namespace unorm8_rgbx::BUILD
