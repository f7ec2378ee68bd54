// Recognising texel runs: groups whose four points lie evenly spaced along one row.
#pragma once

#include "core/gathers.h"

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
    return (lanes & 0xF) == 0xF || (group_count<Mask> == 2 && lanes >> 4 == 0xF);
}

// Rules out most groups without a vector instruction.
template <class V>
bool may_hold_run(const TexelIndices<V>& first) {
    const auto ends_share_row = [&](int g) {
        return lane(first.row, 4 * g) == lane(first.row, 4 * g + 3);
    };
    return ends_share_row(0) || ends_share_row(group_count<V> - 1);
}

// The address of each group's first texel.
template <class V>
struct RunStarts {
    Address of_group[group_count<V>];

    RunStarts(const Image& image, const TexelIndices<V>& first) {
        for (int g = 0; g < group_count<V>; ++g) {
            of_group[g] = image.address(lane(first.column, 4 * g), lane(first.row, 4 * g));
        }
    }
};

// Turns the load of one group's run into the load of every group's.
template <auto Load>
inline constexpr auto each_run = []<class V>(const RunStarts<V>& starts) {
    return by_group<V>([&](int g) { return Load(starts.of_group[g]); });
};

}  // namespace unorm8_rgbx::BUILD
