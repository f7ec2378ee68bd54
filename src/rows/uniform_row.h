// A horizontal run with whole steps: groups beside the image, at most one straddling group, the
// inside groups, at most one straddling group, groups beside the image.
#pragma once

#include "rows/beside.h"
#include "rows/inside_loops.h"
#include "rows/placement.h"

namespace unorm8_rgbx::BUILD {

// What happens to the last groups of a sliding texel window. The choice decides whether they get
// the origin's weight or those of their own coordinates, and callers may rely on the last bits.
enum class WindowEnd {
    as_placed,
    takes_edge_column,  // also the next group, whose last texel lies just beside the image
    gives_up_last,      // the last inside group goes to the four-wide read
};

// Under clamp to edge, a window that slides left onto column 0 keeps an even number of groups.
template <AddressMode Mode>
WindowEnd plain_window_end(const UniformAxis& x, Groups inside) {
    const bool on_column_0 = x.step == -1 && x.at(inside.end) == -1;
    return Mode == AddressMode::clamp_edge && on_column_0 && inside.count() % 2 != 0
               ? WindowEnd::gives_up_last
               : WindowEnd::as_placed;
}

// The window takes one more group if that group has just one column beside the image. Going left it
// does so only after an even number of groups, and under clamp to border never below the last row.
template <AddressMode Mode>
WindowEnd transposed_window_end(const Run& run, const UniformAxis& x, RowsInside rows,
                                Groups inside) {
    const std::int64_t last_point = x.at(inside.end) + 3 * x.step;
    const bool reached = x.step == 1 ? last_point == run.image->max_index[0]
                                     : last_point == -1 && inside.count() % 2 == 0;
    const bool allowed = Mode == AddressMode::clamp_edge || rows.bottom;
    return reached && allowed && inside.end < run.group_count() ? WindowEnd::takes_edge_column
                                                                : WindowEnd::as_placed;
}

template <AddressMode Mode, Arrangement A>
WindowEnd window_end(const Run& run, const UniformAxis& x, RowsInside rows, Groups inside) {
    const bool slides = (x.step == 1 || x.step == -1) && x.reach() != 0 && inside.count() > 0;
    if (!slides) return WindowEnd::as_placed;
    return A == Arrangement::plain ? plain_window_end<Mode>(x, inside)
                                   : transposed_window_end<Mode>(run, x, rows, inside);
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
void store_inside_groups(const Run& run, Output<A> out, const UniformAxis& x, const UniformAxis& y,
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
    store_straddling_groups<Mode>(run, out, {placed.before, placed.entering});
    store_inside_groups<Mode>(run, out, x, y, rows, inside);
    store_straddling_groups<Mode>(run, out, leaving);
    fill_beside<Mode>(run, out, {leaving.end, run.group_count()});
}

}  // namespace unorm8_rgbx::BUILD
