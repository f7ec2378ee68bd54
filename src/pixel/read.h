/*
 * Picks the linear or nearest float read at compile time, so each instantiation holds only the
 * path its sampler needs.
 */
#pragma once

#include "pixel/linear.h"
#include "pixel/nearest.h"

namespace unorm8_rgbx::BUILD {

template <Sampler S, ImageKind K>
float4 read_pixel(Descriptor image, float4 coordinate) {
    if constexpr (S.filter == Filter::linear) {
        return read_linear<S, K>(image, coordinate);
    } else {
        return read_nearest<S, K, float4>(image, coordinate);
    }
}

}  // namespace unorm8_rgbx::BUILD
