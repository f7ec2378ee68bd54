#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "host/descriptors.h"
#include "tests/reference/rows.h"
#include "tests/support/inputs.h"
#include "tests/support/target.h"
#include "tests/support/test_image.h"

namespace unorm8_rgbx::test {
namespace {

using host::Line;
using Paths = std::set<std::string>;

constexpr Sampler nearest_border = unnormalized(Filter::nearest, AddressMode::clamp);
constexpr Sampler linear_border = unnormalized(Filter::linear, AddressMode::clamp);
constexpr Sampler linear_edge = unnormalized(Filter::linear, AddressMode::clamp_edge);

struct LineCase {
    Sampler sampler;
    Line line;
};

std::size_t stored_points(const Line& line) { return (line.count + 3) / 4 * 4; }

std::string describe(Sampler sampler, const Line& line) {
    return test::describe(sampler) + ", line {" + show(line.origin) + ", " + show(line.step) +
           ", " + std::to_string(line.start) + ", " + std::to_string(line.count) + "}";
}

bool is_valid(Sampler sampler, const Line& line, const ImageDescriptor& image) {
    for (const auto k : {std::size_t{0}, stored_points(line)}) {
        const float4 point = line.origin + line.step * float(line.start + int(k));
        for (const int axis : {0, 1}) {
            if (!test::is_valid(sampler, point[axis], image.size[axis])) return false;
        }
    }
    return true;
}

class RowReads : public TargetTest {
protected:
    RowReads() { memory_.open(memory_.begin(), std::size_t(memory_.end() - memory_.begin())); }

    // The output lies against an unreadable page, at its start and its end in turn.
    std::vector<float4> read(const ImageDescriptor& image, Sampler sampler, const Line& line) {
        const std::size_t points = stored_points(line);
        at_end_ = !at_end_;
        const std::span out(at_end_ ? reinterpret_cast<float4*>(memory_.end()) - points
                                    : reinterpret_cast<float4*>(memory_.begin()),
                            points);
        std::fill(out.begin(), out.end(), float4{} + unwritten);
        EXPECT_EQ(0, with_table([&](const auto& table) {
                      return host::read_row(table, sampler, image, line, {out.data(), points});
                  }));
        return to_points(out);
    }

    testing::AssertionResult matches(ImageDescriptor image, Sampler sampler, const Line& line) {
        reference::Row expected = reference::read_row(image, sampler, GetParam().arrangement, line);
        paths.merge(expected.paths);
        image.size[2] = image.size[3] = -7.0F;
        const std::vector<float4> actual = read(image, sampler, line);
        auto same = same_bits(actual, expected.points);
        if (same) return same;
        same << " of " << describe(sampler, line);
        const std::size_t group = first_difference(actual, expected.points) / 4;
        if (group >= expected.group_paths.size()) return same;
        return same << "; the reference computed group " << group << " (points " << 4 * group << '-'
                    << 4 * group + 3 << ") as \"" << expected.group_paths[group] << '"';
    }

    float any_step() {
        return inputs.one_of({1.0F, 1.0F, 2.0F, 3.0F, 7.0F, 0.0F, 0.5F, 2.0F / 3, 1.25F, 2.2F,
                              inputs.real(0, 1), inputs.real(0, 3)}) *
               inputs.one_of({1.0F, -1.0F});
    }

