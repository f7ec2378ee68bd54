// Descriptors for pixels that the caller owns. An extent outside 1 to max_extent throws
// std::invalid_argument.
#pragma once

#include <cstdint>

#include "unorm8_rgbx/descriptor.h"

namespace unorm8_rgbx::host {

// A 3D image, or a 2D array of `depth` layers.
ImageDescriptor describe_3d(std::uint8_t* data, int width, int height, int depth,
                            std::int64_t row_pitch, std::int64_t slice_pitch);

ImageDescriptor describe_2d(std::uint8_t* data, int width, int height, std::int64_t row_pitch);

// 1D images and arrays are one row high. Their coordinates carry this in lane 1, normalized or not.
inline constexpr float only_row = 0.5F;

ImageDescriptor describe_1d(std::uint8_t* data, int width);

ImageDescriptor describe_1d_array(std::uint8_t* data, int width, int layers,
                                  std::int64_t layer_pitch);

}  // namespace unorm8_rgbx::host
