/*
 * Checks reads of four and eight points at once against a reference, bit for bit, over many
 * layouts, samplers and drawn coordinates. The routine under test gets a descriptor with the
 * fields it should not need spoilt, while the reference gets the full one. Results come back in
 * the table's own arrangement and are turned into one colour for each point before they are
 * compared. Further tests pin down exact bits for certain runs and NaNs, and show that pixels
 * without influence are not touched.
 */
#include "host/descriptors.h"
#include "tests/reference/sampling.h"
#include "tests/support/inputs.h"
#include "tests/support/target.h"
#include "tests/support/test_image.h"

namespace unorm8_rgbx::test {
namespace {

class WideReads : public TargetTest {
protected:
    [[nodiscard]] std::vector<float4> read4(const ImageDescriptor& image, Sampler sampler,
                                            auto... coordinates) const {
        const Four result = with_table([&](const auto& table) {
            // The number of coordinates picks the 2D or the 3D block, and the sampler is the
            // offset within it. The lambda is generic because the plain and the transposed table
            // differ in type.
            if constexpr (sizeof...(coordinates) == 2) {
                return table[table.read4_2d_ff + sampler](&image, coordinates...);
            } else {
                return table[table.read4_3d_ff + sampler](&image, coordinates...);
            }
        });
        return to_points(result.part);
    }

    // Often the points share a row and are one or two pixels apart, which makes them a run.
    float4 xs(Sampler sampler, const ImageDescriptor& image) {
        // Half of the choices are a step of exactly 1 or 2. The step 2.1 comes close to a run
        // without being one, 0 puts the points on one x and -1 goes backwards.
        return inputs.coordinates(sampler, image.size[0],
                                  inputs.one_of({1.0F, 1.0F, 2.0F, 2.0F, 2.1F, 0.5F, 0.0F, -1.0F}));
    }

    float4 others(Sampler sampler, const ImageDescriptor& image, int axis) {
        // Zero fills three of the five places, so the points mostly stay in one row or slice.
        return inputs.coordinates(sampler, image.size[axis],
                                  inputs.one_of({0.0F, 0.0F, 0.0F, 0.1F, -0.5F}));
    }

    // Calls `check(image, sampler)` many times for every image and sampler, until one fails.
    static void for_many(int depth, auto check) {
        for (const Layout& layout : read_layouts(depth)) {
            const TestImage image(layout);
            for (const Sampler sampler : float_samplers()) {
                for (int trial = 0; trial < 80; ++trial) {
                    // A failed assertion returns from this function, which ends all three loops at
                    // once. The check therefore has to return its result rather than assert by
                    // itself.
                    ASSERT_TRUE(check(image, sampler)) << layout << ", " << describe(sampler);
                }
            }
        }
    }

