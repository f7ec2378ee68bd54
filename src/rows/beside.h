// The groups of bilinear rows that lie across an edge of the image or beside it, where there is a
// copy of the edge or the border colour.
#pragma once

#include "rows/frame.h"
#include "rows/placement.h"
#include "unorm8_rgbx/signatures.h"

namespace unorm8_rgbx::BUILD {

// The single-pixel routines that the rows call by name, as a host could. The first is in no table.
extern "C" {
ReadFF ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_edge);
ReadFF ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_edge_transposed);
ReadFF ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_transposed);
}

template <AddressMode Mode>
inline constexpr Sampler bilinear{Coordinates::unnormalized, Filter::linear, Mode};

template <AddressMode Mode, Arrangement A>
float4 single_pixel(Descriptor image, float4 coordinate) {
    if constexpr (Mode == AddressMode::clamp) {
        return ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_transposed)(image, coordinate);
    } else if constexpr (A == Arrangement::transposed) {
        return ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_edge_transposed)(image,
                                                                                  coordinate);
    } else {
        return ROUTINE_NAME(read_2d_ff_unnormalized_linear_clamp_edge)(image, coordinate);
    }
}

// Groups of a horizontal run that lie wholly to one side: an edge fill, or zero groups.
template <AddressMode Mode, Arrangement A>
void fill_beside(const Run& run, Output<A> out, Groups groups) {
    if constexpr (Mode == AddressMode::clamp) {
        zero_groups(out, groups);
    } else if (groups.count() > 0) {
        fill(out, groups, single_pixel<Mode, A>(run.image, run.point(4 * groups.first)));
    }
}

// The four-wide read takes its weights from each point's own coordinate, not from the origin.
template <AddressMode Mode, Arrangement A>
OUT_OF_LINE void four_wide_reads(Run run, Output<A> out, Groups groups) {
    sample_line<bilinear<Mode>, TexelRuns::taken>(run, out, groups,
                                                  FreshIndices(run, groups.first));
}

template <AddressMode Mode, Arrangement A>
void store_straddling_groups(const Run& run, Output<A> out, Groups groups) {
    if (groups.count() > 0) four_wide_reads<Mode>(run, out, groups);
}

// A group of a uniform row that has texels beside the image and yet keeps the origin's weights.
template <AddressMode Mode>
OUT_OF_LINE Colours<float4> edge_column_group(Descriptor descriptor, UniformAxis x, UniformAxis y,
                                              std::size_t group) {
    const Image image(descriptor);
    const auto axis_of = [&](const UniformAxis& uniform, int axis) {
        const auto texels = [&](std::int64_t first) {
            const float4 index = float(first) + float(uniform.step) * float4{0, 1, 2, 3};
            return Mode == AddressMode::clamp
                       ? index
                       : clamp(index, float4{}, image.extent<float4>(axis).last);
        };
        return make_axis(texels(uniform.at(group)), texels(uniform.at(group) + uniform.reach()),
                         splat<float4>(uniform.weight));
    };
    const Axis<float4> columns = axis_of(x, 0);
    const Axis<float4> rows = axis_of(y, 1);
    if constexpr (Mode == AddressMode::clamp) {
        return guarded_gather(image, image.data, every_lane<float4>(), columns, rows);
    } else {
        return texel_gather(
            image, TexelIndices<float4>::at(columns.first, rows.first).addresses(image, image.data),
            columns, rows);
    }
}

}  // namespace unorm8_rgbx::BUILD
