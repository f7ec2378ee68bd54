// Bilinear sampling of one or two groups of four points.
//
// A group that is a stride-2 run blends bytes and then scales; every other path scales first. So
// the last bits of a point depend on the other three of its group, and never on the other group.
#pragma once

#include "core/gathers.h"
#include "wide2d/texel_runs.h"

namespace unorm8_rgbx::BUILD {

// Whether a read looks for texel runs, as the wide reads do, or gathers every group.
enum class TexelRuns { taken, ignored };

template <AddressMode Mode, TexelRuns R, class V>
OUT_OF_LINE Colours<V> bilinear_anywhere(Descriptor descriptor, V u, V v);

// For two groups that need different blends.
template <AddressMode Mode>
Colours<float8> bilinear_by_group(Descriptor image, float8 u, float8 v) {
    return each_channel([](float4 front, float4 back) { return join(front, back); },
                        bilinear_anywhere<Mode, TexelRuns::taken>(image, low(u), low(v)),
                        bilinear_anywhere<Mode, TexelRuns::taken>(image, high(u), high(v)));
}

// The lanes in which both texels advance by Stride.
template <int Stride, class V>
Ints<V> advances_by(const Axis<V>& axis) {
    const Ints<V> first = advances_by<Stride>(axis.first);
    return axis.spacing == Spacing::adjacent ? first : first & advances_by<Stride>(axis.second);
}

// The second row is addressed by its own index, which is 0 where repeat wraps.
template <auto Load, class V>
Colours<V> blend_runs(auto form, const Image& image, const TexelIndices<V>& first, const Axis<V>& x,
                      const Axis<V>& y) {
    const RunStarts top(image, first);
    RunStarts bottom = top;
    if (!evenly_spaced(y.spacing)) {
        bottom = RunStarts(image, TexelIndices<V>::at(x.first, y.second));
    } else {
        for (Address& start : bottom.of_group) start += image.row_pitch;
    }
    return opaque(blend_rows(form, each_run<Load>, top, bottom, weights_of(x, y), image.scale));
}

// Some point's second texel is its first, and every other second texel follows its first.
template <class V>
bool around_centres(const Axis<V>& x, const Axis<V>& y) {
    const auto centred = [](Spacing s) { return s == Spacing::adjacent_or_same; };
    const auto paired = [](Spacing s) { return s != Spacing::mixed; };
    return (centred(x.spacing) || centred(y.spacing)) && paired(x.spacing) && paired(y.spacing);
}

// No texel run has a point whose second texel is its first while another's is not. Each group of
// four decides for itself.
template <class V>
bool no_group_is_a_run(const Axis<V>& x, const Axis<V>& y) {
    const unsigned apart = bits(x.second != x.first) | bits(y.second != y.first) << 8;
    const auto uneven = [&](int g) {
        const auto even = [](unsigned four) { return four == 0 || four == 0xF; };
        return !even(apart >> 4 * g & 0xF) || !even(apart >> (8 + 4 * g) & 0xF);
    };
    return uneven(0) && uneven(group_count<V> - 1);
}

// Chooses the path for points whose texels all lie in the image.
template <AddressMode Mode, TexelRuns R, class V>
auto bilinear_inside(const Image& image, V u, V v, const TexelIndices<V>& first, const Axis<V>& x,
                     const Axis<V>& y, auto deliver) {
    if (around_centres(x, y) && no_group_is_a_run(x, y)) {
        return deliver(gather_around_centres(image, first, x, y));
    }
    if (R == TexelRuns::taken && may_hold_run(first)) {
        const Ints<V> shared_rows = advances_by<0>(y);
        if (all(shared_rows & advances_by<1>(x))) {
            if (x.spacing == Spacing::adjacent) {
                return deliver(blend_runs<unit_stride_pairs>(scaled_blend, image, first, x, y));
            }
            if (x.spacing == Spacing::collapsed) {
                return deliver(blend_runs<run_of_four>(unblended, image, first, x, y));
            }
        }
        Ints<V> stride_2 = shared_rows & advances_by<2>(x);
        if (x.spacing != Spacing::adjacent) stride_2 = stride_2 & (x.second > x.first);
        if (all(stride_2)) {
            return deliver(blend_runs<stride_2_pairs>(byte_unit_blend, image, first, x, y));
        }
        if constexpr (group_count<V> == 2) {
            if (in_some_group(stride_2)) {
                return deliver(bilinear_by_group<Mode>(image.descriptor, u, v));
            }
        }
    }
    return deliver(texel_gather(image, first.addresses(image, image.data), x, y));
}

// Every point has its texels in the image, or the address mode brings them there.
template <AddressMode Mode, TexelRuns R, class V>
auto bilinear_clamped(const Image& image, V u, V v, auto deliver) {
    const Axis<V> x = linear_axis<Mode>(u, image.extent<V>(0).last);
    const Axis<V> y = linear_axis<Mode>(v, image.extent<V>(1).last);
    return bilinear_inside<Mode, R>(image, u, v, TexelIndices<V>::at(x.first, y.first), x, y,
                                    deliver);
}

// Points anywhere, out of line, for the few groups that need it: those that straddle the border or
// lie beside a fractional row, and eight points whose two groups take different blends.
template <AddressMode Mode, TexelRuns R, class V>
Colours<V> bilinear_anywhere(Descriptor descriptor, V u, V v) {
    const Image image(descriptor);
    if constexpr (Mode == AddressMode::clamp) {
        const V last_column = image.extent<V>(0).last;
        const V last_row = image.extent<V>(1).last;
        const Ints<V> clear_of_border = inside(u, last_column) & inside(v, last_row);
        if constexpr (R == TexelRuns::taken && group_count<V> == 2) {
            if (!all(clear_of_border) && in_some_group(clear_of_border)) {
                return bilinear_by_group<Mode>(descriptor, u, v);
            }
        }
        if (!all(clear_of_border)) {
            return guarded_gather(image, image.data, every_lane<V>(),
                                  linear_axis<Mode>(u, last_column),
                                  linear_axis<Mode>(v, last_row));
        }
    }
    return bilinear_clamped<Mode, R>(image, u, v, as_colours);
}

template <class V>
struct BilinearPoints {
    V u, v;
    V wx, wy;  // these and `first` hold for every point inside the image
    TexelIndices<V> first;
    bool all_interior;
};

template <Sampler S, class V>
BilinearPoints<V> locate_bilinear(const Image& image, V x, V y) {
    const Extent<V> width = image.extent<V>(0);
    const Extent<V> height = image.extent<V>(1);
    const V u = linear_position<S>(x, width.size);
    const V v = linear_position<S>(y, height.size);
    const V wx = interior_weight<S.address>(u, width.last);
    const V wy = interior_weight<S.address>(v, height.last);
    return {u, v, wx, wy, TexelIndices<V>::at(u, v), all((wx > 0.0F) & (wy > 0.0F))};
}

template <AddressMode Mode, TexelRuns R, class V>
auto sample_bilinear(const Image& image, const BilinearPoints<V>& points, auto deliver) {
    const V u = points.u;
    const V v = points.v;
    if (points.all_interior) [[likely]] {
        return bilinear_inside<Mode, R>(image, u, v, points.first, interior_axis(u, points.wx),
                                        interior_axis(v, points.wy), deliver);
    }
    if constexpr (Mode == AddressMode::clamp || Mode == AddressMode::clamp_edge) {
        const V last_column = image.extent<V>(0).last;
        const V last_row = image.extent<V>(1).last;
        if (all(inside(u, last_column) & inside(v, last_row))) {
            // On a texel centre the located texel and weight still hold, and the second texel
            // is the first.
            return bilinear_inside<Mode, R>(image, u, v, points.first, located_axis(u, points.wx),
                                            located_axis(v, points.wy), deliver);
        }
        if constexpr (Mode == AddressMode::clamp) {
            if (!any(touches(image, u, v) | not_finite(u + v))) return deliver(border_colour<V>());
            // Only points that straddle the border are out of line: a line has few of them.
            return deliver(bilinear_anywhere<Mode, R>(image.descriptor, u, v));
        } else {
            // At an edge or beyond it, a point takes the texels of the nearest point inside.
            const V nearest_u = clamp(u, V{}, last_column);
            const V nearest_v = clamp(v, V{}, last_row);
            return bilinear_inside<Mode, R>(
                image, nearest_u, nearest_v, TexelIndices<V>::at(nearest_u, nearest_v),
                located_axis(nearest_u, nearest_u - trunc(nearest_u)),
                located_axis(nearest_v, nearest_v - trunc(nearest_v)), deliver);
        }
    } else {
        return bilinear_clamped<Mode, R>(image, u, v, deliver);
    }
}

}  // namespace unorm8_rgbx::BUILD
