// Loading the library and choosing a build.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "unorm8_rgbx/tables.h"

namespace unorm8_rgbx::host {

enum class Build { SSE3, SSE41, AVX10 };

inline constexpr std::array all_builds = {Build::SSE3, Build::SSE41, Build::AVX10};

std::string name(Build build);

// The best build that both the processor and the system support. Those before it run too.
Build best_build();

struct Tables {
    Build build;
    const FunctionTable& plain;
    const FunctionTableTransposed& transposed;

    // Calls `use` with the table of that arrangement.
    auto with(Arrangement arrangement, auto use) const {
        return arrangement == Arrangement::plain ? use(plain) : use(transposed);
    }
};

class Library {
public:
    // Throws std::runtime_error if the file cannot be loaded or lacks one of the six tables.
    explicit Library(std::string path);

    // Valid while the Library lives.
    [[nodiscard]] Tables tables(Build build = best_build()) const;

private:
    template <class Layout>
    const Layout& table(Build build) const;

    std::string path_;
    std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace unorm8_rgbx::host
