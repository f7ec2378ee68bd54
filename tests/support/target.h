// Every test runs on every build, most in both arrangements, and says which in its name.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "host/calls.h"

namespace unorm8_rgbx::test {

struct Target {
    host::Build build;
    Arrangement arrangement;
};

std::ostream& operator<<(std::ostream& out, const Target& target);

const host::Library& library();

std::vector<Target> targets(std::initializer_list<Arrangement> arrangements);

class TargetTest : public testing::TestWithParam<Target> {
protected:
    void SetUp() override;

    static bool is_plain() { return GetParam().arrangement == Arrangement::plain; }
    auto with_table(auto use) const { return tables.with(GetParam().arrangement, use); }

    // Where a channel of a point lies among the floats of `count` points.
    static std::size_t place_of(std::size_t point, std::size_t channel, std::size_t count) {
        return is_plain() ? 4 * point + channel : channel * count + point;
    }

    // One colour for each point, from the target's arrangement, and back.
    static std::vector<float4> to_points(std::span<const float4> arranged);
    static std::vector<float4> from_points(std::span<const float4> points);

    const host::Tables tables = library().tables(GetParam().build);
    const FunctionTableTransposed& transposed = tables.transposed;
};

#define TEST_ON(Suite, ...)                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(targets({__VA_ARGS__})), \
                             testing::PrintToStringParamName())
#define TEST_ON_EVERY_BUILD(Suite) TEST_ON(Suite, Arrangement::transposed)
#define TEST_ON_EVERY_TABLE(Suite) TEST_ON(Suite, Arrangement::plain, Arrangement::transposed)

// Hexadecimal floats, ready to paste into a test.
std::string show(float4 values);

// Equal bit for bit, except that any NaN matches a NaN.
testing::AssertionResult same_bits(float4 actual, float4 expected);
testing::AssertionResult same_bits(std::span<const float4> actual,
                                   std::span<const float4> expected);

// The first point at which they differ, or the shorter length if none does.
std::size_t first_difference(std::span<const float4> actual, std::span<const float4> expected);

}  // namespace unorm8_rgbx::test
