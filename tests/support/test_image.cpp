/*
 * Builds an image from a layout, fills it with random bytes and, in snapshots, tells where two
 * images differ. The constructor sizes the guarded memory, opens only the spans that hold rows,
 * randomises them from a fixed seed and points a descriptor at row 0. Because the seed is fixed,
 * two images of one layout start out equal, which any comparison of separate images relies on. A
 * snapshot joins the opened spans in order, and the search for a byte's place walks the same spans
 * in the same order.
 */
#include "tests/support/test_image.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "host/descriptors.h"

namespace unorm8_rgbx::test {
namespace {

// What a huge pitch adds. QEMU spends memory on every page that is merely reserved, so the runs on
// emulated processors go without.
const std::int64_t huge_part = std::getenv("EMULATED_BUILD") == nullptr ? std::int64_t{1} << 32 : 0;

std::size_t row_bytes(const Layout& layout) { return std::size_t(layout.width) * bytes_per_pixel; }

std::size_t row_count(const Layout& layout) {
    return std::size_t(layout.height) * std::size_t(layout.depth);
}

// Outside packed layouts the distance grows by a whole page beyond the row's own pages, so a
// closed page is left between rows. Rows also keep the same offset within a page, so if one row is
// flush, all are.
std::size_t row_distance(const Layout& layout) {
    if (layout.pitch == Pitch::packed) return row_bytes(layout);
    const std::size_t paged = whole_pages(row_bytes(layout)) + page_size;
    return layout.pitch == Pitch::huge ? paged + std::size_t(huge_part) : paged;
}

// The last row has no padding after it, so a layout flush at the end finishes on its last pixel.
// Five packed rows of one pixel take 4 * 3 + 3 = 15 bytes. There must be at least one row, or the
// subtraction wraps.
std::size_t total_bytes(const Layout& layout) {
    return (row_count(layout) - 1) * row_distance(layout) + row_bytes(layout);
}

// Of a very long axis only the ends are filled; the rest stays black and costs no memory.
void randomise(std::span<std::uint8_t> bytes, std::minstd_rand& random) {
    // In a span shorter than this limit both parts are the whole span, and its bytes are simply
    // drawn twice.
    const std::size_t length = std::min(bytes.size(), 2 * page_size);
    for (const auto part : {bytes.first(length), bytes.last(length)}) {
        for (std::uint8_t& byte : part) byte = std::uint8_t(random() >> 8);
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Layout& layout) {
    // Indexed by the value of Pitch, so the order must follow that enum.
    constexpr const char* pitches[] = {"paged", "negative", "huge", "packed"};
    return out << layout.width << 'x' << layout.height << 'x' << layout.depth << ", flush at the "
               << (layout.flush == Flush::start ? "start" : "end") << ", "
               << pitches[int(layout.pitch)] << " pitch";
}

std::vector<Layout> read_layouts(int depth) {
    // 8388610 is 2^23 + 2. From 2^23 on, neighbouring floats are 1 apart, so a position such as x
    // + 0.5 has to round. The huge layout stops at two slices because each of its rows reserves
    // over 4 GiB of addresses.
    std::vector<Layout> layouts = {
        {16, 9, depth, Flush::end, Pitch::negative},
        {13, 5, std::min(depth, 2), Flush::end, Pitch::huge},
        {8388610, 1, 1, Flush::end, Pitch::packed},
        {max_extent, 1, 1, Flush::end, Pitch::packed},
        {1, 8388610, 1, Flush::end, Pitch::packed},
    };
    if (depth > 1) layouts.push_back({1, 1, max_extent, Flush::end, Pitch::packed});
    for (const Flush flush : {Flush::start, Flush::end}) {
        layouts.insert(
            layouts.end(),
            {{1, 1, 1, flush}, {2, 3, depth, flush}, {8, 1, depth, flush}, {21, 14, depth, flush}});
    }
    return layouts;
}

TestImage::TestImage(const Layout& layout) : memory_(total_bytes(layout)) {
    std::uint8_t* const first =
        layout.flush == Flush::start ? memory_.begin() : memory_.end() - total_bytes(layout);
    // Packed rows share pages, so they are opened as one span. The other layouts open each row by
    // itself, which leaves the pages between them closed.
    if (layout.pitch == Pitch::packed) {
        pages_.push_back(memory_.open(first, total_bytes(layout)));
    } else {
        for (std::size_t row = 0; row < row_count(layout); ++row) {
            pages_.push_back(memory_.open(first + row * row_distance(layout), row_bytes(layout)));
        }
    }
    std::minstd_rand random(1);
    for (const auto pages : pages_) randomise(pages, random);

    auto pitch = std::int64_t(row_distance(layout));
    std::uint8_t* data = first;
    // Row 0 becomes the last row in memory and the pitch steps back. With three rows at distance
    // D, data is first + 2D and row 2 lies at first. The slice pitch below turns negative with it.
    if (layout.pitch == Pitch::negative) {
        data += total_bytes(layout) - row_bytes(layout);
        pitch = -pitch;
    } else if (layout.pitch == Pitch::huge) {
        // With a 32-bit size_t the cast in row_distance drops the huge part, so the rows lie close
        // together and only the descriptor gets the high bits. With 64 bits the distance already
        // contains them and this changes nothing.
        pitch |= huge_part;
    }
    descriptor_ = host::describe_3d(data, layout.width, layout.height, layout.depth, pitch,
                                    pitch * layout.height);
}

// Reads get this descriptor while the reference gets the full one, so a routine that uses a field
// it should not need gives a different result or faults.
ImageDescriptor TestImage::needed_by(Sampler sampler, int axes, bool layered) const {
    const bool linear = sampler.filter == Filter::linear;
    // An unnormalized linear read with clamp, for example, keeps max_index but loses size, while a
    // nearest read keeps size and loses max_index.
    const bool needs_size = !linear || sampler.coordinates == Coordinates::normalized ||
                            sampler.address == AddressMode::clamp_edge;
    const bool needs_max_index = linear && sampler.address != AddressMode::clamp_none;
    ImageDescriptor image = descriptor_;
    for (int lane = 0; lane < 4; ++lane) {
        // Lane 2 keeps its size for a layered read even when there are only two axes. Lane 3 is
        // spoilt for every sampler.
        if (!(lane < axes && needs_size) && !(lane == 2 && layered)) image.size[lane] = -7.0F;
        if (!(lane < axes && needs_max_index)) image.max_index[lane] = -7;
    }
    if (axes < 3 && !layered) image.slice_pitch = 1 << 30;
    image.write_constants = nullptr;
    return image;
}

std::vector<std::uint8_t> TestImage::snapshot() const {
    std::vector<std::uint8_t> bytes;
    for (const auto pages : pages_) bytes.insert(bytes.end(), pages.begin(), pages.end());
    return bytes;
}

// The offset must lie inside a snapshot, or no span claims it and byte stays null.
std::string TestImage::place_in_snapshot(std::size_t offset) const {
    const std::uint8_t* byte = nullptr;
    for (const auto pages : pages_) {
        if (offset < pages.size()) {
            byte = &pages[offset];
            break;
        }
        offset -= pages.size();
    }
    // Unless the rows are packed, the nearest row is the one that shares the byte's pages.
    const std::ptrdiff_t row_bytes = 3 * std::ptrdiff_t(descriptor_.max_index[0] + 1);
    std::ptrdiff_t nearest = PTRDIFF_MAX;
    std::string place = "no row";
    for (int z = 0; z <= descriptor_.max_index[2]; ++z) {
        for (int y = 0; y <= descriptor_.max_index[1]; ++y) {
            const std::ptrdiff_t into = byte - pixel_of(descriptor_, 0, y, z);
            if (into >= 0 && into < row_bytes) {
                // With into = 7, 7 % 3 = 1 gives G and 7 / 3 = 2 gives the pixel's x.
                return std::string("channel ") + "RGB"[into % 3] + " of pixel (" +
                       std::to_string(into / 3) + ", " + std::to_string(y) + ", " +
                       std::to_string(z) + ')';
            }
            // Counts from the nearer end of the row, starting at 1. For a row of 39 bytes, into =
            // 39 is one byte after it and into = -1 one byte before.
            const std::ptrdiff_t apart = into < 0 ? -into : into - row_bytes + 1;
            if (apart >= nearest) continue;
            nearest = apart;
            place = std::to_string(apart) + (apart == 1 ? " byte " : " bytes ") +
                    (into < 0 ? "before" : "after") + " row " + std::to_string(y) + " of slice " +
                    std::to_string(z);
        }
    }
    return place;
}

testing::AssertionResult same_snapshots(const TestImage& actual, const TestImage& expected) {
    const std::vector<std::uint8_t> is = actual.snapshot();
    const std::vector<std::uint8_t> should = expected.snapshot();
    // Must come before the mismatch, which reads as many bytes of the second snapshot as the first
    // one has.
    if (is.size() != should.size()) return testing::AssertionFailure() << "the layouts differ";
    const auto [differs, _] = std::mismatch(is.begin(), is.end(), should.begin());
    if (differs == is.end()) return testing::AssertionSuccess();
    const auto offset = std::size_t(differs - is.begin());
    return testing::AssertionFailure()
           << "byte " << offset << " of the snapshot, " << actual.place_in_snapshot(offset)
           << ", is " << int(*differs) << " and should be " << int(should[offset]);
}

std::uint8_t* pixel_of(const ImageDescriptor& image, std::int64_t x, std::int64_t y,
                       std::int64_t z) {
    // The sum is made in 64 bits and then narrowed, so a 32-bit ptrdiff_t drops the high bits of a
    // huge pitch and still finds the row. Nothing is checked against the extents.
    return image.data + std::ptrdiff_t(3 * x + y * image.row_pitch + z * image.slice_pitch);
}

}  // namespace unorm8_rgbx::test
