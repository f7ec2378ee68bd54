/*
 * Fills memory with zeros or with a repeated four-byte word, at any alignment.
 */
#include "platform/fills.h"

#include <cstdint>

void __bzero(void* to, std::size_t length) { __builtin_memset(to, 0, length); }

void memset_pattern4(void* to, const void* pattern, std::size_t length) {
    std::uint32_t word = 0;
    __builtin_memcpy(&word, pattern, sizeof word);
    // Each round stores a whole word, so `length` has to be a multiple of four.
    for (std::size_t done = 0; done < length; done += sizeof word) {
        __builtin_memcpy(static_cast<char*>(to) + done, &word, sizeof word);
    }
}
