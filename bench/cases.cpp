/*
 * Builds the table of cases that drives the whole benchmark. A row pairs a family of routines with
 * a sampler and a step and, where the path taken depends on them, a fixed fraction or a shape. The
 * main program registers measurements for each row, make_workload turns step, fraction and shape
 * into lines, and the report walks the same table again, so the order here is the order printed.
 * No state is kept: each call builds the table anew.
 */
#include "bench/cases.h"

namespace unorm8_rgbx::bench {

// Names must be unique, because the report keeps one best rate for each registered name and would
// merge two cases that share one. A read with a new kind of sampler also needs a branch in
// scalar_reader, which throws for combinations it does not know.
std::vector<Case> all_cases() {
    using enum Family;
    using enum Shape;
    using enum AddressMode;
    constexpr Sampler nearest{Coordinates::unnormalized, Filter::nearest, clamp};
    constexpr Sampler edge{Coordinates::unnormalized, Filter::linear, clamp_edge};
    constexpr Sampler border{Coordinates::unnormalized, Filter::linear, clamp};
    constexpr Sampler repeat{Coordinates::normalized, Filter::linear, clamp_repeat};
    // Close to unit length, as 0.94 * 0.94 + 0.34 * 0.34 is about 0.999: neighbouring points lie
    // one pixel apart while both coordinates change.
    constexpr float4 oblique = {0.94F, 0.34F};
    constexpr float4 oblique_3d = {0.81F, 0.53F, 0.25F};
    // An empty {} leaves the fraction to chance, line by line. With 0.5F and whole-pixel steps,
    // every point falls on a pixel centre. The writes keep the default step of one pixel to the
    // right, which is also how the write kernels advance.
    return {
        {"pixel nearest", pixel, nearest, oblique},
        {"pixel bilinear", pixel, edge, oblique},
        {"pixel bilinear on centres", pixel, edge, float4{1, 0}, 0.5F},
        {"pixel trilinear", pixel_3d, edge, oblique_3d},

        {"four-wide nearest", four_wide, nearest, oblique},
        {"four-wide nearest run", four_wide, nearest, float4{1, 0}},
        {"four-wide bilinear", four_wide, edge, oblique},
        {"four-wide bilinear repeat", four_wide, repeat, oblique},
        {"four-wide unit-stride run", four_wide, edge, float4{1, 0}},
        {"four-wide stride-2 run", four_wide, edge, float4{2, 0}},
        {"four-wide across the border", four_wide, border, oblique, {}, across_edge},
        {"eight-wide nearest", eight_wide, nearest, oblique},
        {"eight-wide bilinear", eight_wide, edge, oblique},
        {"four-wide nearest 3D", four_wide_3d, nearest, oblique_3d},
        {"four-wide trilinear", four_wide_3d, edge, oblique_3d},

        {"row frame, repeat", row, repeat, oblique},
        {"row frame, nearest", row, nearest, oblique},
        {"unit-step row", row, nearest, float4{1, 0}},
        {"unit-step row, above the image", row, nearest, float4{1, 0}, {}, above},
        {"uniform row 1", row, edge, float4{1, 0}},
        {"uniform row 1, border", row, border, float4{1, 0}},
        {"uniform row 1, on centres", row, edge, float4{1, 0}, 0.5F},
        {"uniform row 1, 32 points", row, edge, float4{1, 0}, {}, short_lines},
        {"uniform row -1", row, edge, float4{-1, 0}},
        {"uniform row 2", row, edge, float4{2, 0}},
        {"uniform row 2, halving", row, edge, float4{2, 0}, 0.0F},
        {"uniform row 2, on centres", row, edge, float4{2, 0}, 0.5F},
        {"uniform row 3", row, edge, float4{3, 0}},
        {"uniform diagonal", row, edge, float4{1, -1}},
        {"uniform diagonal, vertical", row, border, float4{0, 1}},
        {"uniform diagonal, across the edge", row, edge, float4{1, 1}, {}, across_edge},
        {"uniform diagonal, across the border", row, border, float4{1, 1}, {}, across_edge},
        {"constant point", row, edge, float4{}},
        {"fractional row 0.23", row, edge, float4{0.23F, 0}},
        {"fractional row 0.67", row, edge, float4{0.67F, 0}},
        {"fractional row -0.9, border", row, border, float4{-0.9F, 0}},
        {"fractional row 1.37", row, edge, float4{1.37F, 0}},
        {"general path", row, edge, oblique},
        {"general path, border", row, border, oblique},
        {"general path, through centres", row, edge, float4{0.5F, 0.5F}, 0.5F},
        {"general path, beside centres", row, edge, float4{0.5F, 0.5F}, 0.7F},
        {"general path, across the edge", row, edge, oblique, {}, across_edge},
        {"general path, across the border", row, border, oblique, {}, across_edge},

        {"pixel write", pixel_write},
        {"four-wide write", four_wide_write},
        {"eight-wide write", eight_wide_write},
        {"row write", row_write},
    };
}

}  // namespace unorm8_rgbx::bench
