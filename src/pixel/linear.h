// Single-pixel reads with linear filtering, along one, two or three axes.
#pragma once

#include "core/blends.h"
#include "pixel/nearest.h"

namespace unorm8_rgbx::BUILD {

// The texels around one point. The bit sets have a bit for each axis.
struct Cell {
    Address first[3], second[3];  // offsets along each axis
    float4 weight;
    unsigned collapsed = 0;
    unsigned first_outside = 0, second_outside = 0;
};

inline Cell interior_cell(Descriptor image, float4 position, float4 weight) {
    const int4 index = truncate_to_int(position);
    const auto at = [&](int axis, int step) {
        return offset(lane(index, axis), pitch(image, axis)) + offset(step, pitch(image, axis));
    };
    return {{at(0, 0), at(1, 0), at(2, 0)}, {at(0, 1), at(1, 1), at(2, 1)}, weight};
}

inline Cell cell_of(Descriptor image, const Axis<float4>& axes) {
    const auto at = [&](float4 indices, int axis) {
        return offset(truncate_to_int(indices)[axis], pitch(image, axis));
    };
    return {{at(axes.first, 0), at(axes.first, 1), at(axes.first, 2)},
            {at(axes.second, 0), at(axes.second, 1), at(axes.second, 2)},
            axes.weight,
            bits(axes.weight == 0.0F)};
}

// The byte-unit blend of the pixel at `at` and the next. Lane 3 blends stray bytes.
inline float4 byte_unit_blend_of_pair(Descriptor image, Address at, float4 weight) {
    return blend(to_float(widen(load_left_pixel(at))), to_float(widen(load_right_pixel(at))),
                 weight) *
           channel_scale(image);
}

// How the two texels of a row are fetched and blended.
enum class RowForm {
    texel_pair,     // they are adjacent and inside: the byte-unit blend
    single_texels,  // at the border or across a seam: each is scaled first
};

// Blends along axis A what the axes below it yield. A collapsed axis fetches one side only, and a
// side outside the image is the border colour, whatever the axes below would make of it.
template <int A, RowForm Form>
float4 filter(Descriptor image, const Cell& cell, Address base) {
    const auto side = [&](Address distance, unsigned outside) {
        if (outside >> A & 1) return float4{};
        if constexpr (A == 0) {
            return single_texel<float4>(image, base + distance);
        } else {
            return filter<A - 1, Form>(image, cell, base + distance);
        }
    };
    if (cell.collapsed >> A & 1) return side(cell.first[A], cell.first_outside);
    const float4 weight = broadcast<A>(cell.weight);
    if constexpr (A == 0 && Form == RowForm::texel_pair) {
        return byte_unit_blend_of_pair(image, base + cell.first[0], weight);
    } else {
        return blend(side(cell.first[A], cell.first_outside),
                     side(cell.second[A], cell.second_outside), weight);
    }
}

// A point on a texel centre, at an edge or beyond it.
template <AddressMode Mode, ImageKind K>
OUT_OF_LINE float4 filter_anywhere(Descriptor image, float4 position, Address base) {
    constexpr int top_axis = axis_count<K> - 1;
    const float4 last = to_float(image->max_index);
    const Axis<float4> axes = linear_axis<Mode>(position, last);
    Cell cell = cell_of(image, axes);
    if (Mode == AddressMode::clamp && !on_all_axes<K>(all_texels_in_image(position, last))) {
        // Only the 1D reads give the border colour, and not NaN, for a NaN coordinate.
        if (top_axis == 0 && !on_all_axes<K>(some_texel_in_image(position, last))) return float4{};
        cell.first_outside = ~bits(all_texels_in_image(axes.first, last));
        cell.second_outside = ~bits(all_texels_in_image(axes.second, last));
        return filter<top_axis, RowForm::single_texels>(image, cell, base);
    }
    if (Mode == AddressMode::clamp_repeat && axes.second[0] <= axes.first[0]) {
        return filter<top_axis, RowForm::single_texels>(image, cell, base);
    }
    return with_alpha_one(filter<top_axis, RowForm::texel_pair>(image, cell, base));
}

// The address of pixel 0 of the row, layer or image that is filtered. The 1D block is mostly 2D
// routines, which take a row from y; its own routines do too, so that the whole block agrees.
template <ImageKind K>
Address filter_base(Descriptor image, float4 coordinate, float4 position) {
    if constexpr (K == ImageKind::image_1d) {
        const float4 row = clamp(position, float4{}, to_float(image->max_index));
        return pixel_address(image, 0, truncate_to_int(row)[1]);
    } else {
        return pixel_address(image, 0, 0, is_array<K> ? array_layer(image, coordinate) : 0);
    }
}

template <Sampler S, ImageKind K>
float4 read_linear(Descriptor image, float4 coordinate) {
    const float4 position = linear_position<S>(coordinate, image->size);
    const Address base = filter_base<K>(image, coordinate, position);
    const float4 weight = interior_weight<S.address>(position, to_float(image->max_index));
    if (on_all_axes<K>(weight > 0.0F)) [[likely]] {
        return with_alpha_one(filter<axis_count<K> - 1, RowForm::texel_pair>(
            image, interior_cell(image, position, weight), base));
    }
    return filter_anywhere<S.address, K>(image, position, base);
}

}  // namespace unorm8_rgbx::BUILD
