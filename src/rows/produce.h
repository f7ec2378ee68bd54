// Loops that store a run's point groups.
#pragma once

#include <type_traits>

#include "core/arrangements.h"
#include "rows/run.h"

namespace unorm8_rgbx::BUILD {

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
void with_one_row_or_two(float wy, auto loop) {
    wy == 0.0F ? loop(std::true_type{}) : loop(std::false_type{});
}

void fill(const auto& out, Groups groups, float4 colour) {
    produce(out, groups, [&]<class V>(std::size_t) {
        return Colours<V>{{splat<V>(colour[0]), splat<V>(colour[1]), splat<V>(colour[2])},
                          splat<V>(colour[3])};
    });
}

void zero_groups(const auto& out, Groups groups) { fill(out, groups, float4{}); }

}  // namespace unorm8_rgbx::BUILD
