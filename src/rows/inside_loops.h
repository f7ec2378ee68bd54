// The inside groups of uniform rows and diagonals: every texel lies in the image, the addresses
// advance evenly, and the weights are the origin's. Both rows are blended in one pass.
#pragma once

#include "builds/pair_sums.h"
#include "core/blends.h"
#include "rows/texel_strip.h"

namespace unorm8_rgbx::BUILD {

struct Stretch {
    Address first;    // the first texel of the first point
    Address advance;  // from one point to the next
    Address row_pitch;
    std::size_t groups;
    float wx, wy;  // with a weight of 0 the second column or row is not fetched
    Scale scale;

    [[nodiscard]] Address at(std::size_t group) const { return first + 4 * group * advance; }
};

// `fetch<V>(address)` loads one row's texels for the points from there on.
void blend_stretch(const Stretch& s, const auto& out, Groups groups, auto form, auto fetch) {
    with_one_row_or_two(s.wy, [&](auto one_row) {
        produce(out, groups, [&]<class V>(std::size_t group) {
            const auto fetch_row = [&](Address at) { return fetch.template operator()<V>(at); };
            const Weights<V> weights{splat<V>(s.wx), splat<V>(s.wy), one_row.value};
            const Address top = s.at(group);
            return opaque(blend_rows(form, fetch_row, top, top + s.row_pitch, weights, s.scale));
        });
    });
}

// A fetch that loads each group as one run.
template <auto Load, int Stride>
inline constexpr auto runs_of = []<class V>(Address at) {
    return by_group<V>([&](int g) { return Load(at + offset(g, 4 * pixel_pitch * Stride)); });
};

// Any step: each point fetches its own texel or texel pair.
template <Arrangement A>
OUT_OF_LINE void strided_stretch(Stretch s, Output<A> out) {
    const auto points = [&]<class V>(Address at) {
        return Addresses<V>::from([&](int k) { return at + offset(k, s.advance); });
    };
    if (s.wx == 0.0F) {
        blend_stretch(s, out, {0, s.groups}, unblended, [&]<class V>(Address at) {
            return gather_texels(points.template operator()<V>(at));
        });
    } else {
        blend_stretch(s, out, {0, s.groups}, byte_unit_blend, [&]<class V>(Address at) {
            return gather_pairs<RightTexels::through_registers>(points.template operator()<V>(at));
        });
    }
}

// The sliding texel window: the right texel of a point is the left texel of the next.
void sliding_stretch(const Stretch& s, const auto& out) {
    with_one_row_or_two(s.wy, [&](auto one_row) {
        TexelStrip<one_row.value> strip;
        for_each_block({0, s.groups}, [&](Groups block) {
            const Address top = s.at(block.first);
            strip.convert(top, top + s.row_pitch, 4 * block.count() + 1, s.scale);
            produce(out, block, [&]<class V>(std::size_t group) {
                const auto pick = [&](const float* texels) {
                    return load_unaligned<V>(texels + 4 * (group - block.first));
                };
                return strip.blend_at(pick, splat<V>(s.wx), s.wy);
            });
        });
    });
}

// With a weight of k/128 the byte-unit blend rounds nothing before it scales, so integers give the
// same bits. Halving an image is such a run.
inline constexpr auto scale_pair_sums = [](PairSums<int8> sums, float8 /*weight*/, Scale scale) {
    const Scale unit = scale * (1.0F / pair_weight_total);
    return Rgb<float8>{to_float(sums.red_green & 0xFFFF) * unit,
                       to_float(sums.red_green & ~0xFFFF) * (unit * 0x1p-16F),
                       to_float(sums.blue) * unit};
};

// Returns how many groups it has stored.
std::size_t summed_stretch(const Stretch& s, const auto& out, int right_weight) {
    const std::size_t groups = s.groups - s.groups % 2;
    const auto sums = [&](auto at) { return sum_pairs(at, right_weight); };
    with_one_row_or_two(s.wy, [&](auto one_row) {
        const Weights<float8> weights{float8{}, splat<float8>(s.wy), one_row.value};
        for (std::size_t group = 0; group < groups; group += 2) {
            const Address top = s.at(group);
            out.put(group, opaque(blend_rows(scale_pair_sums, sums, top, top + s.row_pitch, weights,
                                             s.scale)));
        }
    });
    return groups;
}

void stride_2_stretch(const Stretch& s, const auto& out) {
    Groups rest{0, s.groups};
    if constexpr (has_pair_sums) {
        const float parts = s.wx * pair_weight_total;
        if (float(int(parts)) == parts) rest.first = summed_stretch(s, out, int(parts));
    }
    blend_stretch(s, out, rest, byte_unit_blend, runs_of<stride_2_pairs, 2>);
}

// One or two pixels to the right a point: a group's texels are loaded together.
template <class Out>
OUT_OF_LINE void dense_stretch(Stretch s, Out out) {
    if (s.advance == pixel_pitch) {
        if (s.wx != 0.0F) return sliding_stretch(s, out);
        blend_stretch(s, out, {0, s.groups}, unblended,
                      []<class V>(Address at) { return consecutive_texels<V>(at); });
    } else {
        if (s.wx != 0.0F) return stride_2_stretch(s, out);
        blend_stretch(s, out, {0, s.groups}, unblended, runs_of<stride_2_texels, 2>);
    }
}

// A run to the left is the run to the right over the same pixels, stored from its end.
template <Arrangement A>
struct Backwards {
    Output<A> out;
    std::size_t groups;

    template <class V>
    void put(std::size_t group, const Colours<V>& colours) const {
        const Rgb<V> rgb = each_channel([](V v) { return reversed(v); }, colours.rgb);
        out.put(groups - group - group_count<V>, opaque(rgb));
    }
};

template <Arrangement A>
void horizontal_stretch(Stretch s, std::int64_t step, Output<A> out) {
    if (step < -2 || step > 2) return strided_stretch(s, out);
    if (step > 0) return dense_stretch(s, out);
    s.first = s.at(s.groups) - s.advance;
    s.advance = -s.advance;
    dense_stretch(s, Backwards<A>{out, s.groups});
}

}  // namespace unorm8_rgbx::BUILD
