// Each writer's effect on all readable memory is compared with that of storing its pixels by hand.

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "host/constants.h"
#include "tests/support/inputs.h"
#include "tests/support/target.h"
#include "tests/support/test_image.h"

namespace unorm8_rgbx::test {
namespace {

using T = FunctionTableTransposed;

// A NaN fails the comparison and becomes 0, as negative values do. Halves go to the even neighbour
// in the default rounding mode: 0.5 * 255 = 127.5 gives 128.
std::uint8_t to_byte(float v) {
    return std::uint8_t(v > 0 ? std::rint(std::min(v, 1.0F) * 255) : 0);
}

// Clamping in 64 bits holds both int and unsigned values, so UINT_MAX stays large and gives 255
// instead of turning into -1 and giving 0.
std::uint8_t to_byte(std::integral auto v) {
    return std::uint8_t(std::clamp<std::int64_t>(v, 0, 255));
}

constexpr int width = 21;

// Two rows and two slices are the least that check needs, since it writes to y and z of 0 and 1.
std::vector<Layout> layouts(int row_width) {
    return {
        {row_width, 2, 2, Flush::start},
        {row_width, 2, 2, Flush::end},
        {row_width, 2, 2, Flush::end, Pitch::negative},
        {row_width, 2, 2, Flush::end, Pitch::huge},
    };
}

class Writes : public TargetTest {
protected:
    // The last choice lies halfway between two byte values, where the rounding rule shows.
    float channel() {
        return inputs.one_of({inputs.real(-0.2F, 1.2F), inputs.real(0, 1), inputs.extreme(),
                              (float(inputs.integer(0, 254)) + 0.5F) / 255});
    }

    std::vector<float4> colours(std::size_t count) {
        std::vector<float4> result(count);
        for (float4& colour : result) colour = float4{channel(), channel(), channel(), channel()};
        return result;
    }

    // Has `write(image, xyz)` store these colours at the start, the end and the middle of a row.
    template <class Colour>
    void check(const std::vector<Colour>& written, int z, auto write, int row_width = width) {
        // The pixels must fit in the row. Four pixels in a row of 21 leave 17, so the writes start
        // at x = 0, 17 and 8, and the second ends on the row's last pixel.
        const int room = row_width - int(written.size());
        for (const Layout& layout : layouts(row_width)) {
            // Both images start with the same random bytes and are kept for all three writes, so
            // each comparison covers the earlier writes too.
            const TestImage actual(layout);
            const TestImage expected(layout);
            ImageDescriptor image = actual.descriptor();
            // Writers must do without the read constants, and those for integer colours without
            // the write constants as well.
            image.read_constants = nullptr;
            if (!std::is_same_v<Colour, float4>) image.write_constants = nullptr;
            for (const int x : {0, room, room / 2}) {
                const int y = x == 0 ? 0 : 1;
                // The fourth lane is not a coordinate, so a huge value there must change nothing.
                write(image, int4{x, y, z, INT_MAX});
                std::uint8_t* byte = pixel_of(expected.descriptor(), x, y, z);
                for (const Colour& colour : written) {
                    // The fourth channel is never stored: a pixel is three bytes.
                    for (int c = 0; c < 3; ++c) *byte++ = to_byte(colour[c]);
                }
                ASSERT_TRUE(same_snapshots(actual, expected))
                    << written.size() << " pixels at (" << x << ", " << y << ", " << z << ") of "
                    << layout;
            }
        }
    }

    template <class Colour>
    void check_pixel(Colour colour, auto slot_2d, auto slot_3d) {
        // The 2D slot writes to slice 0 and the 3D slot to slice 1, so the latter has to apply the
        // slice pitch.
        check(std::vector<Colour>(1, colour), 0, [&](const ImageDescriptor& image, int4 at) {
            transposed[slot_2d](colour, &image, {at[0], at[1]});
        });
        check(std::vector<Colour>(1, colour), 1, [&](const ImageDescriptor& image, int4 at) {
            transposed[slot_3d](colour, &image, at);
        });
    }

