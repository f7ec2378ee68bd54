// What is measured: every family of routines, and every kind of row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "unorm8_rgbx/sampler.h"
#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx::bench {

enum class Family {
    pixel,
    pixel_3d,
    four_wide,
    eight_wide,
    four_wide_3d,
    row,
    pixel_write,
    four_wide_write,
    eight_wide_write,
    row_write,
};

enum class Shape {
    inside,
    short_lines,  // of 32 points
    across_edge,  // half of each line lies outside the image
    above,        // every line lies above the image
};

struct Case {
    std::string name;
    Family family;
    Sampler sampler{};
    float4 step = {1};  // in pixels
    // Of every line's origin, where the path depends on it. Otherwise each line has its own.
    std::optional<float> fraction{};
    Shape shape = Shape::inside;

    [[nodiscard]] bool is_3d() const {
        return family == Family::pixel_3d || family == Family::four_wide_3d;
    }

    // Single pixels are only in the transposed table.
    [[nodiscard]] bool has(Arrangement arrangement) const {
        return arrangement == Arrangement::transposed ||
               (family != Family::pixel && family != Family::pixel_3d &&
                family != Family::pixel_write);
    }
};

std::vector<Case> all_cases();

}  // namespace unorm8_rgbx::bench
