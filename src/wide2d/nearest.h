#pragma once

#include "core/gathers.h"
#include "wide2d/runs.h"

namespace unorm8_rgbx::BUILD {

template <Sampler S, class V>
Colours<V> sample_nearest(const Image& image, V x, V y) {
    const V width = image.extent<V>(0).size;
    const V height = image.extent<V>(1).size;
    const V u = nearest_position<S>(x, width);
    const V v = nearest_position<S>(y, height);
    if constexpr (S.address == AddressMode::clamp) {
        const Ints<V> covered = covers(width, u) & covers(height, v);
        if (!all(covered)) {
            if (!any(covered)) return border_colour<V>();
            return guarded_nearest_gather(pixel_addresses(image, image.data, u, v), covered,
                                          image.scale);
        }
    }
    if (all(advances_by<0>(trunc(v)) & advances_by<1>(trunc(u)))) {
        return opaque(scaled_texels(each_run<run_of_four>(RunStarts(image, u, v)), image.scale));
    }
    return nearest_gather(pixel_addresses(image, image.data, u, v), image.scale);
}

}  // namespace unorm8_rgbx::BUILD
