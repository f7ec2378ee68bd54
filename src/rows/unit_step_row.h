// Nearest filtering with clamp to border, for a run whose step is (1, 0): zero groups, at most one
// straddling group, a stretch of consecutive pixels, at most one straddling group, zero groups.
#pragma once

#include <type_traits>

#include "platform/fills.h"
#include "rows/frame.h"
#include "rows/placement.h"

namespace unorm8_rgbx::BUILD {

// Each test is one that NaN passes. Unlike that of the bilinear rows, the bound leaves out `start`;
// it decides which pixels a rounded x gets, so it must stay as it is.
inline bool is_unit_step_row(const Run& run) {
    const auto differs = [](float step, float unit) { return step < unit || step > unit; };
    return !differs(run.step[0], 1.0F) && !differs(run.step[1], 0.0F) &&
           !(fraction(run.origin)[0] >= uniform_bound(std::int32_t(run.count - 1)));
}

// A whole row above or below the image.
inline void clear(Output<Arrangement::plain> out, std::size_t groups) {
    zero_groups(out, {0, groups});
}

inline void clear(Output<Arrangement::transposed> out, std::size_t groups) {
    const std::size_t length = groups * sizeof(float4);
    const float transparent = 0.0F;
    __bzero(out.r, length);
    __bzero(out.g, length);
    __bzero(out.b, length);
    memset_pattern4(out.a, &transparent, length);
}

// The two ways to follow x from group to group. They round differently, so near an edge they can
// disagree on which groups lie inside.

// Computes x from the indices, and tests it against the width.
class IndexedWalk {
public:
    explicit IndexedWalk(const Run& run) : run_(run) {}

    [[nodiscard]] std::size_t group() const { return group_; }
    [[nodiscard]] float4 x() const { return x_of(group_); }
    void advance(std::size_t groups) { group_ += groups; }

    // How many groups from here on lie inside, of at most `limit`.
    [[nodiscard]] std::size_t count_inside(std::size_t limit, float width) const {
        while (limit > 0 && !all(x_of(group_ + limit - 1) < width)) --limit;
        return limit;
    }

private:
    [[nodiscard]] float4 x_of(std::size_t group) const { return run_.x(run_.indices(group)); }

    const Run& run_;
    std::size_t group_ = 0;
};

// Adds to x itself, and counts the inside groups in advance. It never looks at the step.
class AddingWalk {
public:
    explicit AddingWalk(const Run& run) : x_(run.indices(0) + run.origin[0]) {}

    [[nodiscard]] std::size_t group() const { return group_; }
    [[nodiscard]] float4 x() const { return x_; }

    void advance(std::size_t groups) {
        group_ += groups;
        x_ += float(groups) * 4.0F;
    }

    [[nodiscard]] std::size_t count_inside(std::size_t limit, float width) const {
        const std::int32_t fitting = truncate_to_int((width + 0.5F - x_) * 0.25F)[0];
        return lesser(limit, std::size_t(greater(fitting, 0)));
    }

private:
    float4 x_;
    std::size_t group_ = 0;
};

// Stores the inside groups that follow as consecutive pixels, and returns how many there are.
// The columns bound the count as well, since a rounded x may lag behind them.
std::size_t consecutive_groups(const Run& run, auto out, const auto& walk) {
    const std::size_t first = walk.group();
    const Image image(run.image);
    const float width = image.size[0];
    if (!all(nearest_in_image(walk.x(), splat<float4>(width)))) return 0;
    const auto column = std::int32_t(walk.x()[0]);
    const auto room = std::size_t(std::int32_t(width) - column) / 4;
    const std::size_t count = walk.count_inside(lesser(run.group_count() - first, room), width);
    const Address pixels = image.address(column, std::int32_t(run.origin[1]));
    produce(out, {first, first + count}, [&]<class V>(std::size_t group) {
        const Address at = pixels + (group - first) * 4 * pixel_pitch;
        return opaque(scaled_texels(consecutive_texels<V>(at), image.scale));
    });
    return count;
}

template <Sampler S>
OUT_OF_LINE Colours<float4> straddling_group(Descriptor image, float4 x, float4 y) {
    return read_2d<S>(image, x, y, as_colours);
}

template <Sampler S, Arrangement A>
void unit_step_row(const Run& run, Output<A> out) {
    constexpr bool in_texels = S.coordinates == Coordinates::unnormalized;
    const std::size_t end = run.group_count();
    // Even a normalized y is compared with the height; the four-wide read rejects the rest.
    if (!nearest_in_image(run.origin, run.image->size)[1]) return clear(out, end);

    constexpr bool adds = in_texels && A == Arrangement::transposed;
    std::conditional_t<adds, AddingWalk, IndexedWalk> walk(run);
    const auto straddle = [&] {
        out.put(walk.group(), straddling_group<S>(run.image, walk.x(), broadcast<1>(run.origin)));
        walk.advance(1);
    };

    while (walk.group() < end && !any(walk.x() >= 0.0F)) walk.advance(1);
    zero_groups(out, {0, walk.group()});
    if (walk.group() < end && !all(walk.x() >= 0.0F)) straddle();
    // A normalized step is a whole image wide, so no group lies inside.
    if constexpr (in_texels) walk.advance(consecutive_groups(run, out, walk));
    const float4 width = broadcast<0>(run.image->size);
    if (walk.group() < end && any(nearest_in_image(texel_units<S>(walk.x(), width), width)))
        straddle();
    zero_groups(out, {walk.group(), end});
}

}  // namespace unorm8_rgbx::BUILD