    // A line that passes through the image or near it. Its origin lies close to 0 and has a long
    // fraction, or at times a short one, so that points round and the paths differ in their bits.
    Line line_across(const ImageDescriptor& image, float4 step) {
        const auto count =
            std::size_t(inputs.one_of({inputs.integer(0, 40), inputs.integer(0, 200)}));
        Line line{float4{nan, nan, -9, nan}, step, 0, count};
        const int meeting =
            inputs.one_of({0, inputs.integer(-20, 20), inputs.integer(-3000, 3000)});
        line.start = meeting - inputs.integer(0, int(count));
        for (const int axis : {0, 1}) {
            const float size = image.size[axis];
            const float near =
                std::floor(inputs.one_of({inputs.real(-1, size + 1), 0.0F, size - 1}));
            const float fraction = inputs.one_of({inputs.real(0, 1), inputs.real(0, 1), 0.5F,
                                                  float(inputs.integer(0, 127)) / 128, 0.4999999F});
            line.origin[axis] = (near - step[axis] * float(meeting)) + fraction;
        }
        // The same line, indexed from a point near column 0.
        if (step[1] == 0 && step[0] != 0 && std::abs(line.origin[0] / step[0]) < 1e6F) {
            const float shift = std::floor(line.origin[0] / step[0]);
            line.origin[0] = inputs.one_of({inputs.real(-1, 1), line.origin[0] - shift * step[0]});
            line.start += int(shift);
        }
        return line;
    }

    void check_lines(Sampler sampler, int trials, auto next_step) {
        std::vector<Layout> layouts = read_layouts(1);
        layouts.insert(layouts.end(), {{150, 3, 1, Flush::start}, {150, 3, 1, Flush::end}});
        for (const Layout& layout : layouts) {
            const TestImage image(layout);
            for (int trial = 0; trial < trials; ++trial) {
                Line line = line_across(image.descriptor(), next_step());
                if (sampler.coordinates == Coordinates::normalized) {
                    line.origin /= image.descriptor().size;
                    if (trial % 4 != 0) line.step /= image.descriptor().size;
                }
                if (!is_valid(sampler, line, image.descriptor())) continue;
                ASSERT_TRUE(matches(image.descriptor(), sampler, line)) << layout;
            }
        }
    }

    void check_bilinear_lines(Sampler sampler) {
        check_lines(sampler, 200, [&] {
            return float4{any_step(), inputs.one_of({0.0F, -0.0F, 0.0F, any_step(), any_step()}),
                          nan};
        });
        for (const char* path :
             {"general path", "fractional row", "stride 1", "sliding window", "stride 2",
              "stride 3 or more", "diagonal", "constant point", "straddling group"}) {
            EXPECT_TRUE(paths.contains(path)) << "no line reached: " << path;
        }
    }

    static constexpr float unwritten = 1234.0F;

