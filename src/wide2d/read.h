// The four- and eight-wide 2D reads. Eight points get what two four-wide reads would give them.
#pragma once

#include "core/arrangements.h"
#include "wide2d/bilinear.h"
#include "wide2d/nearest.h"

namespace unorm8_rgbx::BUILD {

// A read has two steps: it locates its points, which is arithmetic, and then samples them. They are
// apart so that the row reads can locate many points ahead.
template <Sampler S, class V>
auto locate(const Image& image, V x, V y) {
    if constexpr (S.filter == Filter::linear) {
        return locate_bilinear<S>(image, x, y);
    } else {
        return locate_nearest<S>(image, x, y);
    }
}

template <Sampler S, Runs R = Runs::taken>
auto sample_2d(const Image& image, const auto& points) {
    if constexpr (S.filter == Filter::linear) {
        return sample_bilinear<S.address, R>(image, points);
    } else {
        return sample_nearest<S.address>(image, points);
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
