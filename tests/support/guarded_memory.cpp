/*
 * A single mapping without access is made up front, and later calls only change the protection of
 * pages inside it, so addresses stay fixed and the destructor releases everything at once.
 */
#include "tests/support/guarded_memory.h"

#include <sys/mman.h>

#include <cerrno>
#include <system_error>

namespace unorm8_rgbx::test {

GuardedMemory::GuardedMemory(std::size_t size)
    : size_(whole_pages(size)),
      mapping_(
          static_cast<std::uint8_t*>(mmap(nullptr, size_ + 2 * page_size, PROT_NONE,
                                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
    if (mapping_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
}

GuardedMemory::~GuardedMemory() { munmap(mapping_, size_ + 2 * page_size); }

std::span<std::uint8_t> GuardedMemory::open(std::uint8_t* from, std::size_t length) const {
    // With from 4090 bytes past begin() and a length of 10, into_page is 4090 and the span covers
    // whole_pages(4100) = 8192 bytes, two pages.
    const std::size_t into_page = std::size_t(from - begin()) % page_size;
    const std::span pages(from - into_page, whole_pages(into_page + length));
    // A zero length changes no protection, so the returned pages may still fault.
    if (length > 0 && mprotect(pages.data(), pages.size(), PROT_READ | PROT_WRITE) != 0) {
        throw std::system_error(errno, std::generic_category(), "mprotect");
    }
    return pages;
}

}  // namespace unorm8_rgbx::test
