/*
 * Checks how the host side reports failure: a library that cannot be loaded, a library without the
 * expected table, and extents that no image may have. A last test compares the build chosen for
 * the processor with the one named in the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "host/descriptors.h"
#include "host/library.h"

namespace unorm8_rgbx::test {
namespace {

// An empty result means that the library loaded, which fails both callers, as each expects some
// text.
std::string error_from_loading(const std::string& path) {
    try {
        const host::Library library(path);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Host, SaysWhichLibraryIsMissing) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "cannot load the library: ./missing.so",
                        error_from_loading("./missing.so"));
}

TEST(Host, SaysWhichTableALibraryLacks) {
    EXPECT_EQ(error_from_loading("libm.so.6"), "libm.so.6 lacks the table __FunctionTable_SSE3");
}

TEST(Host, RefusesImpossibleExtents) {
    EXPECT_THROW(host::describe_1d(nullptr, 0), std::invalid_argument);
    // One row too many; the width and the row pitch would do.
    EXPECT_THROW(host::describe_2d(nullptr, 1, max_extent + 1, 3), std::invalid_argument);
}

// Only the runs on emulated processors know the answer, and only they select this test.
TEST(Emulated, HostChoosesTheBuildOfTheProcessor) {
    const char* const expected = std::getenv("EMULATED_BUILD");
    if (expected == nullptr) GTEST_SKIP() << "not on an emulated processor";
    EXPECT_EQ(host::name(host::best_build()), expected);
}

}  // namespace
}  // namespace unorm8_rgbx::test
