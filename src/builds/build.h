// The library is one translation unit, compiled once for each instruction set. BUILD names the
// result: it ends every routine's name, and it is the namespace of everything else, so that the
// linker cannot hand one build's copy of an inline function to another. For the same reason the
// library calls no inline function from outside that namespace, not even std::min.
#pragma once

#if defined(__AVX2__) || defined(__FMA__) || defined(__FAST_MATH__) || !defined(__SSE2_MATH__)
#error "The builds need exact SSE arithmetic and no instruction set beyond AVX."
#elif defined(__AVX__)
#define BUILD AVX10
#elif defined(__SSE4_1__)
#define BUILD SSE41
#else
#define BUILD SSE3
#endif

#define PASTE_EXPANDED(a, b) a##b
#define PASTE(a, b) PASTE_EXPANDED(a, b)

#define ROUTINE_NAME(stem) PASTE(__##stem##_unorm8_rgbx_, BUILD)

// A function that stays a function, with all that it calls inlined into it (other such functions
// excepted). Routines are; so are the rare paths, which would only crowd the common ones.
#define OUT_OF_LINE [[gnu::noinline, gnu::flatten]]
