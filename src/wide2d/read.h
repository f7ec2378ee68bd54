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

template <Sampler S, TexelRuns R>
auto sample_2d(const Image& image, const auto& points, auto deliver) {
    if constexpr (S.filter == Filter::linear) {
        return Bilinear<S.address, R>::sample(image, points, deliver);
    } else {
        return deliver(sample_nearest<S.address>(image, points));
    }
}

template <Sampler S, class V>
auto read_2d(Descriptor descriptor, V x, V y, auto deliver) {
    const Image image(descriptor);
    return sample_2d<S, TexelRuns::taken>(image, locate<S>(image, x, y), deliver);
}

template <Sampler S, Arrangement A, class V>
auto read_wide_2d(Descriptor image, V x, V y) {
    return read_2d<S>(image, x, y, arranged<A>);
}

}  // namespace unorm8_rgbx::BUILD
