// The four-wide 3D reads.
#pragma once

#include "core/arrangements.h"
#include "core/gathers.h"

namespace unorm8_rgbx::BUILD {

// The base address of each point's slice, for use where a 2D read passes `image.data`. Adding a
// row and column to it gives the texel.
template <class V>
Addresses<V> slice_addresses(const Image& image, V slices) {
    return offsets(truncate_to_int(slices), pitch(image.descriptor, 2)) + image.data;
}

template <Sampler S>
Colours<float4> sample_nearest_3d(const Image& image, float4 x, float4 y, float4 z) {
    const auto size = [&](int axis) { return image.extent<float4>(axis).size; };
    const float4 u = nearest_position<S>(x, size(0));
    const float4 v = nearest_position<S>(y, size(1));
    const float4 w = nearest_position<S>(z, size(2));
    // Addresses are formed for points outside the image too. Under clamp those points must go to
    // the guarded gather, whose mask tells it which lanes lie inside.
    const Addresses<float4> at =
        TexelIndices<float4>::at(u, v).addresses(image, slice_addresses(image, w));
    if constexpr (S.address == AddressMode::clamp) {
        const int4 in_image = nearest_in_image(image, u, v, w);
        if (!all(in_image)) return guarded_nearest_gather(at, in_image, image.scale);
    }
    return nearest_gather(at, image.scale);
}

// A trilinear read is a bilinear gather of eight lanes, the four points in their near slices beside
// the same four in their far slices, and a blend of the two halves. No blend is ever skipped.
inline Axis<float8> in_both_slices(const Axis<float4>& axis) {
    // Lanes 0 to 3 serve the near slices and 4 to 7 the far ones, with the same columns, rows and
    // weights in both. Adjacent is the one spacing carried over; the others become mixed.
    return {join(axis.first, axis.first), join(axis.second, axis.second),
            join(axis.weight, axis.weight),
            axis.spacing == Spacing::adjacent ? Spacing::adjacent : Spacing::mixed};
}

// `first` is each point's first texel in a slice, and `near_slice` truncates to its first slice.
inline Colours<float4> trilinear_gather(const Image& image, const TexelIndices<float4>& first,
                                        float4 near_slice, const Axis<float4>& x,
                                        const Axis<float4>& y, const Axis<float4>& z) {
    const Addresses<float4> near = first.addresses(image, slice_addresses(image, near_slice));
    const Address slice_pitch = pitch(image.descriptor, 2);
    // If every second slice follows its first, one pitch serves all lanes. Otherwise each lane
    // moves by its own distance: 0 where both slices are the same, or -3 pitches where repeat
    // wraps from slice 3 to slice 0.
    const Addresses<float4> far =
        z.spacing == Spacing::adjacent
            ? near + slice_pitch
            : near + offsets(truncate_to_int(z.second - z.first), slice_pitch);
    const auto both =
        Addresses<float8>::from([&](int k) { return k < 4 ? near.lane[k] : far.lane[k - 4]; });
    const Colours<float8> slices = texel_gather<float8, RightTexels::through_registers>(
        image, both, in_both_slices(x), in_both_slices(y));
    // Alpha is taken from the near half without a blend, which holds only because every texel here
    // lies in the image. The guarded gather has to blend alpha as well, since a border texel
    // brings an alpha of 0.
    return {blend_halves(slices.rgb, z.weight), low(slices.alpha)};
}

// For clamp with some texel outside. Rows and columns are guarded through their axes, and slices
// through the mask: for slices -1 and 0 the near lane is masked off while the far lane still
// reads, and the blend then fades towards the border.
inline Colours<float4> guarded_trilinear_gather(const Image& image, const Axis<float4>& x,
                                                const Axis<float4>& y, const Axis<float4>& z) {
    const float8 slices = join(z.first, z.second);
    return blend_halves(guarded_gather(image, slice_addresses(image, slices),
                                       all_texels_in_image(slices, image.extent<float8>(2).last),
                                       in_both_slices(x), in_both_slices(y)),
                        z.weight);
}

// Some point lies on a texel centre, at an edge or beyond it.
template <AddressMode Mode>
OUT_OF_LINE Colours<float4> trilinear_anywhere(Descriptor descriptor, float4 u, float4 v,
                                               float4 w) {
    const Image image(descriptor);
    const auto last = [&](int axis) { return image.extent<float4>(axis).last; };
    const Axis<float4> x = linear_axis<Mode>(u, last(0));
    const Axis<float4> y = linear_axis<Mode>(v, last(1));
    const Axis<float4> z = linear_axis<Mode>(w, last(2));
    // Only clamp can leave a texel outside at this point, as `linear_axis` has brought the others
    // into the image. Clamped points that have all their texels inside, such as those on texel
    // centres, go on to the plain gather.
    if (Mode == AddressMode::clamp && !all(all_texels_in_image(image, u, v, w))) {
        return guarded_trilinear_gather(image, x, y, z);
    }
    // The indices come from the axes, not from u, v and w, which may still lie outside the image.
    return trilinear_gather(image, TexelIndices<float4>::at(x.first, y.first), z.first, x, y, z);
}

template <Sampler S, Arrangement A>
Four read_trilinear(const Image& image, float4 x, float4 y, float4 z) {
    const auto extent = [&](int axis) { return image.extent<float4>(axis); };
    const float4 u = linear_position<S>(x, extent(0).size);
    const float4 v = linear_position<S>(y, extent(1).size);
    const float4 w = linear_position<S>(z, extent(2).size);
    const float4 wx = interior_weight<S.address>(u, extent(0).last);
    const float4 wy = interior_weight<S.address>(v, extent(1).last);
    const float4 wz = interior_weight<S.address>(w, extent(2).last);
    // The comparisons are strict, so a weight of 0, as on a texel centre, or NaN fails. One such
    // point sends all four out of line. Past this test u, v and w truncate to their first texels,
    // and each second texel is the next one.
    if (all((wx > 0.0F) & (wy > 0.0F) & (wz > 0.0F))) [[likely]] {
        return arrange<A>(trilinear_gather(image, TexelIndices<float4>::at(u, v), w,
                                           interior_axis(u, wx), interior_axis(v, wy),
                                           interior_axis(w, wz)));
    }
    return arrange<A>(trilinear_anywhere<S.address>(image.descriptor, u, v, w));
}

template <Sampler S, Arrangement A>
Four read_wide_3d(Descriptor image, float4 x, float4 y, float4 z) {
    if constexpr (S.filter == Filter::linear) {
        return read_trilinear<S, A>(Image(image), x, y, z);
    } else {
        return arrange<A>(sample_nearest_3d<S>(Image(image), x, y, z));
    }
}

}  // namespace unorm8_rgbx::BUILD