    Inputs inputs;
};

TEST_P(WideReads, FourAndEight2dPointsMatchTheReference) {
    for_many(1, [&](const TestImage& image, Sampler sampler) {
        const ImageDescriptor& whole = image.descriptor();
        const ImageDescriptor needed = image.needed_by(sampler, 2);
        float4 x[] = {xs(sampler, whole), xs(sampler, whole)};
        float4 y[] = {others(sampler, whole, 1), others(sampler, whole, 1)};
        // Sometimes gives both halves the same x, so that they differ in their rows alone.
        if (inputs.integer(0, 2) == 0) x[1] = x[0];
        const Eight eight = with_table([&](const auto& table) {
            return host::read8(table, tables.build, sampler, needed, x, y);
        });
        const std::vector<float4> points = to_points(eight.part);
        for (const std::size_t half : {0U, 1U}) {
            const reference::Group expected = reference::read4(whole, sampler, x[half], y[half]);
            auto same = same_bits(read4(needed, sampler, x[half], y[half]), expected);
            // Points 0 to 3 of the eight belong to the first half and 4 to 7 to the second, so
            // each half is held against the same reference as the read of four. The added words
            // tell which of the two reads failed.
            if (same) same = same_bits(std::span(points).subspan(4 * half, 4), expected) << " of 8";
            if (!same) {
                same << " in half " << half << " of x " << show(x[0]) << show(x[1]) << ", y "
                     << show(y[0]) << show(y[1]);
                // The path describes a linear read, so nearest ones return without it.
                if (sampler.filter == Filter::nearest) return same;
                const reference::Path path =
                    reference::bilinear_path(whole, sampler, x[half], y[half]);
                return same << ", path " << reference::name(path);
            }
        }
        return testing::AssertionSuccess();
    });
}

TEST_P(WideReads, Four3dPointsMatchTheReference) {
    // Three slices give the third axis inner neighbours as well as borders.
    for_many(3, [&](const TestImage& image, Sampler sampler) {
        const ImageDescriptor& whole = image.descriptor();
        const float4 x = xs(sampler, whole);
        const float4 y = others(sampler, whole, 1);
        const float4 z = others(sampler, whole, 2);
        auto same = same_bits(read4(image.needed_by(sampler, 3), sampler, x, y, z),
                              reference::read4(whole, sampler, x, y, z));
        return same ? same : same << " of " << show(x) << show(y) << show(z);
    });
}

TEST_P(WideReads, OnlyTheStride2RunBlendsBytesFirst) {
    std::uint8_t pixels[9 * 3] = {};
    // Byte 6 is the red of pixel 2. At x = 1.7 the position less half a pixel is 1.2, so pixel 2
    // weighs about 0.2 and pixel 1 adds nothing.
    pixels[6] = 255;
    const ImageDescriptor image = host::describe_2d(pixels, 9, 1, 0);
    const auto first_red = [&](float4 x) {
        const Sampler sampler = unnormalized(Filter::linear, AddressMode::clamp);
        return int4(read4(image, sampler, x, float4{} + 0.5F)[0])[0];
    };
    // The two expected values are one unit in the last place apart, which is all that the order of
    // blending and scaling changes. Steps of 1 and 0, and a run of 2 whose last point strays, must
    // all give the lower one.
    EXPECT_EQ(first_red(float4{1.7F, 3.7F, 5.7F, 7.7F}), 0x3E4CCCD1);
    EXPECT_EQ(first_red(float4{1.7F, 2.7F, 3.7F, 4.7F}), 0x3E4CCCD0);
    EXPECT_EQ(first_red(float4{1.7F, 1.7F, 1.7F, 1.7F}), 0x3E4CCCD0);
    EXPECT_EQ(first_red(float4{1.7F, 3.7F, 5.7F, -0.25F}), 0x3E4CCCD0);
}

TEST_P(WideReads, ANanAtTheBorderHasTheSameBitsInEveryBuild) {
    const TestImage image({5, 3, 1, Flush::end});
    // Every point has a NaN in x, in y or in both, and either sign occurs.
    const float4 x = {nan, -nan, 1.7F, nan};
    const float4 y = {1.2F, 1.2F, nan, -nan};
    const Sampler sampler = unnormalized(Filter::linear, AddressMode::clamp);
    for (const float4 colour : read4(image.descriptor(), sampler, x, y)) {
        // As an integer, -1 has all bits set. The bits are compared directly because same_bits
        // lets any NaN match another.
        for (const int c : {0, 1, 2, 3}) EXPECT_EQ(int4(colour)[c], -1);
    }
}

// The descriptor claims more columns, rows and slices than are mapped.
TEST_P(WideReads, NeighboursThatAreNotSampledAreNotRead) {
    const TestImage mapped({9, 2, 1, Flush::end});
    const ImageDescriptor& part = mapped.descriptor();
    const ImageDescriptor whole =
        host::describe_3d(part.data, 16, 4, 2, part.row_pitch, part.slice_pitch);
    // Positions are drawn for the mapped part and for a sampler that does not clamp, whatever
    // sampler is then tested.
    const Sampler within = unnormalized(Filter::linear, AddressMode::clamp_none);
    for (const Sampler sampler : float_samplers()) {
        // Normalized coordinates are scaled by the claimed size, so they are divided by that and
        // not by the mapped one. For z this gives 0.5 / 2 = 0.25, which the sampler turns back
        // into 0.5, the centre of slice 0, where slice 1 has no weight.
        const float4 unit =
            sampler.coordinates == Coordinates::normalized ? whole.size : float4{} + 1;
        for (int trial = 0; trial < 200; ++trial) {
            const float4 x = xs(within, part) / unit[0];
            const float4 y = others(within, part, 1) / unit[1];
            const float4 z = (float4{} + 0.5F) / unit[2];
            ASSERT_TRUE(
                same_bits(read4(whole, sampler, x, y), reference::read4(whole, sampler, x, y)))
                << describe(sampler) << " at " << show(x) << show(y);
            ASSERT_TRUE(same_bits(read4(whole, sampler, x, y, z),
                                  reference::read4(whole, sampler, x, y, z)))
                << describe(sampler) << " at " << show(x) << show(y) << show(z);
        }
    }
}

TEST_ON_EVERY_TABLE(WideReads);

}  // namespace
}  // namespace unorm8_rgbx::test
