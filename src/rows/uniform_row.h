// A horizontal run with whole steps: groups beside the image, at most one straddling group, the
// inside groups, at most one straddling group, groups beside the image.
#pragma once

#include "rows/beside.h"
#include "rows/inside_loops.h"

namespace unorm8_rgbx::BUILD {

// Which of a run's two rows lie in the image. With a weight of 0 they are one row.
struct RowsInside {
    bool top, bottom;

    RowsInside(const UniformAxis& y, std::int32_t max_index)
        : top(y.first >= 0 && y.first <= max_index),
          bottom(y.first + y.reach() >= 0 && y.first + y.reach() <= max_index) {}

    [[nodiscard]] bool both() const { return top && bottom; }
};

// What happens to the last groups of a sliding texel window. The choice decides whether they get
// the origin's weight or those of their own coordinates, and callers may rely on the last bits.
enum class WindowEnd {
    as_placed,
    takes_edge_column,  // also the next group, whose last texel lies just beside the image
    gives_up_last,      // the last inside group goes to the four-wide read
};

template <AddressMode Mode, Arrangement A>
WindowEnd window_end(const Run& run, const UniformAxis& x, RowsInside rows, Groups inside) {
    if ((x.step != 1 && x.step != -1) || x.reach() == 0 || inside.count() == 0) {
        return WindowEnd::as_placed;
    }
    const bool odd = inside.count() % 2 != 0;
    const std::int64_t next_column = x.at(inside.end);
    if constexpr (A == Arrangement::plain) {
        const bool ends_on_column_0 = x.step == -1 && next_column == -1;
        return Mode == AddressMode::clamp_edge && ends_on_column_0 && odd ? WindowEnd::gives_up_last
                                                                          : WindowEnd::as_placed;
    } else {
        const bool reached =
            x.step == 1 ? next_column + 3 == run.image->max_index[0] : next_column == 2 && !odd;
        const bool allowed = Mode == AddressMode::clamp_edge || rows.bottom;
        return reached && allowed && inside.end < run.group_count() ? WindowEnd::takes_edge_column
                                                                    : WindowEnd::as_placed;
    }
}

// The second row pass: blends groups that hold one row's values with the border colour of the row
// above or below the image.
template <Arrangement A>
void blend_in_border_row(Output<A> out, Groups groups, RowsInside rows, float weight) {
    const auto fade = [&](float* vector) {
        const auto value = load<float4>(vector);
        store(vector, blend(rows.top ? value : float4{}, rows.bottom ? value : float4{},
                            splat<float4>(weight)));
    };
    for (std::size_t group = groups.first; group < groups.end; ++group) {
        const auto [v0, v1, v2, v3] = out.from(group).vectors();
        fade(v0), fade(v1), fade(v2), fade(v3);
    }
}

template <AddressMode Mode, Arrangement A>
void inside_groups(const Run& run, Output<A> out, const UniformAxis& x, const UniformAxis& y,
                   RowsInside rows, Groups groups) {
    if (groups.count() == 0) return;
    const Image image(run.image);
    // With a row outside, the nearest row of the image is read alone.
    const auto row =
        greater<std::int64_t>(lesser<std::int64_t>(y.first, run.image->max_index[1]), 0);
    horizontal_stretch(
        {image.address(x.at(groups.first), row), offset(x.step, pixel_pitch), image.row_pitch,
         groups.count(), x.weight, rows.both() ? y.weight : 0.0F, image.scale},
        x.step, out.from(groups.first));
    if (Mode == AddressMode::clamp && !rows.both()) {
        blend_in_border_row(out, groups, rows, y.weight);
    }
}

template <AddressMode Mode, Arrangement A>
void uniform_row(const Run& run, Output<A> out, const UniformAxis& x, const UniformAxis& y) {
    const RowsInside rows(y, run.image->max_index[1]);
    if (Mode == AddressMode::clamp && !rows.top && !rows.bottom) {
        return zero_groups(out, run.groups());
    }
    const Placement placed = place(x, run.image->max_index[0], run.group_count());
    Groups inside{placed.entering, greater(placed.entering, placed.within)};
    Groups leaving{inside.end, greater(inside.end, placed.leaving)};
    switch (window_end<Mode, A>(run, x, rows, inside)) {
        case WindowEnd::as_placed: break;
        case WindowEnd::takes_edge_column:
            out.put(inside.end, edge_column_group<Mode>(run.image, x, y, inside.end));
            ++leaving.first;
            break;
        case WindowEnd::gives_up_last:
            leaving = {inside.end - 1, inside.end};
            --inside.end;
            break;
    }
    fill_beside<Mode>(run, out, {0, placed.before});
    straddling_groups<Mode>(run, out, {placed.before, placed.entering});
    inside_groups<Mode>(run, out, x, y, rows, inside);
    straddling_groups<Mode>(run, out, leaving);
    fill_beside<Mode>(run, out, {leaving.end, run.group_count()});
}

}  // namespace unorm8_rgbx::BUILD
