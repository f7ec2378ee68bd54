// The inside groups of uniform rows and diagonals: every texel lies in the image, the addresses
// advance evenly, and the weights are the origin's. Both rows are blended in one pass.
#pragma once

#include "builds/pair_sums.h"
#include "core/blends.h"
#include "rows/run.h"

namespace unorm8_rgbx::BUILD {

struct Stretch {
    Address first;    // the first texel of the first point
    Address advance;  // from one point to the next
    Address row_pitch;
    std::size_t groups;
    float wx, wy;  // with a weight of 0 the second column or row is not fetched
    float scale;

    [[nodiscard]] Address at(std::size_t group) const { return first + 4 * group * advance; }
};

// `fetch<V>(address)` loads one row's texels for the points from there on.
template <class V>
Colours<V> blend_groups(const Stretch& s, std::size_t group, auto form, auto fetch) {
    const auto fetch_row = [&](Address at) { return fetch.template operator()<V>(at); };
    const Weights<V> weights{splat<V>(s.wx), splat<V>(s.wy), s.wy == 0.0F};
    const Address top = s.at(group);
    return opaque(blend_rows(form, fetch_row, top, top + s.row_pitch, weights, s.scale));
}

void blend_stretch(const Stretch& s, const auto& out, auto form, auto fetch) {
    produce(out, {0, s.groups},
            [&]<class V>(std::size_t group) { return blend_groups<V>(s, group, form, fetch); });
}

// A fetch that loads each group as one run.
template <auto Load, int Stride>
inline constexpr auto runs_of = []<class V>(Address at) {
    return by_group<V>([&](int g) { return Load(at + offset(4 * Stride * g, pixel_pitch)); });
};

// Any step: each point fetches its own texel or texel pair.
template <Arrangement A>
OUT_OF_LINE void strided_stretch(Stretch s, Output<A> out) {
    const auto points = [&]<class V>(Address at) {
        return Addresses<V>::from([&](int k) { return at + offset(k, s.advance); });
    };
    if (s.wx == 0.0F) {
        blend_stretch(s, out, unblended, [&]<class V>(Address at) {
            return gather_texels(points.template operator()<V>(at));
        });
    } else {
        blend_stretch(s, out, byte_unit_blend, [&]<class V>(Address at) {
            return gather_pairs(points.template operator()<V>(at));
        });
    }
}

// Eight points at a time along one row, converting each texel once: the right texels of a round,
// moved up a lane, are its left texels.
class SlidingTexelWindow {
public:
    SlidingTexelWindow(Address first, float scale)
        : right_(scaled_texels(join(int4{}, int4{0, 0, 0, load_pixel(first)}), scale)) {}

    Rgb<float8> next(Address at, float8 weight, float scale) {
        const Rgb<float8> previous = right_;
        right_ = scaled_texels(consecutive_texels<float8>(at + pixel_pitch), scale);
        return blend(each_channel(slide, previous, right_), right_, weight);
    }

private:
    Rgb<float8> right_;
};

void sliding_stretch(const Stretch& s, const auto& out) {
    const bool one_row = s.wy == 0.0F;
    SlidingTexelWindow top(s.first, s.scale);
    SlidingTexelWindow bottom(one_row ? s.first : s.first + s.row_pitch, s.scale);
    produce(out, {0, s.groups}, [&]<class V>(std::size_t group) {
        if constexpr (group_count<V> == 1) {
            return blend_groups<V>(s, group, scaled_blend, runs_of<unit_stride_pairs, 1>);
        } else {
            const V wx = splat<V>(s.wx);
            const Rgb<V> upper = top.next(s.at(group), wx, s.scale);
            if (one_row) return opaque(upper);
            const Rgb<V> lower = bottom.next(s.at(group) + s.row_pitch, wx, s.scale);
            return opaque(blend(upper, lower, splat<V>(s.wy)));
        }
    });
}

// With a weight of k/128 the byte-unit blend rounds nothing before it scales, so integers give the
// same bits. Halving an image is such a run.
inline constexpr auto scale_pair_sums = [](PairSums<int8> sums, float8 /*weight*/, float scale) {
    const float unit = scale * (1.0F / pair_weight_total);
    return Rgb<float8>{to_float(sums.red_green & 0xFFFF) * unit,
                       to_float(sums.red_green & ~0xFFFF) * (unit * 0x1p-16F),
                       to_float(sums.blue) * unit};
};

void stride_2_stretch(const Stretch& s, const auto& out) {
    const float parts = s.wx * pair_weight_total;
    const auto whole_parts = int(parts);
    const auto sums = [&]<class>(Address at) { return sum_pairs(at, whole_parts); };
    if (float(whole_parts) != parts) {
        return blend_stretch(s, out, byte_unit_blend, runs_of<stride_2_pairs, 2>);
    }
    produce(out, {0, s.groups}, [&]<class V>(std::size_t group) {
        if constexpr (group_count<V> == 1) {
            return blend_groups<V>(s, group, byte_unit_blend, runs_of<stride_2_pairs, 2>);
        } else {
            return blend_groups<V>(s, group, scale_pair_sums, sums);
        }
    });
}

// One or two pixels to the right a point: a group's texels are loaded together.
template <class Out>
OUT_OF_LINE void dense_stretch(Stretch s, Out out) {
    if (s.advance == pixel_pitch) {
        if (s.wx != 0.0F) return sliding_stretch(s, out);
        blend_stretch(s, out, unblended,
                      []<class V>(Address at) { return consecutive_texels<V>(at); });
    } else {
        if (s.wx != 0.0F) return stride_2_stretch(s, out);
        blend_stretch(s, out, unblended, runs_of<stride_2_texels, 2>);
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
