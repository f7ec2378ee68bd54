// What every row read shares: the line, its point groups, and ways to walk and fill them.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/arrangements.h"
#include "core/image.h"

namespace unorm8_rgbx::BUILD {

// The point groups from `first` up to, but not including, `end`.
struct Groups {
    std::size_t first, end;

    [[nodiscard]] std::size_t count() const { return end - first; }
};

template <class T>
T lesser(T a, T b) {
    return a < b ? a : b;
}

template <class T>
T greater(T a, T b) {
    return a > b ? a : b;
}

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

inline constexpr std::size_t groups_per_round = group_count<Native>;

// Stores `colours.operator()<V>(group)`, a register's worth of groups at a time and then the rest.
void produce(const auto& out, Groups groups, auto colours) {
    std::size_t group = groups.first;
    for (; groups.end - group >= groups_per_round; group += groups_per_round) {
        out.put(group, colours.template operator()<Native>(group));
    }
    if (group < groups.end) out.put(group, colours.template operator()<float4>(group));
}

// Work that is prepared in one pass and finished in another goes in blocks of this many groups:
// enough for the first pass to get ahead, and a few kilobytes of stack.
inline constexpr std::size_t groups_per_block = 32;

void for_each_block(Groups groups, auto work) {
    for (std::size_t first = groups.first; first < groups.end; first += groups_per_block) {
        work(Groups{first, lesser(first + groups_per_block, groups.end)});
    }
}

// The points of one block, all located before any is sampled, so that no load waits for its
// address. `locate` takes a vector of indices.
template <class Locate>
class LocatedBlock {
public:
    LocatedBlock(Groups block, auto& indices, Locate locate) : block_(block) {
        for (std::size_t i = 0; i < block.count() / groups_per_round; ++i) {
            rounds_[i] = locate(indices.template take<Native>());
        }
        if (block.count() % groups_per_round != 0) rest_ = locate(indices.template take<float4>());
    }

    void sample_into(const auto& out, auto sample) const {
        produce(out.from(block_.first), {0, block_.count()}, [&]<class V>(std::size_t group) {
            if constexpr (std::is_same_v<V, Native>) {
                return sample(rounds_[group / groups_per_round]);
            } else {
                return sample(rest_);
            }
        });
    }

private:
    Groups block_;
    std::invoke_result_t<Locate, Native> rounds_[groups_per_block / groups_per_round];
    std::invoke_result_t<Locate, float4> rest_;
};

void produce_in_blocks(const auto& out, Groups groups, auto& indices, auto locate, auto sample) {
    for_each_block(groups, [&](Groups block) {
        LocatedBlock(block, indices, locate).sample_into(out, sample);
    });
}

// Runs `loop(one_row)` with a compile-time argument, so that each case has a loop of its own.
void with_row_count(float wy, auto loop) {
    wy == 0.0F ? loop(std::true_type{}) : loop(std::false_type{});
}

void fill(const auto& out, Groups groups, float4 colour) {
    produce(out, groups, [&]<class V>(std::size_t) {
        return Colours<V>{{splat<V>(colour[0]), splat<V>(colour[1]), splat<V>(colour[2])},
                          splat<V>(colour[3])};
    });
}

void zero_groups(const auto& out, Groups groups) { fill(out, groups, float4{}); }

// v - floor(v) for every float: from 2^23 on they are whole, and an infinity yields NaN.
inline float4 fraction(float4 v) { return v - (abs(v) < 0x1p23F ? floor(v) : v); }

// Whole steps keep the origin's fraction only if it lies below this: the further the index, the
// more the coordinate is rounded.
inline float uniform_bound(std::int32_t index) {
    return 1.0F - __builtin_fabsf(float(index) * 0x1p-23F);
}

}  // namespace unorm8_rgbx::BUILD
