// Bilinear sampling of one or two groups of four points.
//
// A group that is a stride-2 run blends bytes and then scales; every other path scales first. So
// the last bits of a point depend on the other three of its group, and never on the other group.
#pragma once

#include <type_traits>

#include "core/gathers.h"
#include "wide2d/texel_runs.h"

namespace unorm8_rgbx::BUILD {

// Whether a read looks for texel runs, as the wide reads do, or gathers every group.
enum class TexelRuns { taken, ignored };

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

// Every path that a group of four points can take, or eight lanes as two groups: the test that
// sends a group there, then its loads and blend form. From `around_centres` on, every texel lies in
// the image, or the address mode brings it there.
enum class BilinearPath {
    // Clamp to border; no point has a texel in the image, and none is infinite or NaN: zeros.
    border,
    // Clamp to border; some texel lies outside: guarded_gather out of line, scaled first.
    straddling,
    // Eight lanes; one group is clear of the border or a stride-2 run and the other is not: each
    // half out of line, as a group of four.
    in_halves,
    // Some second texel is its first and the others follow theirs, and no group is a run:
    // gather_around_centres, scaled_blend.
    around_centres,
    // Each group is four pairs, one after another on its rows: unit_stride_pairs, scaled_blend.
    unit_stride_run,
    // Each group is four texels, one after another on its rows, weighted 0 across: unblended.
    run_of_four,
    // Each group is four pairs, two texels apart on its rows: stride_2_pairs, byte_unit_blend.
    stride_2_run,
    // Any other group: texel_gather, scaled first.
    texel_gather,
};

template <class V>
struct BilinearPoints {
    V u, v;
    V wx, wy;  // these and `first` hold for every point inside the image
    TexelIndices<V> first;
    bool all_interior;
};

template <AddressMode Mode, class V>
BilinearPoints<V> at_positions(const Image& image, V u, V v) {
    const V wx = interior_weight<Mode>(u, image.extent<V>(0).last);
    const V wy = interior_weight<Mode>(v, image.extent<V>(1).last);
    return {u, v, wx, wy, TexelIndices<V>::at(u, v), all((wx > 0.0F) & (wy > 0.0F))};
}

template <Sampler S, class V>
BilinearPoints<V> locate_bilinear(const Image& image, V x, V y) {
    return at_positions<S.address>(image, linear_position<S>(x, image.extent<V>(0).size),
                                   linear_position<S>(y, image.extent<V>(1).size));
}

// A path as a type, so that each place that finds a path compiles that path alone.
template <BilinearPath P>
inline constexpr std::integral_constant<BilinearPath, P> path{};

// The samplers of bilinear groups under one address mode. The classification hands each group to
// `take`, with the texels that the paths taken inline blend.
template <AddressMode Mode, TexelRuns R>
struct Bilinear {
    using Path = BilinearPath;

    // For texels that all lie in the image, once the address mode has brought them there.
    template <class V>
    static auto in_image(const TexelIndices<V>& first, const Axis<V>& x, const Axis<V>& y,
                         auto take) {
        const auto to = [&](auto found) { return take(found, first, x, y); };
        if (around_centres(x, y) && no_group_is_a_run(x, y)) return to(path<Path::around_centres>);
        if (R == TexelRuns::taken && may_hold_run(first)) {
            const Ints<V> shared_rows = advances_by<0>(y);
            if (all(shared_rows & advances_by<1>(x))) {
                if (x.spacing == Spacing::adjacent) return to(path<Path::unit_stride_run>);
                if (x.spacing == Spacing::collapsed) return to(path<Path::run_of_four>);
            }
            Ints<V> stride_2 = shared_rows & advances_by<2>(x);
            if (x.spacing != Spacing::adjacent) stride_2 = stride_2 & (x.second > x.first);
            if (all(stride_2)) return to(path<Path::stride_2_run>);
            if constexpr (group_count<V> == 2) {
                if (in_some_group(stride_2)) return to(path<Path::in_halves>);
            }
        }
        return to(path<Path::texel_gather>);
    }

