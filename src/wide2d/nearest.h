#pragma once

#include "wide2d/located.h"
#include "wide2d/runs.h"

namespace unorm8_rgbx::BUILD {

template <class V>
Colours<V> sample_nearest(const Image& image, const Located<V>& points) {
    if (!points.ordinary) {
        const Ints<V> covered =
            covers(image.extent<V>(0).size, points.u) & covers(image.extent<V>(1).size, points.v);
        if (!any(covered)) return border_colour<V>();
        return guarded_nearest_gather(points.first.addresses(image, image.data), covered,
                                      image.scale);
    }
    if (may_hold_run(points.first) &&
        all(advances_by<0>(trunc(points.v)) & advances_by<1>(trunc(points.u)))) {
        return opaque(
            scaled_texels(each_run<run_of_four>(RunStarts(image, points.first)), image.scale));
    }
    return nearest_gather(points.first.addresses(image, image.data), image.scale);
}

}  // namespace unorm8_rgbx::BUILD
