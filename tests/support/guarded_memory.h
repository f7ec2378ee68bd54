#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace unorm8_rgbx::test {

inline constexpr std::size_t page_size = 4096;

constexpr std::size_t whole_pages(std::size_t bytes) {
    return (bytes + page_size - 1) / page_size * page_size;
}

// Address space that faults until it is opened, with a page that always does on either side.
class GuardedMemory {
public:
    explicit GuardedMemory(std::size_t size);
    GuardedMemory(const GuardedMemory&) = delete;
    GuardedMemory& operator=(const GuardedMemory&) = delete;
    ~GuardedMemory();

    [[nodiscard]] std::uint8_t* begin() const { return mapping_ + page_size; }
    [[nodiscard]] std::uint8_t* end() const { return begin() + size_; }

    // Opens the pages that hold these bytes, and returns those pages.
    std::span<std::uint8_t> open(std::uint8_t* from, std::size_t length) const;

private:
    std::size_t size_;
    std::uint8_t* mapping_;
};

}  // namespace unorm8_rgbx::test
