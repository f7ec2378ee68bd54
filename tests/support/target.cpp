/*
 * Supplies what the tests share: the loaded library, the list of build and arrangement pairs to
 * run, conversion between point order and a target's own arrangement, and comparison of results. A
 * test converts its points with from_points, and to_points undoes that on what comes back. The
 * span form of same_bits relies on first_difference, which in turn applies the single-point form
 * to one pair after another.
 */
#include "tests/support/target.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace unorm8_rgbx::test {

std::ostream& operator<<(std::ostream& out, const Target& target) {
    return out << host::name(target.build)
               << (target.arrangement == Arrangement::plain ? "_plain" : "_transposed");
}

// The library is loaded on the first call, and later calls return the same object.
const host::Library& library() {
    static const host::Library loaded(UNORM8_RGBX_LIBRARY);
    return loaded;
}

std::vector<Target> targets(std::initializer_list<Arrangement> arrangements) {
    std::vector<Target> all;
    for (const host::Build build : host::all_builds) {
        for (const Arrangement arrangement : arrangements) all.push_back({build, arrangement});
    }
    return all;
}

void TargetTest::SetUp() {
    // Relies on builds being ordered so that a greater one needs more of the processor. Skipping
    // in SetUp keeps the test body from running.
    if (tables.build > host::best_build()) GTEST_SKIP() << "this processor lacks the instructions";
}

// Walks the floats one by one: i = 6 is component 2 of point 1, and place_of tells where that
// float sits in the arranged data. from_points uses the same mapping in the other direction, so
// the two must stay in step.
std::vector<float4> TargetTest::to_points(std::span<const float4> arranged) {
    std::vector<float4> points(arranged.size());
    for (std::size_t i = 0; i < 4 * points.size(); ++i) {
        const std::size_t place = place_of(i / 4, i % 4, points.size());
        points[i / 4][i % 4] = arranged[place / 4][place % 4];
    }
    return points;
}

std::vector<float4> TargetTest::from_points(std::span<const float4> points) {
    std::vector<float4> arranged(points.size());
    for (std::size_t i = 0; i < 4 * points.size(); ++i) {
        const std::size_t place = place_of(i / 4, i % 4, points.size());
        arranged[place / 4][place % 4] = points[i / 4][i % 4];
    }
    return arranged;
}

// Hexadecimal floats print exactly, so two values that differ only in the last bit still look
// different in a failure message.
std::string show(float4 values) {
    std::ostringstream text;
    text << std::hexfloat << '{' << values[0] << ", " << values[1] << ", " << values[2] << ", "
         << values[3] << '}';
    return text.str();
}

testing::AssertionResult same_bits(float4 actual, float4 expected) {
    for (int c = 0; c < 4; ++c) {
        if (int4(actual)[c] == int4(expected)[c]) continue;
        // Two NaNs count as equal whatever their bits.
        if (std::isnan(actual[c]) && std::isnan(expected[c])) continue;
        return testing::AssertionFailure() << show(actual) << " should be " << show(expected);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult same_bits(std::span<const float4> actual,
                                   std::span<const float4> expected) {
    if (actual.size() != expected.size()) return testing::AssertionFailure() << "lengths differ";
    const std::size_t k = first_difference(actual, expected);
    // The lengths are equal by now, so reaching the end means that no point differed.
    if (k == actual.size()) return testing::AssertionSuccess();
    return same_bits(actual[k], expected[k]) << " at point " << k;
}

// Returns the index of the first mismatch, or the shorter length if there is none.
std::size_t first_difference(std::span<const float4> actual, std::span<const float4> expected) {
    std::size_t k = 0;
    while (k < std::min(actual.size(), expected.size()) && same_bits(actual[k], expected[k])) ++k;
    return k;
}

}  // namespace unorm8_rgbx::test
