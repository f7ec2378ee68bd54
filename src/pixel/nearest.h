// Single-pixel reads of one texel, for every type of colour and of coordinate.
#pragma once

#include <type_traits>

#include "core/coordinates.h"
#include "pixel/kinds.h"

namespace unorm8_rgbx::BUILD {

// (R, G, B, 255), scaled if the colour is float4.
template <class Colour>
Colour single_texel(Descriptor image, Address at) {
    // Fills the top byte, so that alpha is 255 whatever the load left there.
    const int4 bytes = widen(load_pixel(at) | 0xFF000000);
    if constexpr (std::is_same_v<Colour, float4>) {
        return to_float(bytes) * channel_scale(image);
    } else {
        return Colour(bytes);
    }
}

template <Sampler S, ImageKind K, class Colour>
Colour read_nearest(Descriptor image, float4 coordinate) {
    const float4 position = nearest_position<S>(coordinate, image->size);
    // Tested on the float, before truncation: -0.5 would truncate to 0 and pass for texel 0. A NaN
    // on a sampled axis fails the test too.
    if (S.address == AddressMode::clamp &&
        !on_all_axes<K>(nearest_in_image(position, image->size))) {
        return Colour{};
    }
    const int4 index = truncate_to_int(position);
    // The layer comes from the raw coordinate, since `position` has been through the sampler's
    // rules.
    const std::int32_t z = is_array<K>                ? array_layer(image, coordinate)
                           : K == ImageKind::image_3d ? index[2]
                                                      : 0;
    return single_texel<Colour>(image, pixel_address(image, index[0], index[1], z));
}

template <Sampler S, ImageKind K, class Colour>
Colour read_nearest(Descriptor image, int4 coordinate) {
    if (S.address == AddressMode::clamp &&
        !on_all_axes<K>(all_texels_in_image(coordinate, image->max_index))) {
        return Colour{};
    }
    const int4 clamped = max(min(coordinate, image->max_index), int4{});
    // Only clamp_edge moves the index: with a max_index of 9, 12 becomes 9 and -3 becomes 0. Modes
    // other than the two clamps rely on the caller to stay in range.
    const int4 index = S.address == AddressMode::clamp_edge ? clamped : coordinate;
    // A layer is clamped in every mode, so it never causes the border colour.
    const std::int32_t z = is_array<K> ? clamped[2] : K == ImageKind::image_3d ? index[2] : 0;
    return single_texel<Colour>(image, pixel_address(image, index[0], index[1], z));
}

}  // namespace unorm8_rgbx::BUILD
