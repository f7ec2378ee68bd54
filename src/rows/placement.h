// Uniform-weight runs: along such an axis the texel index advances by a whole step, and every point
// has the origin's weight.
#pragma once

#include "rows/run.h"

namespace unorm8_rgbx::BUILD {

// v - floor(v) for every float: from 2^23 on they are whole, and an infinity yields NaN.
inline float4 fraction(float4 v) { return v - (abs(v) < 0x1p23F ? floor(v) : v); }

// Whole steps keep the origin's fraction only if it lies below this: the further the index, the
// more the coordinate is rounded.
inline float uniform_bound(std::int32_t index) {
    return 1.0F - __builtin_fabsf(float(index) * 0x1p-23F);
}

// Indices are exact: a step times a start needs 63 bits.
struct UniformAxis {
    std::int64_t first;  // the first texel of the run's first point
    std::int64_t step;
    float weight;

    // How far the second texel lies beyond the first.
    [[nodiscard]] int reach() const { return weight != 0.0F ? 1 : 0; }

    // The first texel of a group's first point.
    [[nodiscard]] std::int64_t at(std::size_t group) const {
        return first + 4 * step * std::int64_t(group);
    }
};

// Which of a run's two rows lie in the image. With a weight of 0 they are one row.
struct RowsInside {
    bool top, bottom;

    RowsInside(const UniformAxis& y, std::int32_t max_index)
        : top(y.first >= 0 && y.first <= max_index),
          bottom(y.first + y.reach() >= 0 && y.first + y.reach() <= max_index) {}

    [[nodiscard]] bool both() const { return top && bottom; }
};

struct RowPair {
    Address top, bottom;  // pixel 0 of each; one row twice if the weight is 0
    float weight;
};

// The lanes of the axes that are uniform. An origin whose index does not fit 32 bits never is.
inline int4 uniform_axes(const Run& run) {
    const float4 position = run.origin_position();
    const int4 integral_step = to_float(round_to_int(run.step)) == run.step;
    return integral_step & (abs(position) < 0x1p31F) &
           (fraction(position) < uniform_bound(run.index(run.count - 1)));
}

inline UniformAxis uniform_axis(const Run& run, int axis) {
    const float4 position = run.origin_position();
    const std::int64_t step = round_to_int(run.step)[axis];
    return {truncate_to_int(floor(position))[axis] + step * run.start, step,
            fraction(position)[axis]};
}

// Where a run's groups lie along one axis, whichever way it goes. Each field is the number of
// groups before a stage ends.
struct Placement {
    std::size_t before;    // wholly beside the image
    std::size_t entering;  // with a texel on the side that the run comes from
    std::size_t within;    // with no texel on the far side
    std::size_t leaving;   // with a texel that is not on the far side
};

inline Placement place(const UniformAxis& axis, std::int32_t max_index, std::size_t groups) {
    // Counted from the edge that the run meets first, a group spans texels `near` to `far`.
    const bool forward = axis.step >= 0;
    const std::int64_t stride = forward ? axis.step : -axis.step;
    const std::int64_t near = forward ? axis.first : max_index - (axis.first + axis.reach());
    const std::int64_t far = near + 3 * stride + axis.reach();
    const auto groups_below = [&](std::int64_t texel, std::int64_t bound) -> std::size_t {
        if (texel >= bound) return 0;
        if (stride == 0) return groups;
        const auto whole = std::uint64_t(bound - texel - 1) / std::uint64_t(4 * stride);
        return std::size_t(lesser<std::uint64_t>(whole + 1, groups));
    };
    const std::int64_t count = std::int64_t(max_index) + 1;
    return {groups_below(far, 0), groups_below(near, 0), groups_below(far, count),
            groups_below(near, count)};
}

}  // namespace unorm8_rgbx::BUILD
