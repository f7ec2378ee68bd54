/*
 * Makes the image and the lines for one case. line_length finds how long the lines can be, then
 * patches of parallel lines are placed at random until they hold enough points, and last the
 * offsets from the lines' common step are tabulated. The generator starts from its default seed at
 * each call, so a case and size get the same lines in every run.
 */
#include "bench/workload.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "host/descriptors.h"

namespace unorm8_rgbx::bench {
namespace {

constexpr int lines_per_patch = 16;

ImageDescriptor image_of(Size size, bool is_3d) {
    // Filled once and shared by all images, of either size, so write cases change what later reads
    // see. A larger extent below needs a larger buffer: at three bytes a pixel, 500 * 300 * 230
    // pixels take 103.5 million of its 104.9 million bytes.
    static std::vector<std::uint8_t> pixels = [] {
        std::vector<std::uint8_t> bytes(std::size_t{100} << 20);
        std::generate(bytes.begin(), bytes.end(), std::minstd_rand());
        return bytes;
    }();
    const int4 cached = is_3d ? int4{100, 60, 32} : int4{700, 300, 1};
    const int4 uncached = is_3d ? int4{500, 300, 230} : int4{7000, 4900, 1};
    const int4 extent = size == Size::cached ? cached : uncached;
    const std::int64_t row_pitch = std::int64_t{extent[0]} * bytes_per_pixel;
    return host::describe_3d(pixels.data(), extent[0], extent[1], extent[2], row_pitch,
                             row_pitch * extent[1]);
}

// The most points that fit, with room for a patch and a margin.
std::size_t line_length(const Case& measured, float4 room) {
    auto length = float(measured.shape == Shape::short_lines ? 32 : longest_line);
    for (int axis = 0; axis < 3; ++axis) {
        const float step = std::abs(measured.step[axis]);
        // A step of 2 across 700 pixels leaves room for 696 / 2 = 348 points, which the rounding
        // below turns into 344.
        if (step > 0) length = std::min(length, room[axis] / step);
    }
    return std::size_t(length) / 8 * 8;
}

}  // namespace

// Patches of neighbouring lines, as a kernel's rows are, scattered over the image.
Workload make_workload(const Case& measured, Size size) {
    Workload workload{image_of(size, measured.is_3d()), {}, {}};
    const float4 step = measured.step;
    // Patches extend across the main direction of the step: downwards for flat or diagonal lines,
    // to the right for steep ones.
    const float4 sideways = std::abs(step[0]) >= std::abs(step[1]) ? float4{0, 1} : float4{1, 0};
    const float4 room = workload.image.size - lines_per_patch * sideways - 4;
    const std::size_t length = line_length(measured, room);
    const float4 span = step * float(length);
    const float4 unit = measured.sampler.coordinates == Coordinates::normalized
                            ? workload.image.size
                            : float4{} + 1;

    std::minstd_rand random;
    const auto below = [&](float limit) {
        // The limit can be negative, as on the third axis of a flat image, where the room is 1 - 4
        // = -3. The range then shrinks to 0.
        return std::uniform_real_distribution<float>(0, std::max(limit, 0.0F))(random);
    };
    const std::size_t points = size == Size::cached ? 1 << 18 : 1 << 25;
    while (workload.lines.size() * length < points) {
        float4 corner{};
        for (int axis = 0; axis < 3; ++axis) {
            // A line with a negative step starts further in by its whole span, so that its end
            // stays inside too.
            corner[axis] =
                1 + below(room[axis] - std::abs(span[axis])) - std::min(span[axis], 0.0F);
        }
        if (measured.shape == Shape::across_edge) corner[0] = workload.image.size[0] - span[0] / 2;
        // The patch covers rows -17 to -2. Even with the largest fraction, the lowest line stays
        // above -1.
        if (measured.shape == Shape::above) corner[1] = -float(lines_per_patch + 1);
        for (int i = 0; i < lines_per_patch; ++i) {
            float4 origin = corner + float(i) * sideways;
            for (int axis = 0; axis < 3; ++axis) {
                // The fraction is replaced on each axis, so lines of a patch differ in it unless
                // the case fixes one.
                origin[axis] = std::floor(origin[axis]) + measured.fraction.value_or(below(0.99F));
            }
            workload.lines.push_back({origin / unit, step / unit, 0, length});
        }
    }
    // Uses the step after its division by `unit`, so the offsets match the origins. Point 13 goes
    // to element 1 of group 3.
    for (std::size_t k = 0; k < longest_line; ++k) {
        const float4 offset = workload.lines.front().step * float(k);
        workload.offsets.of_point[k] = offset;
        for (int axis = 0; axis < 3; ++axis)
            workload.offsets.of_group[axis][k / 4][k % 4] = offset[axis];
    }
    return workload;
}

}  // namespace unorm8_rgbx::bench
