// What every row read shares: the line, its point groups and their indices.
#pragma once

#include <cstddef>

#include "core/image.h"

namespace unorm8_rgbx::BUILD {

// The point groups from `first` up to, but not including, `end`.
struct Groups {
    std::size_t first, end;

    [[nodiscard]] std::size_t count() const { return end - first; }
};

// The arguments of a row read. Point k has the index start + k and lies at origin + step * index.
struct Run {
    float4 origin, step;
    Descriptor image;
    std::int32_t start;
    std::size_t count;

    [[nodiscard]] std::size_t group_count() const { return (count + 3) / 4; }
    [[nodiscard]] Groups groups() const { return {0, group_count()}; }

    // Indices wrap at 32 bits.
    [[nodiscard]] std::int32_t index(std::size_t point) const {
        return std::int32_t(std::uint32_t(start) + std::uint32_t(point));
    }

    [[nodiscard]] float4 indices(std::size_t group) const {
        const auto lanes = uint4(image->read_constants[ReadConstantTable::lane_index]);
        return to_float(int4(lanes + std::uint32_t(index(4 * group))));
    }

    // (x, y) of one point.
    [[nodiscard]] float4 point(std::size_t k) const { return step * float(index(k)) + origin; }

    template <class V>
    [[nodiscard]] V x(V indices) const {
        return indices * step[0] + origin[0];
    }

    template <class V>
    [[nodiscard]] V y(V indices) const {
        return indices * step[1] + origin[1];
    }

    // For the linear filter, the same measured from the centre of texel 0.
    [[nodiscard]] auto u(auto indices) const { return x(indices) - 0.5F; }
    [[nodiscard]] auto v(auto indices) const { return y(indices) - 0.5F; }
    [[nodiscard]] float4 origin_position() const { return origin - 0.5F; }
};

// The indices of successive groups, carried as floats. Beyond 2^24 every addition rounds, and the
// points depend on that, so even eight lanes advance one group at a time.
class IndexVector {
public:
    explicit IndexVector(const Run& run, std::size_t group = 0)
        : group_step_(run.image->read_constants[ReadConstantTable::group_step][0]),
          next_(join(run.indices(group), run.indices(group) + group_step_)) {}

    [[nodiscard]] float4 peek() const { return low(next_); }

    template <class V>
    V take() {
        const float8 current = next_;
        next_ = next_ + group_step_;
        if constexpr (group_count<V> == 1) {
            return low(current);
        } else {
            next_ = next_ + group_step_;
            return current;
        }
    }

private:
    float group_step_;
    float8 next_;
};

// The same, converted afresh for every group.
class FreshIndices {
public:
    FreshIndices(const Run& run, std::size_t group) : run_(run), group_(group) {}

    template <class V>
    V take() {
        group_ += group_count<V>;
        return by_group<V>(
            [&](int g) { return run_.indices(group_ - std::size_t(group_count<V> - g)); });
    }

private:
    const Run& run_;
    std::size_t group_;
};

}  // namespace unorm8_rgbx::BUILD
