/*
 * Fills in image descriptors for pixels in memory. The 1D and 2D forms all end in describe_3d, so
 * its check of the extents covers them too. Only the pointer to the pixels is stored, so they must
 * outlive the descriptor.
 */
#include "host/descriptors.h"

#include <stdexcept>
#include <string>

#include "host/constants.h"

namespace unorm8_rgbx::host {

ImageDescriptor describe_3d(std::uint8_t* data, int width, int height, int depth,
                            std::int64_t row_pitch, std::int64_t slice_pitch) {
    for (const int extent : {width, height, depth}) {
        if (extent < 1 || extent > max_extent) {
            throw std::invalid_argument("an image cannot have an extent of " +
                                        std::to_string(extent));
        }
    }
    // A 640 x 480 image gets max_index (639, 479, 0, 0) and size (640, 480, 1, 1).
    return {.max_index = int4{width - 1, height - 1, depth - 1, 0},
            .size = float4{float(width), float(height), float(depth), 1.0F},
            .row_pitch = row_pitch,
            .slice_pitch = slice_pitch,
            .data = data,
            .read_constants = read_constants(),
            .write_constants = write_constants()};
}

ImageDescriptor describe_2d(std::uint8_t* data, int width, int height, std::int64_t row_pitch) {
    return describe_3d(data, width, height, 1, row_pitch, 0);
}

ImageDescriptor describe_1d(std::uint8_t* data, int width) {
    return describe_1d_array(data, width, 1, 0);
}

// With a row pitch of 0, whatever row a routine computes is the only row.
ImageDescriptor describe_1d_array(std::uint8_t* data, int width, int layers,
                                  std::int64_t layer_pitch) {
    // Layers take the place of depth, so the layer is bounded by lane 2 of max_index, and layer 3
    // starts at data + 3 * layer_pitch.
    return describe_3d(data, width, 1, layers, 0, layer_pitch);
}

}  // namespace unorm8_rgbx::host
