// Images of random pixels in which a stray access faults.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/support/guarded_memory.h"
#include "unorm8_rgbx/descriptor.h"
#include "unorm8_rgbx/sampler.h"

namespace unorm8_rgbx::test {

// Which end of every row lies against an unreadable page.
enum class Flush { start, end };

enum class Pitch {
    paged,     // an unreadable page between any two rows
    negative,  // the same, bottom row first
    huge,      // over 4 GiB; the 32-bit library gets the high bits and must ignore them
    packed,    // no padding, so only the first or the last row is flush
};

struct Layout {
    int width, height, depth;
    Flush flush;
    Pitch pitch = Pitch::paged;
};

std::ostream& operator<<(std::ostream& out, const Layout& layout);

// The images that every read is tried on: small ones, flush at either end; odd pitches; and axes so
// long that positions round. They have `depth` slices where they can.
std::vector<Layout> read_layouts(int depth);

class TestImage {
public:
    explicit TestImage(const Layout& layout);

    [[nodiscard]] const ImageDescriptor& descriptor() const { return descriptor_; }

    // The descriptor with rubbish in all that a float-coordinate read of so many axes must not
    // need.
    [[nodiscard]] ImageDescriptor needed_by(Sampler sampler, int axes, bool layered = false) const;

    // Every readable byte, padding included.
    [[nodiscard]] std::vector<std::uint8_t> snapshot() const;

    // Where byte `offset` of a snapshot lies: in which channel of which pixel, or how far before
    // or after which row.
    [[nodiscard]] std::string place_in_snapshot(std::size_t offset) const;

private:
    GuardedMemory memory_;
    ImageDescriptor descriptor_{};
    std::vector<std::span<std::uint8_t>> pages_;
};

// Equal snapshots of two images of one layout; else the first byte that differs, and where.
testing::AssertionResult same_snapshots(const TestImage& actual, const TestImage& expected);

std::uint8_t* pixel_of(const ImageDescriptor& image, std::int64_t x, std::int64_t y,
                       std::int64_t z = 0);

}  // namespace unorm8_rgbx::test
