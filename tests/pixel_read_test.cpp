/*
 * Compares the pixel reads of each build, bit for bit, with a plain reference implementation.
 * Random coordinates are drawn for every kind of image, layout and sampler, and each check makes
 * the float read and, where the sampler permits, the two integer reads at the same point.
 * One-dimensional images are checked against a one-row image over the same memory. A short list of
 * hand-worked values tests the reads without the reference, so that an error common to both would
 * show.
 */
#include <algorithm>
#include <climits>

#include "host/descriptors.h"
#include "tests/reference/sampling.h"
#include "tests/support/inputs.h"
#include "tests/support/target.h"
#include "tests/support/test_image.h"

namespace unorm8_rgbx::test {
namespace {

using T = FunctionTableTransposed;
using enum AddressMode;

// The six blocks of one kind of image.
struct Kind {
    const char* name;
    // How many leading lanes the sampler applies to. In a layered image, lane 2 picks the layer
    // instead.
    int axes;
    bool layered;
    // Each field is the first table entry of a block, and adding a sampler gives the entry to
    // call. `ff` and `fi` return colours, the signed and unsigned ones bare bytes; the last letter
    // tells float from integer coordinates.
    T::Sampled<ReadFF> ff;
    T::Sampled<ReadIF> signed_f;
    T::Sampled<ReadUF> unsigned_f;
    T::Sampled<ReadFI> fi;
    T::Sampled<ReadII> signed_i;
    T::Sampled<ReadUI> unsigned_i;
};

constexpr Kind kinds[] = {
    {"2D", 2, false, T::read_2d_ff, T::read_2d_if, T::read_2d_uf, T::read_2d_fi, T::read_2d_ii,
     T::read_2d_ui},
    {"3D", 3, false, T::read_3d_ff, T::read_3d_if, T::read_3d_uf, T::read_3d_fi, T::read_3d_ii,
     T::read_3d_ui},
    {"2D array", 2, true, T::read_2d_arr_ff, T::read_2d_arr_if, T::read_2d_arr_uf,
     T::read_2d_arr_fi, T::read_2d_arr_ii, T::read_2d_arr_ui},
};

class PixelReads : public TargetTest {
protected:
    // Lanes that the sampler does not apply to hold anything.
    float4 coordinate(Sampler sampler, int axes, const ImageDescriptor& image) {
        float4 q;
        for (int lane = 0; lane < 4; ++lane) {
            // The lanes past the axes still matter to an array, which takes its layer from lane 2.
            q[lane] = lane < axes ? inputs.coordinate(sampler, image.size[lane])
                                  : inputs.position(image.size[lane]);
        }
        return q;
    }

    testing::AssertionResult check_float_coordinate(const TestImage& image, const Kind& kind,
                                                    Sampler sampler, float4 q) const {
        ImageDescriptor needed = image.needed_by(sampler, kind.axes, kind.layered);
        const ImageDescriptor sampled =
            reference::layer(image.descriptor(), kind.layered ? q[2] : 0);
        auto same = same_bits(transposed[kind.ff + sampler](&needed, q),
                              reference::read_pixel(sampled, sampler, kind.axes, q));
        // Integer results are defined for nearest filtering only; a linear sampler would run into
        // a trap.
        if (!same || sampler.filter == Filter::linear) return same;
        // Integer results need no scaling, so they must come out right with no constants to read.
        needed.read_constants = nullptr;
        // This cast keeps the bits of the integers and does not convert them, so `same_bits`
        // compares the integers themselves.
        const auto bytes = float4(reference::nearest_bytes(sampled, sampler, kind.axes, q));
        return same_bits(std::array{float4(transposed[kind.signed_f + sampler](&needed, q)),
                                    float4(transposed[kind.unsigned_f + sampler](&needed, q))},
                         std::array{bytes, bytes});
    }

    void check_integer_coordinate(ImageDescriptor image, const Kind& kind, AddressMode mode) {
        int4 q;
        // The texel that the reference reads. Lanes that play no part stay 0.
        int4 at{};
        for (int lane = 0; lane < 4; ++lane) {
            const int last = image.max_index[lane];
            const bool sampled = lane < kind.axes;
            q[lane] = inputs.one_of({inputs.integer(0, last), inputs.integer(0, last), 0, last});
            // About one lane in four is moved outside the image. Sampled lanes under `clamp_none`
            // are spared, since that mode promises nothing there, but a layer may be out of range
            // under any mode.
            if (!(sampled && mode == clamp_none) && inputs.integer(0, 3) == 0) {
                q[lane] = inputs.one_of({-1, last + 1, INT_MIN, INT_MAX});
            }
            if (sampled || (lane == 2 && kind.layered)) {
                // With a last index of 6, a coordinate of 7 stays 7 under clamp, so that the
                // reference gives the border, and becomes 6 under `clamp_edge`. A layer is brought
                // into range whatever the mode.
                at[lane] = sampled && mode == clamp ? q[lane] : std::clamp<int>(q[lane], 0, last);
            }
        }
        const Sampler sampler = unnormalized(Filter::nearest, mode);
        const auto bytes = float4(reference::texel_bytes(image, at[0], at[1], at[2]));
        const float4 colour = transposed[kind.fi + sampler](&image, q);
        // The float read above needs its constants, so they are cleared only after it. `image` is
        // a copy, and the caller's descriptor keeps them.
        image.read_constants = image.write_constants = nullptr;
        ASSERT_TRUE(
            same_bits(std::array{colour, float4(transposed[kind.signed_i + sampler](&image, q)),
                                 float4(transposed[kind.unsigned_i + sampler](&image, q))},
                      std::array{reference::texel(image, at[0], at[1], at[2]), bytes, bytes}))
            << kind.name << ", " << describe(sampler) << ", at " << q[0] << ' ' << q[1] << ' '
            << q[2];
    }

