/*
 * Maps run-time addresses to function names by reading the ELF file of a loaded library from disk.
 * The constructor finds the file and load base through dladdr, then walks the section headers to
 * the symbol table and its strings. Lookups afterwards use only the map built there, keyed by
 * start address.
 */
#include "tests/support/symbols.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace unorm8_rgbx::test {
namespace {

// bytes must be a multiple of sizeof(T), since the vector's length is rounded down while the read
// takes all of bytes. A file that failed to open also ends in this exception.
template <class T>
std::vector<T> read_at(std::ifstream& file, std::size_t offset, std::size_t bytes) {
    std::vector<T> items(bytes / sizeof(T));
    file.seekg(std::streamoff(offset));
    if (!file.read(reinterpret_cast<char*>(items.data()), std::streamsize(bytes))) {
        throw std::runtime_error("cannot read the library's file");
    }
    return items;
}

}  // namespace

Symbols::Symbols(const void* anywhere_in_library) {
    Dl_info library{};
    if (dladdr(anywhere_in_library, &library) == 0) throw std::runtime_error("dladdr failed");
    std::ifstream file(library.dli_fname, std::ios::binary);
    const auto header = read_at<ElfW(Ehdr)>(file, 0, sizeof(ElfW(Ehdr))).front();
    const auto sections =
        read_at<ElfW(Shdr)>(file, header.e_shoff, header.e_shnum * sizeof(ElfW(Shdr)));
    for (const auto& section : sections) {
        if (section.sh_type != SHT_SYMTAB) continue;
        // For a symbol table, sh_link is the section index of the string table that holds its
        // names.
        const auto& strings = sections.at(section.sh_link);
        const auto names = read_at<char>(file, strings.sh_offset, strings.sh_size);
        for (const auto& symbol : read_at<ElfW(Sym)>(file, section.sh_offset, section.sh_size)) {
            if (symbol.st_info != ELF32_ST_INFO(STB_LOCAL, STT_FUNC)) continue;
            // st_value is relative to the load base, so adding the base gives the address in this
            // process. Symbols that share an address overwrite each other, and the last one read
            // stays.
            functions_[reinterpret_cast<std::uintptr_t>(library.dli_fbase) + symbol.st_value] = {
                &names.at(symbol.st_name), symbol.st_size};
        }
    }
}

std::string Symbols::name_at(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    // upper_bound finds the first function starting after the address, so the one before it is the
    // only candidate. For a start of 0x1000 and size 0x20, 0x101f matches and 0x1020 does not.
    auto function = functions_.upper_bound(at);
    if (function == functions_.begin()) return "";
    --function;
    return at - function->first < function->second.size ? function->second.name : "";
}

bool Symbols::has(const std::string& name) const {
    return std::any_of(functions_.begin(), functions_.end(),
                       [&](const auto& function) { return function.second.name == name; });
}

}  // namespace unorm8_rgbx::test
