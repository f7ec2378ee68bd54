// The four- and eight-wide 2D reads. Eight points get what two four-wide reads would give them.
#pragma once

#include "core/arrangements.h"
#include "wide2d/bilinear.h"
#include "wide2d/nearest.h"

namespace unorm8_rgbx::BUILD {

template <Sampler S, Runs R = Runs::taken, class V>
Colours<V> sample_2d(const Image& image, const Located<V>& points) {
    if constexpr (S.filter == Filter::linear) {
        return sample_bilinear<S.address, R>(image, points);
    } else {
        return sample_nearest(image, points);
    }
}

template <Sampler S, class V>
Colours<V> read_2d(Descriptor descriptor, V x, V y) {
    const Image image(descriptor);
    return sample_2d<S>(image, locate<S>(image, x, y));
}

template <Sampler S, Arrangement A, class V>
auto read_wide_2d(Descriptor image, V x, V y) {
    return arrange<A>(read_2d<S>(image, x, y));
}

}  // namespace unorm8_rgbx::BUILD
