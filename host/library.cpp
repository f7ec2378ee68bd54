/*
 * Loads the library, finds its tables by symbol name, and picks a build to suit the processor.
 */
#include "host/library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <tuple>
#include <utility>

namespace unorm8_rgbx::host {

std::string name(Build build) {
    // The names must stay in the order of the enumerators, since the build is the index.
    return std::array{"SSE3", "SSE41", "AVX10"}.at(std::size_t(build));
}

Build best_build() {
    // The test for AVX also asks whether the system saves the 256-bit registers.
    if (__builtin_cpu_supports("avx")) return Build::AVX10;
    if (__builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1")) return Build::SSE41;
    // The fallback, returned without a test of its own.
    return Build::SSE3;
}

Library::Library(std::string path)
    : path_(std::move(path)), handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (!handle_) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
    // Looks up both tables of every build now, so that a missing one fails here and not at a later
    // call. If this throws, handle_ is already complete and closes the library.
    for (const Build build : all_builds) std::ignore = tables(build);
}

template <class Layout>
const Layout& Library::table(Build build) const {
    const std::string symbol = Layout::symbol_prefix + name(build);
    const void* const address = dlsym(handle_.get(), symbol.c_str());
    if (address == nullptr) throw std::runtime_error(path_ + " lacks the table " + symbol);
    return *static_cast<const Layout*>(address);
}

Tables Library::tables(Build build) const {
    return {build, table<FunctionTable>(build), table<FunctionTableTransposed>(build)};
}

}  // namespace unorm8_rgbx::host
