// The four- and eight-wide 2D reads. Eight points get what two four-wide reads would give them.
#pragma once

#include "core/arrangements.h"
#include "wide2d/bilinear.h"
#include "wide2d/nearest.h"

namespace unorm8_rgbx::BUILD {

template <Sampler S, class V>
Colours<V> sample_2d(const Image& image, V x, V y) {
    if constexpr (S.filter == Filter::linear) {
        return sample_bilinear<S, Runs::taken>(image, x, y);
    } else {
        return sample_nearest<S>(image, x, y);
    }
}

template <Sampler S, Arrangement A, class V>
auto read_wide_2d(Descriptor image, V x, V y) {
    return arrange<A>(sample_2d<S>(Image(image), x, y));
}

}  // namespace unorm8_rgbx::BUILD