    Inputs inputs;
};

using PixelWrites = Writes;

TEST_P(PixelWrites, SaturateEveryTypeOfColour) {
    check_pixel(float4{1.5F, nan, 0.3F, 1}, T::write_2d_fi, T::write_3d_fi);
    check_pixel(int4{-5, 300, 77, 0}, T::write_2d_ii, T::write_3d_ii);
    // The low 16 bits of 65536 are zero, so cutting it down instead of saturating would store 0
    // and not 255.
    check_pixel(int4{INT_MIN, INT_MAX, 65536, 0}, T::write_2d_ii, T::write_3d_ii);
    check_pixel(uint4{0, 77, 256, UINT_MAX}, T::write_2d_ui, T::write_3d_ui);
    // These values would be negative if read as signed, and would then wrongly clamp to 0.
    check_pixel(uint4{UINT_MAX, 1U << 31, 65536, 0}, T::write_2d_ui, T::write_3d_ui);
}

TEST_P(PixelWrites, ConverterRoundsHalvesToEvenAndStoresThreeBytes) {
    const std::pair<float, int> cases[] = {
        {0.5F, 128},     {1.5F / 255, 2}, {2.5F / 255, 2}, {1, 255}, {1e30F, 255},
        {infinity, 255}, {-0.2F, 0},      {-infinity, 0},  {nan, 0},
    };
    for (const auto& [value, byte] : cases) {
        // The colour starts one float past a 16-byte boundary, so the converter may not assume
        // alignment. Its fourth channel is 1, which would overwrite the last 9 if it were stored.
        alignas(16) const float colour[] = {0, value, 1, value, 1};
        std::array<std::uint8_t, 5> bytes = {9, 9, 9, 9, 9};
        transposed[T::convert_pixel](&colour[1], &bytes[1], host::write_constants());
        const auto b = std::uint8_t(byte);
        EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{9, b, 255, b, 9})) << value;
    }
}

TEST_P(PixelWrites, EightWideRowWriteOnlyReturnsOne) {
    // The slot is called without arguments, so there is no image to compare and only the result is
    // checked.
    EXPECT_EQ(transposed[T::write8_array_2d_fi](), 1);
}

TEST_P(Writes, FourPixels) {
    const std::vector<float4> pixels = colours(4);
    const std::vector<float4> v = from_points(pixels);
    check(pixels, 0, [&](const ImageDescriptor& image, int4 at) {
        with_table([&](const auto& table) {
            table[table.write4_2d_fi](v[0], v[1], v[2], v[3], &image, {at[0], at[1]});
        });
    });
}

TEST_P(Writes, EightPixels) {
    const std::vector<float4> p = colours(8);
    // In both arrangements the even vectors belong to pixels 0 to 3 and the odd ones to pixels 4
    // to 7. The transposed form gets this from eight floats in a row for each channel.
    const std::vector<float4> halves =
        is_plain() ? std::vector{p[0], p[4], p[1], p[5], p[2], p[6], p[3], p[7]} : from_points(p);
    check(p, 0, [&](const ImageDescriptor& image, int4 at) {
        with_table([&](const auto& table) {
            host::write8(table, tables.build, halves.data(), image, {at[0], at[1]});
        });
    });
}

TEST_P(Writes, RowsOfEveryLength) {
    std::vector<std::size_t> counts(width + 1);
    std::iota(counts.begin(), counts.end(), 0);
    // Rows of a real image's length, whose byte offsets pass 8 and 16 bits.
    counts.insert(counts.end(), {4583, 22003});
    for (const std::size_t count : counts) {
        // Rounds up to whole groups of four: 5 becomes 8, and 0 stays 0.
        const std::size_t capacity = (count + 3) / 4 * 4;
        std::vector<float4> pixels = colours(capacity);
        const std::vector<float4> source = from_points(pixels);
        // Dropped only after the source is made, so the buffer still holds colours beyond the
        // count, and storing one of them would show up as a difference.
        pixels.resize(count);
        // The last vector that may be read lies against an unreadable page.
        const std::size_t readable = is_plain() ? 16 * count : 12 * capacity;
        // Plain pixels take 16 bytes each and end at the count. Transposed ones take three
        // channels of capacity floats, and the fourth is left out because it is not stored. For
        // five pixels that is 80 or 96 bytes.
        const GuardedMemory memory(readable);
        std::uint8_t* const first = memory.end() - readable;
        memory.open(first, readable);
        std::copy_n(reinterpret_cast<const std::uint8_t*>(source.data()), readable, first);
        const host::RowBuffer buffer{reinterpret_cast<float4*>(first), capacity};
        // A long row has three pixels to spare, so it is written at x = 0, 3 and 1. A count of 0
        // must leave the image as it was.
        check(
            pixels, 0,
            [&](const ImageDescriptor& image, int4 at) {
                EXPECT_EQ(1, with_table([&](const auto& table) {
                              return host::write_row(table, image, {at[0], at[1]}, count, buffer);
                          }));
            },
            count <= width ? width : int(count) + 3);
    }
}

// The single-pixel writers are reached through the transposed table alone, so their tests carry a
// second suite name that leaves out the plain arrangement.
TEST_ON_EVERY_BUILD(PixelWrites);
TEST_ON_EVERY_TABLE(Writes);

}  // namespace
}  // namespace unorm8_rgbx::test
