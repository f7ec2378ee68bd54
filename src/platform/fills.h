// The two bulk fills. They are the library's own, hidden inside it, and serve all three builds.
#pragma once

#include <cstddef>

extern "C" {

[[gnu::visibility("hidden")]] void __bzero(void* to, std::size_t length);

// Repeats the four bytes of `pattern` over `length` bytes, a multiple of four.
[[gnu::visibility("hidden")]] void memset_pattern4(void* to, const void* pattern,
                                                   std::size_t length);
}