    Inputs inputs;
};

TEST_P(PixelReads, FloatCoordinatesMatchTheReference) {
    for (const Layout& layout : read_layouts(4)) {
        const TestImage image(layout);
        for (const Kind& kind : kinds) {
            for (const Sampler sampler : float_samplers()) {
                for (int trial = 0; trial < 100; ++trial) {
                    const float4 q = coordinate(sampler, kind.axes, image.descriptor());
                    ASSERT_TRUE(check_float_coordinate(image, kind, sampler, q))
                        << kind.name << ' ' << layout << ", " << describe(sampler) << ", at "
                        << show(q);
                }
            }
        }
    }
}

TEST_P(PixelReads, IntegerCoordinatesMatchTheReference) {
    for (const Layout& layout : read_layouts(4)) {
        SCOPED_TRACE(layout);
        const TestImage image(layout);
        for (const Kind& kind : kinds) {
            for (int trial = 0; trial < 150; ++trial) {
                const AddressMode mode = inputs.one_of({clamp_none, clamp, clamp_edge});
                // An ASSERT in a helper ends only the helper; this wrapper ends the test too.
                ASSERT_NO_FATAL_FAILURE(check_integer_coordinate(image.descriptor(), kind, mode));
            }
        }
    }
}

TEST_P(PixelReads, OneDimensionalImagesAndArraysAreFilteredAlongXAlone) {
    for (const Flush flush : {Flush::start, Flush::end}) {
        const TestImage image({7, 1, 3, flush});
        const ImageDescriptor& whole = image.descriptor();
        // Both descriptors share the memory of `whole`, whose three slices of one row become the
        // layers of the array.
        const ImageDescriptor row = host::describe_1d(whole.data, 7);
        const ImageDescriptor array = host::describe_1d_array(whole.data, 7, 3, whole.slice_pitch);
        for (const Sampler sampler : float_samplers()) {
            // These samplers must ignore y, so lane 1 keeps its random value. For the others the
            // caller has to supply `host::only_row`.
            const bool x_only = sampler.filter == Filter::linear && sampler.address == clamp;
            for (int trial = 0; trial < 200; ++trial) {
                float4 q = coordinate(sampler, 1, whole);
                if (!x_only) q[1] = host::only_row;
                ASSERT_TRUE(same_bits(
                    std::array{transposed[T::read_1d_ff + sampler](&row, q),
                               transposed[T::read_1d_arr_ff + sampler](&array, q)},
                    std::array{
                        reference::read_pixel(whole, sampler, 1, q),
                        reference::read_pixel(reference::layer(whole, q[2]), sampler, 1, q)}))
                    << describe(sampler) << ", at " << show(q);
            }
        }
    }
}

// Values worked out by hand, which hold the reference to account as well.
TEST_P(PixelReads, KnownValues) {
    std::uint8_t pixels[] = {3, 200, 255, 255, 0, 255};
    const ImageDescriptor image = host::describe_2d(pixels, 2, 1, 6);
    // Written as bits because the last one counts: about 3/255 and 200/255, then 1 and 1.
    const auto first = float4(int4{0x3C40C0C2, 0x3F48C8CA, 0x3F800000, 0x3F800000});
    const float4 second = {1, 0, 1, 1};
    const struct {
        int sampler;
        float x, y;
        float4 colour;
    } cases[] = {
        {1, -0.0F, 0, first},
        {1, 2, 0, float4{}},
        {2, nan, nan, second},
        {11, -0x1p-30F, 0, first},
        {12, 3, 0, second},
        {17, -0.25F, 0.5F, 0.25F * first},
        {17, 2, 0, 0.25F * second},
        {17, nan, 0.5F, float4{} + nan},
        {17, nan, -10, float4{}},
        {18, -infinity, 9, first},
        {27, 0, 0.5F, second + 0.5F * (first - second)},
    };
    // Under sampler 17, x = -0.25 lies at -0.75 once the half texel is taken off, a quarter of the
    // way from the border to the first texel, hence 0.25 of it, alpha included. At x = 2, y = 0
    // half the weight is lost on each axis, which leaves 0.25 of the second.
    for (const auto& c : cases) {
        const Sampler sampler = Sampler::from_index(SamplerIndex(c.sampler));
        EXPECT_TRUE(
            same_bits(transposed[T::read_2d_ff + sampler](&image, float4{c.x, c.y}), c.colour))
            << describe(sampler) << " at " << c.x << ", " << c.y;
    }
}

TEST_ON_EVERY_BUILD(PixelReads);

}  // namespace
}  // namespace unorm8_rgbx::test