    Inputs inputs;
    Paths paths;

private:
    GuardedMemory memory_{6144 * sizeof(float4)};
    bool at_end_ = false;
};

TEST_P(RowReads, EverySamplerMatchesTheReference) {
    for (const Sampler sampler : float_samplers()) {
        check_lines(sampler, 15, [&] {
            return float4{any_step(), inputs.one_of({0.0F, 0.01F, any_step()})};
        });
    }
}

TEST_P(RowReads, UnitStepRowsMatchTheReference) {
    for (const Coordinates coordinates : {Coordinates::unnormalized, Coordinates::normalized}) {
        check_lines({coordinates, Filter::nearest, AddressMode::clamp}, 80, [&] {
            return float4{1, inputs.one_of({0.0F, -0.0F})};
        });
    }
    EXPECT_EQ(paths, (Paths{"frame", "zero group", "straddling group", "consecutive pixels"}));
}

TEST_P(RowReads, ClampToEdgeRowsMatchTheReference) { check_bilinear_lines(linear_edge); }

TEST_P(RowReads, ClampToBorderRowsMatchTheReference) { check_bilinear_lines(linear_border); }

// The arrangements part ways at the far end of a sliding window, depending on the column, on the
// number of groups before it, and on the rows.
TEST_P(RowReads, EveryEndOfTheSlidingWindow) {
    for (int width = 15; width < 19; ++width) {
        const TestImage image({width, 2, 1, Flush::end});
        for (int trial = 0; trial < 400; ++trial) {
            const int column = inputs.integer(-1, width);
            const float step = inputs.one_of({1.0F, -1.0F});
            const Line line{float4{0.3F, inputs.one_of({0.2F, 0.5F, 1.1F, 1.7F})}, float4{step},
                            column * int(step), std::size_t(inputs.integer(4, 24))};
            ASSERT_TRUE(matches(image.descriptor(), linear_edge, line));
            ASSERT_TRUE(matches(image.descriptor(), linear_border, line));
        }
    }
    EXPECT_TRUE(paths.contains(is_plain() ? "inside group given up" : "edge-column group"));
}

TEST_P(RowReads, LinesAtTheLimitsOfEachPath) {
    const TestImage image({1030, 3, 1, Flush::end});
    const LineCase cases[] = {
        // Inside groups take consecutive columns although x rounds up to the next.
        {nearest_border, {{1020.99994F, 0.5F}, {1, 0}, 0, 12}},
        {nearest_border, {{0.99999F, 0.5F}, {1, 0}, 1001, 40}},
        {nearest_border, {{0.75F, 0.5F}, {1, 0}, 1022, 12}},
        // NaN passes the test for a unit step.
        {nearest_border, {{-2.5F, 1.5F}, {1, nan}, 0, 12}},
        {nearest_border, {{-2.5F, 1.5F}, {nan, 0}, 0, 12}},
        {nearest_border, {{nan, 1.5F}, {1, 0}, 0, 12}},
        {nearest_border, {{2.5F, nan}, {1, 0}, 0, 12}},
        // Carried indices round beyond 2^24.
        {unnormalized(Filter::nearest, AddressMode::clamp_edge),
         {{-16777000, 1}, {1, 0}, 16777215, 40}},
        {linear_edge, {{-16777000, 1}, {1, 0}, 16777213, 40}},
        // Either side of the uniform bound.
        {linear_edge, {{1.49999964F, 1.7F}, {3, 0}, 0, 3}},
        {linear_edge, {{1.49999976F, 1.7F}, {3, 0}, 0, 3}},
        {linear_edge, {{2.3F, 1.7F}, {0, 0}, 1 << 23, 1}},
        {linear_edge, {{nan, 1.7F}, {1, 0}, 0, 8}},
        {linear_edge, {{2.3F, 1.7F}, {0.5F, nan}, 0, 8}},
        {linear_edge, {{2.3F, 1.7F}, {infinity, 0}, -2, 12}},
        // Enlarging over several blocks, both ways; halving with a weight that integers can hold.
        {linear_edge, {{-3.3F, 1.7F}, {0.9F, 0}, 0, 300}},
        {linear_border, {{40.3F, 1.5F}, {-0.15F, 0}, 0, 300}},
        {linear_edge, {{3.0078125F, 1.7F}, {2, 0}, 0, 44}},
        // Steps and columns that overflow 32 bits.
        {linear_edge, {{5.3F, 1.7F}, {1431655808.0F, 0}, 0, 12}},
        {linear_edge, {{5.3F, 1.7F}, {65536, 0}, 65536, 12}},
        {linear_border, {{5.3F, 1.7F}, {-1431655808.0F, 0}, -4, 12}},
        {linear_border, {{5.5F, 1.5F}, {1, 1431655808.0F}, 0, 4}},
        // Only the spare points reach the image; both rows round to outside; points overflow.
        {linear_border, {{-1.5F, 1.5F}, {1, 0}, 0, 1}},
        {linear_border, {{2.3F, -0.49999997F}, {1, 0}, 0, 12}},
        {linear_border, {{2.3F, 1.2F}, {3e38F, 0.1F}, -8, 20}},
        {linear_border, {{1.25F, 0.5F}, {1e38F, 0}, -4, 5}},
        {linear_border, {{1.25F, 0.5F}, {-1e38F, 0}, -7, 8}},
        {linear_border, {{2.3F, nan}, {1, 0}, 0, 12}},
        // Clamp to edge takes a NaN origin, or one past 2^30, as 2^30, and so these are uniform.
        {linear_edge, {{2.3F, nan}, {0, 0}, 0, 4}},
        {linear_edge, {{2.3F, nan}, {2, 0}, 0, 12}},
        {linear_edge, {{0x1.8p30F, 1.7F}, {-0x1p27F, 0}, 0, 16}},
        // An origin at 2^31 or beyond is not uniform, although point 8 comes back to x = 0.
        {linear_border, {{0x1p32F, 1.5F}, {-0x1p29F, 0}, 0, 12}},
        {linear_border, {{0x1p31F, 1.5F}, {-0x1p28F, 0}, 0, 12}},
        {linear_border, {{-0x1p32F, 1.5F}, {0x1p29F, 0}, 0, 12}},
        {linear_edge, {{-0x1p32F, 1.5F}, {0x1p29F, 0}, 0, 12}},
        // Diagonals that come in across an edge from x near 2^30 or y past 2^24: the four-wide read
        // of the last group placed beside the image rounds into it, yet that group is border.
        {linear_border, {{-1073111168.0F, -8318690.5F}, {129, 1}, 8318680, 24}},
        {linear_border, {{1073114112.0F, 8318708.5F}, {-129, -1}, 8318695, 24}},
        {linear_border, {{500.5F, -25153744.0F}, {0, 3}, 8384570, 24}},
        {linear_border, {{8385082.5F, -75461232.0F}, {-1, 9}, 8384570, 24}},
        // Beyond 2^25 an index carried by adding 4 rounds apart from one converted afresh, and from
        // 2^26 it can stand still; the eight-wide rounds carry it in both halves.
        {linear_edge, {{-33554000.0F, 1.7F}, {1, 0}, 33554433, 40}},
        {linear_border, {{-67108000.0F, 1.2F}, {1, 0}, 67108851, 40}},
        {unnormalized(Filter::nearest, AddressMode::clamp_edge),
         {{-100000000.0F, 1}, {1, 0}, 100000001, 40}},
    };
    for (const auto& c : cases) EXPECT_TRUE(matches(image.descriptor(), c.sampler, c.line));
}

// Rows of a real image's length pass through many blocks, and their indices are large enough that
// x rounds.
TEST_P(RowReads, RowsAsLongAsAnImage) {
    for (const Flush flush : {Flush::start, Flush::end}) {
        const Layout layout{4582, 3, 1, flush};
        const TestImage image(layout);
        const LineCase cases[] = {
            {nearest_border, {{0.25F, 2.5F}, {1, 0}, 0, 4582}},
            // Sliding windows over the whole row, each way, on two rows and on one; halving.
            {linear_edge, {{0.3F, 1.7F}, {1, 0}, 0, 4582}},
            {linear_border, {{4581.7F, 1.5F}, {-1, 0}, 0, 4582}},
            {linear_edge, {{-2.9921875F, 0.5F}, {2, 0}, 0, 2293}},
            // Too close to a unit step to enlarge, and close to the largest step that does.
            {linear_edge, {{1166.5F, 1.5F}, {0.99999994F, 0}, 0, 5764}},
            {linear_edge, {{0.7F, 1.7F}, {0.9989F, 0}, 0, 4580}},
            {linear_border, {{4581.3F, 1.2F}, {-0.9989F, 0}, 0, 4580}},
        };
        for (const auto& c : cases) {
            EXPECT_TRUE(matches(image.descriptor(), c.sampler, c.line)) << layout;
        }
    }
}

// Beyond index 2^24 x rounds, so the four-wide read of a group just past the left edge can reach
// back into the image; a run that goes left still gives the border from there on. The line crosses
// the image at points 69 to 79, and is long enough that its far edges lie well beyond.
TEST_P(RowReads, ALeftwardRunStaysBorderAfterLeaving) {
    const TestImage image({64, 64, 1, Flush::end});
    const Line line{{-0x1.c06374p+26F, 16791796.0F}, {-7, 1}, -16791843, 8403237};
    const std::size_t points = stored_points(line);
    const auto out = std::make_unique_for_overwrite<float4[]>(points);
    std::memset(out.get(), 0xFF, points * sizeof(float4));  // NaN in every channel
    EXPECT_EQ(0, with_table([&](const auto& table) {
                  return host::read_row(table, linear_border, image.descriptor(), line,
                                        {out.get(), points});
              }));
    const auto channel = [&](std::size_t point, std::size_t c) {
        return reinterpret_cast<const unsigned char*>(out.get()) +
               sizeof(float) * place_of(point, c, points);
    };
    float alpha = 0;
    std::memcpy(&alpha, channel(79, 3), sizeof alpha);
    EXPECT_GT(alpha, 0.0F) << "the line no longer reaches the image";
    // Byte by byte, 0 and then each the same as the one before.
    const auto zeros = [](const unsigned char* from, const unsigned char* to) {
        return *from == 0 && std::memcmp(from, from + 1, std::size_t(to - from) - 1) == 0;
    };
    const std::size_t after = 80;
    if (is_plain()) {
        EXPECT_TRUE(zeros(channel(after, 0), channel(line.count, 0)));
    } else {
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_TRUE(zeros(channel(after, c), channel(line.count, c))) << "channel " << c;
        }
    }
}

TEST_P(RowReads, NoLineAtAllLeavesTheImageOrTheOutput) {
    const auto wild = [&](float tame) { return inputs.one_of({tame, tame, inputs.extreme()}); };
    for (const Layout& layout : read_layouts(1)) {
        const TestImage image(layout);
        const float4 size = image.descriptor().size;
        for (int trial = 0; trial < 600; ++trial) {
            const Sampler sampler = Sampler::from_index(
                SamplerIndex(inputs.one_of({1, 1, 2, 9, 10, 17, 17, 18, 18, 25, 26})));
            Line line{
                {wild(inputs.position(size[0])), inputs.position(size[1])},
                {wild(inputs.one_of({1.0F, any_step()})), wild(inputs.one_of({0.0F, any_step()}))},
                inputs.one_of({0, 0, 1 << 23, 1 << 24, -(1 << 26), INT_MAX - 9, INT_MIN + 9}) +
                    inputs.integer(-9, 9),
                std::size_t(inputs.integer(0, 40))};
            if (trial % 2 == 0) line.origin[0] -= line.step[0] * float(line.start);
            for (const float4 colour : read(image.descriptor(), sampler, line)) {
                for (const int c : {0, 1, 2, 3}) {
                    ASSERT_FALSE(colour[c] > 1.01F) << describe(sampler, line);
                }
            }
        }
    }
}

// The descriptor claims more columns and rows on every side than are mapped.
TEST_P(RowReads, NeighboursThatAreNotSampledAreNotRead) {
    for (const Flush flush : {Flush::start, Flush::end}) {
        const TestImage mapped({180, 1, 1, flush});
        const ImageDescriptor image = host::describe_2d(pixel_of(mapped.descriptor(), -20, 0), 220,
                                                        2, mapped.descriptor().row_pitch);
        for (int trial = 0; trial < 300; ++trial) {
            // The first or the last point lies on the centre of the outermost mapped pixel, or
            // between it and the next.
            const float inwards = flush == Flush::start ? 1.0F : -1.0F;
            const float x = 110 - inwards * inputs.one_of({89.5F, 89.25F, 89.2F});
            const float step = inputs.one_of({1.0F, 2.0F, 3.0F, 0.25F, 0.7F, 1.5F}) * inwards;
            const int count = 4 * inputs.integer(1, 12);
            const bool towards = trial % 2 == 0;
            const Line line{
                {x, 0.5F}, {towards ? -step : step}, towards ? 1 - count : 0, std::size_t(count)};
            ASSERT_TRUE(
                matches(image, inputs.one_of({nearest_border, linear_border, linear_edge}), line));
        }
    }
}

// Points on texel centres blend one texel along that axis, and read no other: lines end on the
// centre of the last mapped pixel of the last mapped row, stepping on and off centres.
TEST_P(RowReads, PointsOnTexelCentresReadOnlyTheirTexels) {
    const Sampler normalized_edge{Coordinates::normalized, Filter::linear, AddressMode::clamp_edge};
    for (const Flush flush : {Flush::start, Flush::end}) {
        const TestImage mapped({180, 2, 1, flush, Pitch::packed});
        // Sides of a power of two keep normalized points exact.
        const ImageDescriptor image = host::describe_2d(pixel_of(mapped.descriptor(), -20, 0), 256,
                                                        4, mapped.descriptor().row_pitch);
        const float outwards = flush == Flush::start ? -1.0F : 1.0F;
        const float last = flush == Flush::start ? 20.5F : 199.5F;
        for (const float4 step : {float4{0.5F, 0.125F}, float4{0.25F, 0.5F}, float4{0.5F, 0},
                                  float4{1.5F, 0.25F}, float4{0.75F, 0.0625F}}) {
            for (const int count : {4, 8, 12, 40}) {
                // Point `count - 1` lies on that centre; y rises to it from the row above.
                const auto before = float(count - 1);
                Line line{{last - outwards * step[0] * before, 1.5F - step[1] * before},
                          {outwards * step[0], step[1]},
                          0,
                          std::size_t(count)};
                EXPECT_TRUE(matches(image, linear_edge, line));
                EXPECT_TRUE(matches(image, linear_border, line));
                line.origin /= image.size;
                line.step /= image.size;
                EXPECT_TRUE(matches(image, normalized_edge, line));
            }
        }
    }
}

TEST_P(RowReads, AnImageWithoutPixelsIsAllBorder) {
    ImageDescriptor image = host::describe_2d(nullptr, 1, 1, 3);
    image.max_index[1] = -1;
    image.size[1] = 0;
    for (const float4 step : {float4{1, 0}, float4{0.3F, 0.1F}, float4{0, 1e38F}}) {
        EXPECT_TRUE(same_bits(read(image, linear_border, {float4{0.5F, 0.25F}, step, 0, 8}),
                              std::vector<float4>(8)));
    }
}

TEST_P(RowReads, AnEmptyRunOfTheFrameReadsNotEvenTheDescriptor) {
    const GuardedMemory unreadable(page_size);
    const auto& image = *reinterpret_cast<const ImageDescriptor*>(unreadable.begin());
    for (const std::size_t count : {std::size_t{0}, SIZE_MAX, SIZE_MAX - 2}) {
        read(image, Sampler::from_index(27), {float4{}, float4{}, 0, count});
    }
}

TEST_ON_EVERY_TABLE(RowReads);

using RowClears = TargetTest;

// A row beside the image takes one fill for each plane. Whatever the count, and wherever a plane
// lies against the widest stores, each fill stays inside its plane.
TEST_P(RowClears, EachFillStaysInsideItsPlane) {
    const TestImage image({7, 5, 1, Flush::end});
    constexpr std::size_t slot = 24;  // vectors for each plane, with room on either side
    constexpr float4 unwritten = float4{} + 1234.0F;
    alignas(64) std::array<float4, 4 * slot> planes{};
    for (const std::size_t count : {0U, 1U, 5U, 8U, 9U, 13U, 29U, 63U}) {
        for (const std::size_t offset : {1U, 2U, 3U, 4U}) {
            planes.fill(unwritten);
            host::read_row(transposed, nearest_border, image.descriptor(),
                           {float4{2.5F, -0.5F}, float4{1, 0}, 0, count},
                           {planes.data() + offset, 4 * slot});
            std::vector<float4> expected(planes.size(), unwritten);
            for (std::size_t plane = 0; plane < 4; ++plane) {
                std::fill_n(expected.begin() + std::ptrdiff_t(plane * slot + offset),
                            (count + 3) / 4, float4{});
            }
            EXPECT_TRUE(same_bits(planes, expected)) << "count " << count << ", offset " << offset;
        }
    }
}

TEST_ON_EVERY_BUILD(RowClears);

}  // namespace
}  // namespace unorm8_rgbx::test