    template <class V>
    static auto classify(const Image& image, const BilinearPoints<V>& points, auto take) {
        const V u = points.u;
        const V v = points.v;
        if (points.all_interior) [[likely]] {
            return in_image(points.first, interior_axis(u, points.wx), interior_axis(v, points.wy),
                            take);
        }
        if constexpr (Mode == AddressMode::clamp || Mode == AddressMode::clamp_edge) {
            if (all(all_texels_in_image(image, u, v))) {
                // On a texel centre the located texel and weight still hold, and the second texel
                // is the first.
                return in_image(points.first, located_axis(u, points.wx),
                                located_axis(v, points.wy), take);
            }
            if constexpr (Mode == AddressMode::clamp) {
                const auto to = [&](auto found) {
                    return take(found, TexelIndices<V>{}, Axis<V>{}, Axis<V>{});
                };
                if (!any(some_texel_in_image(image, u, v) | not_finite(u + v))) {
                    return to(path<Path::border>);
                }
                if constexpr (R == TexelRuns::taken && group_count<V> == 2) {
                    if (in_some_group(all_texels_in_image(image, u, v))) {
                        return to(path<Path::in_halves>);
                    }
                }
                return to(path<Path::straddling>);
            } else {
                // At an edge or beyond it, a point takes the texels of the nearest point inside.
                const V nearest_u = clamp(u, V{}, image.extent<V>(0).last);
                const V nearest_v = clamp(v, V{}, image.extent<V>(1).last);
                return in_image(TexelIndices<V>::at(nearest_u, nearest_v),
                                located_axis(nearest_u, nearest_u - trunc(nearest_u)),
                                located_axis(nearest_v, nearest_v - trunc(nearest_v)), take);
            }
        } else {
            const Axis<V> x = linear_axis<Mode>(u, image.extent<V>(0).last);
            const Axis<V> y = linear_axis<Mode>(v, image.extent<V>(1).last);
            return in_image(TexelIndices<V>::at(x.first, y.first), x, y, take);
        }
    }

    template <class V>
    static auto sample(const Image& image, const BilinearPoints<V>& points, auto deliver) {
        return classify(
            image, points,
            [&]<Path P>(std::integral_constant<Path, P>, const TexelIndices<V>& first,
                        const Axis<V>& x, const Axis<V>& y) {
                if constexpr (P == Path::border) {
                    return deliver(border_colour<V>());
                } else if constexpr (P == Path::straddling) {
                    return deliver(straddles(image.descriptor, points.u, points.v));
                } else if constexpr (P == Path::in_halves) {
                    return deliver(in_halves(image.descriptor, points.u, points.v));
                } else if constexpr (P == Path::around_centres) {
                    return deliver(gather_around_centres(image, first, x, y));
                } else if constexpr (P == Path::unit_stride_run) {
                    return deliver(blend_runs<unit_stride_pairs>(scaled_blend, image, first, x, y));
                } else if constexpr (P == Path::run_of_four) {
                    return deliver(blend_runs<run_of_four>(unblended, image, first, x, y));
                } else if constexpr (P == Path::stride_2_run) {
                    return deliver(blend_runs<stride_2_pairs>(byte_unit_blend, image, first, x, y));
                } else {
                    return deliver(texel_gather(image, first.addresses(image, image.data), x, y));
                }
            });
    }

    // Out of line, for the few groups that straddle the border: a line has few of them.
    template <class V>
    OUT_OF_LINE static Colours<V> straddles(Descriptor descriptor, V u, V v) {
        const Image image(descriptor);
        return guarded_gather(image, image.data, every_lane<V>(),
                              linear_axis<Mode>(u, image.extent<V>(0).last),
                              linear_axis<Mode>(v, image.extent<V>(1).last));
    }

    // Each group of eight lanes on its own, out of line.
    template <class V>
    static Colours<V> in_halves(Descriptor descriptor, V u, V v) {
        static_assert(group_count<V> == 2, "four lanes are one group");
        return each_channel([](float4 front, float4 back) { return join(front, back); },
                            anywhere(descriptor, low(u), low(v)),
                            anywhere(descriptor, high(u), high(v)));
    }

    // Points anywhere, out of line: each half of eight lanes that split, and points beside a
    // fractional row.
    template <class V>
    OUT_OF_LINE static Colours<V> anywhere(Descriptor descriptor, V u, V v) {
        const Image image(descriptor);
        return sample(image, at_positions<Mode>(image, u, v), as_colours);
    }
};

}  // namespace unorm8_rgbx::BUILD
