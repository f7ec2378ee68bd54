/*
 * Reads the nearest texel of four or eight points. Positions and texel indices come first, then
 * one of three loads: guarded when clamp leaves a point outside, whole runs, or a texel at a time.
 */
#pragma once

#include "core/gathers.h"
#include "wide2d/texel_runs.h"

namespace unorm8_rgbx::BUILD {

template <class V>
struct NearestPoints {
    V u, v;
    TexelIndices<V> first;
    // Tested under clamp alone; the other address modes set it to true untested.
    bool all_in_image;
};

template <Sampler S, class V>
NearestPoints<V> locate_nearest(const Image& image, V x, V y) {
    const V u = nearest_position<S>(x, image.extent<V>(0).size);
    const V v = nearest_position<S>(y, image.extent<V>(1).size);
    return {u, v, TexelIndices<V>::at(u, v),
            S.address != AddressMode::clamp || all(nearest_in_image(image, u, v))};
}

template <AddressMode Mode, class V>
Colours<V> sample_nearest(const Image& image, const NearestPoints<V>& points) {
    if (Mode == AddressMode::clamp && !points.all_in_image) {
        const Ints<V> in_image = nearest_in_image(image, points.u, points.v);
        if (!any(in_image)) return border_colour<V>();
        return guarded_nearest_gather(points.first.addresses(image, image.data), in_image,
                                      image.scale);
    }
    // The comparison of row ends is a cheap first test. Columns 4.2, 5.7, 6.1, 7.9 on one row
    // truncate to 4, 5, 6, 7, a run; with eight lanes both groups must be runs.
    if (may_hold_run(points.first) &&
        all(advances_by<0>(trunc(points.v)) & advances_by<1>(trunc(points.u)))) {
        return opaque(
            scaled_texels(each_run<run_of_four>(RunStarts(image, points.first)), image.scale));
    }
    return nearest_gather(points.first.addresses(image, image.data), image.scale);
}

}  // namespace unorm8_rgbx::BUILD
