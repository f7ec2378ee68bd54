// A short stretch of two rows, converted to floats once for all the points that fall on it.
#pragma once

#include "core/blends.h"
#include "rows/run.h"

namespace unorm8_rgbx::BUILD {

class ColumnStrip {
public:
    static constexpr int capacity = 68;

    // Converts `count` columns, whose first pixels are at `top` and `bottom`.
    ColumnStrip(Address top, Address bottom, int count, Scale scale) {
        const auto convert = [&](std::int32_t upper, std::int32_t lower) {
            return to_float(join(widen(upper), widen(lower))) * scale;
        };
        // Four bytes may be loaded from every pixel but the last.
        Address at = offset(count - 1, pixel_pitch);
        float8 right = convert(load_pixel(top + at), load_pixel(bottom + at));
        columns_[count - 1] = {right, float8{}};
        for (int i = count - 2; i >= 0; --i) {
            at -= pixel_pitch;
            const float8 left =
                convert(load_bytes<std::int32_t>(top + at), load_bytes<std::int32_t>(bottom + at));
            columns_[i] = {left, right - left};
            right = left;
        }
    }

    // The scaled blend of a column with the next, in both rows.
    [[nodiscard]] float8 blend_at(int column, float weight) const {
        return columns_[column].texels + columns_[column].slope * weight;
    }

private:
    // Lanes: R G B - of the top row, R G B - of the bottom row.
    struct Column {
        float8 texels, slope;
    };

    Column columns_[capacity];
};

}  // namespace unorm8_rgbx::BUILD
