// The library's symbol table, as a debugger would see it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace unorm8_rgbx::test {

// The local functions of a loaded library.
class Symbols {
public:
    explicit Symbols(const void* anywhere_in_library);

    // The name of the function that holds this address, or "".
    [[nodiscard]] std::string name_at(const void* address) const;

    [[nodiscard]] bool has(const std::string& name) const;

private:
    struct Function {
        std::string name;
        std::uintptr_t size;
    };

    std::map<std::uintptr_t, Function> functions_;
};

}  // namespace unorm8_rgbx::test
