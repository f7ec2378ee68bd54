#pragma once

#include <cstdint>

namespace unorm8_rgbx {

// Selects a slot in a block of 256: address mode in bits 0-2, coordinates in bit 3, filter in bits
// 4-5 and mip mode in bits 6-7. A slot whose sampler its block does not allow holds a trap.
using SamplerIndex = std::uint8_t;

enum class Coordinates { unnormalized, normalized };
enum class Filter { nearest, linear, anisotropic };
enum class MipMode { none, linear, anisotropic };

enum class AddressMode {
    clamp_none,
    clamp,  // to the border colour, (0, 0, 0, 0)
    clamp_edge,
    clamp_repeat,
    clamp_mirrored_repeat,
};

struct Sampler {
    Coordinates coordinates;
    Filter filter;
    AddressMode address;
    MipMode mip = MipMode::none;

    [[nodiscard]] constexpr SamplerIndex index() const {
        return SamplerIndex(int(address) | int(coordinates) << 3 | int(filter) << 4 |
                            int(mip) << 6);
    }

    static constexpr Sampler from_index(SamplerIndex index) {
        return {Coordinates(index >> 3 & 1), Filter(index >> 4 & 3), AddressMode(index & 7),
                MipMode(index >> 6)};
    }
};

}  // namespace unorm8_rgbx
