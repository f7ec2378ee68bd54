#pragma once

#include "builds/lanes.h"

namespace unorm8_rgbx::BUILD {

// A single-pixel read keeps one axis in each lane: x, y, and z or the array layer.
enum class ImageKind { image_1d, array_1d, image_2d, array_2d, image_3d };

template <ImageKind K>
inline constexpr bool is_array = K == ImageKind::array_1d || K == ImageKind::array_2d;

// The axes that the sampler applies to.
template <ImageKind K>
inline constexpr int axis_count = K == ImageKind::image_3d                               ? 3
                                  : K == ImageKind::image_2d || K == ImageKind::array_2d ? 2
                                                                                         : 1;

template <ImageKind K>
bool on_all_axes(int4 mask) {
    constexpr unsigned axes = (1U << axis_count<K>)-1;
    return (bits(mask) & axes) == axes;
}

}  // namespace unorm8_rgbx::BUILD
