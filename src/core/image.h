// Where pixels lie.
#pragma once

#include "builds/bytes.h"
#include "unorm8_rgbx/constants.h"
#include "unorm8_rgbx/descriptor.h"

namespace unorm8_rgbx::BUILD {

using Descriptor = const ImageDescriptor*;

inline constexpr Address pixel_pitch = bytes_per_pixel;

// The one address rule: a sign-extended index times the whole pitch, in the width of a pointer.
inline Address offset(std::int64_t index, Address pitch) { return Address(index) * pitch; }

// Bytes from one texel to the next along x (0), y (1) or z (2).
inline Address pitch(Descriptor image, int axis) {
    return axis == 0 ? pixel_pitch : Address(axis == 1 ? image->row_pitch : image->slice_pitch);
}

inline Address pixel_address(Descriptor image, std::int64_t x, std::int64_t y, std::int64_t z = 0) {
    return reinterpret_cast<Address>(image->data) + offset(x, pitch(image, 0)) +
           offset(y, pitch(image, 1)) + offset(z, pitch(image, 2));
}

// What a byte is multiplied by, in every lane.
using Scale = float8;

inline const float4& channel_scale(Descriptor image) {
    return image->read_constants[ReadConstantTable::channel_scale];
}

// One axis in all lanes or, for a single pixel, one axis in each lane.
template <class V>
struct Extent {
    V size;
    V last;  // max_index
};

// What the wide and row reads need of a descriptor. As far as the compiler can tell, any store
// might change the descriptor; it keeps this copy in registers.
struct Image {
    Descriptor descriptor;
    Address data;
    Address row_pitch;
    Scale scale;
    float4 size;
    float4 last;

    explicit Image(Descriptor image)
        : descriptor(image),
          data(pixel_address(image, 0, 0)),
          row_pitch(pitch(image, 1)),
          scale(load_twice(&channel_scale(image))),
          size(image->size),
          last(to_float(image->max_index)) {}

    template <class V>
    [[nodiscard]] Extent<V> extent(int axis) const {
        return {splat<V>(size[axis]), splat<V>(last[axis])};
    }

    [[nodiscard]] Address address(std::int64_t x, std::int64_t y) const {
        return data + offset(x, pixel_pitch) + offset(y, row_pitch);
    }
};

// One address for each lane of V.
template <class V>
struct Addresses {
    Address lane[lane_count<V>];

    static Addresses from(auto address_of) {
        Addresses result;
#pragma GCC unroll 8
        for (int k = 0; k < lane_count<V>; ++k) result.lane[k] = address_of(k);
        return result;
    }

    Addresses operator+(const Addresses& other) const {
        return from([&](int k) { return lane[k] + other.lane[k]; });
    }

    Addresses operator+(Address distance) const {
        return from([&](int k) { return lane[k] + distance; });
    }
};

template <class I>
auto offsets(const I& indices, Address pitch) {
    return Addresses<Floats<I>>::from([&](int k) { return offset(lane(indices, k), pitch); });
}

}  // namespace unorm8_rgbx::BUILD
