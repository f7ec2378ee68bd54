// Which samplers a block allows, and the routines that stop the program for the others.
#pragma once

#include "builds/build.h"
#include "unorm8_rgbx/sampler.h"

namespace unorm8_rgbx::BUILD {

using Trap = void();

// A trap has the same name in every build, so it is local to this translation unit.
#define TRAP(rule)                                            \
    static void rule() asm("__illegal_sampler_mode__" #rule); \
    static void rule() { __builtin_trap(); }

TRAP(linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0)
TRAP(anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0)
TRAP(unknown_mip_mode)
TRAP(anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0)
TRAP(unknown_filter_mode)
TRAP(unknown_address_mode)
TRAP(clamp_repeat_must_use_normalized_coords)
TRAP(clamp_mirrored_repeat_must_use_normalized_coords)
TRAP(integer_coords_may_not_use_clamp_repeat)
TRAP(integer_coords_may_not_use_clamp_mirrored_repeat)
TRAP(integer_coords_may_not_use_normalized_coords)
TRAP(integer_coords_must_use_nearest_filter_mode)
TRAP(read_imagei_and_read_imageu_must_use_nearest_filter_mode)
#undef TRAP

// Each function below yields the trap of the first rule that a sampler breaks, or null.
using SamplerRules = Trap*(Sampler);

constexpr Trap* any_read(Sampler s) {
    if (s.mip == MipMode::linear) return linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
    if (s.mip == MipMode::anisotropic) {
        return anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
    }
    if (s.mip != MipMode::none) return unknown_mip_mode;
    if (s.filter == Filter::anisotropic)
        return anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0;
    if (s.filter > Filter::anisotropic) return unknown_filter_mode;
    if (s.address > AddressMode::clamp_mirrored_repeat) return unknown_address_mode;
    return nullptr;
}

constexpr Trap* float_coordinates(Sampler s) {
    if (Trap* trap = any_read(s)) return trap;
    if (s.coordinates == Coordinates::normalized) return nullptr;
    if (s.address == AddressMode::clamp_repeat) return clamp_repeat_must_use_normalized_coords;
    if (s.address == AddressMode::clamp_mirrored_repeat) {
        return clamp_mirrored_repeat_must_use_normalized_coords;
    }
    return nullptr;
}

constexpr Trap* integer_coordinates(Sampler s) {
    if (Trap* trap = any_read(s)) return trap;
    if (s.address == AddressMode::clamp_repeat) return integer_coords_may_not_use_clamp_repeat;
    if (s.address == AddressMode::clamp_mirrored_repeat) {
        return integer_coords_may_not_use_clamp_mirrored_repeat;
    }
    if (s.coordinates == Coordinates::normalized)
        return integer_coords_may_not_use_normalized_coords;
    if (s.filter == Filter::linear) return integer_coords_must_use_nearest_filter_mode;
    return nullptr;
}

constexpr Trap* integer_results(Sampler s) {
    if (Trap* trap = any_read(s)) return trap;
    if (s.filter == Filter::linear) return read_imagei_and_read_imageu_must_use_nearest_filter_mode;
    return float_coordinates(s);
}

// Two blocks object to an unnormalized mirrored repeat before they look at the filter.
constexpr Trap* integer_results_mirror_first(Sampler s) {
    if (s.address == AddressMode::clamp_mirrored_repeat) {
        if (Trap* trap = float_coordinates(s)) return trap;
    }
    return integer_results(s);
}

}  // namespace unorm8_rgbx::BUILD
