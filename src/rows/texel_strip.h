// A short stretch of a run's rows, converted to floats once for all the points that fall on it.
#pragma once

#include "core/blends.h"
#include "rows/produce.h"

namespace unorm8_rgbx::BUILD {

// With `OneRow` the bottom row is neither fetched nor blended.
template <bool OneRow>
class TexelStrip {
public:
    // Reads exactly `count` pixels of each row, at most one more than a block has points.
    void convert(Address top, Address bottom, std::size_t count, Scale scale) {
        if (count < 8) {
            convert_eight(0, top, bottom, scale, [&](Address row) {
                const auto columns = Addresses<float8>::from(
                    [&](int k) { return row + lesser(std::size_t(k), count - 1) * pixel_pitch; });
                return gather_texels(columns);
            });
            return;
        }
        // The last eight overlap those before them.
        for (std::size_t done = 0; done < count; done += 8) {
            convert_eight(lesser(done, count - 8), top, bottom, scale, consecutive_texels<float8>);
        }
        // A point on the centre of the last column blends this with a weight of 0.
        for (Row& row : rows_) row.r[count] = row.g[count] = row.b[count] = 0.0F;
    }

    // The scaled blend of the texels that `pick(channel)` chooses with their right neighbours.
    template <class V>
    [[nodiscard]] Colours<V> blend_at(auto pick, V wx, float wy) const {
        const auto across = [&](const Row& row) {
            const auto channel = [&](const float* t) { return blend(pick(t), pick(t + 1), wx); };
            return Rgb<V>{channel(row.r), channel(row.g), channel(row.b)};
        };
        if constexpr (OneRow) {
            return opaque(across(rows_[0]));
        } else {
            return opaque(blend(across(rows_[0]), across(rows_[1]), splat<V>(wy)));
        }
    }

private:
    // `pick` may load a few texels beyond those that it chooses.
    static constexpr std::size_t length = 4 * groups_per_block + 8;

    struct alignas(32) Row {
        float r[length], g[length], b[length];
    };

    void convert_eight(std::size_t column, Address top, Address bottom, Scale scale, auto fetch) {
        const auto convert_row = [&](Row& row, Address pixels) {
            const Rgb<float8> texels = scaled_texels(fetch(pixels + column * pixel_pitch), scale);
            store_unaligned(row.r + column, texels.r);
            store_unaligned(row.g + column, texels.g);
            store_unaligned(row.b + column, texels.b);
        };
        convert_row(rows_[0], top);
        if constexpr (!OneRow) convert_row(rows_[1], bottom);
    }

    Row rows_[OneRow ? 1 : 2];
};

}  // namespace unorm8_rgbx::BUILD
