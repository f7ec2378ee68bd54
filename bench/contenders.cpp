/*
 * Chooses the pair of kernel and routine that a measurement runs. The scalar side takes its
 * routine from bench/scalar.cpp, the library side looks it up in the function table of a build and
 * an arrangement, and both end in contender(), which binds the routine to a copy of the kernel.
 * Those bindings are static and last for the whole run, so asking again for the same routine gives
 * the same pair.
 */
#include "bench/contenders.h"

#include <map>
#include <stdexcept>

#include "bench/scalar.h"

namespace unorm8_rgbx::bench {
namespace {

// Pairs a routine with a copy of the kernel that calls no other.
Contender contender(const Kernels* copies, Kernel* Kernels::*kernel, auto* function) {
    // Being in a template, there is one map for each type of routine. The key is the copy's
    // address, so different kernels do not get in each other's way.
    static std::map<Kernel*, Routine> callee;
    const auto routine = reinterpret_cast<Routine>(function);
    for (std::size_t copy = 0; copy < kernel_copies; ++copy) {
        Kernel* const caller = copies[copy].*kernel;
        // try_emplace leaves an existing entry alone, so the comparison holds for a free copy or
        // for one already bound to this routine. If A holds copy 0, B fails there and takes copy
        // 1, and a later request for A gets copy 0 again.
        if (callee.try_emplace(caller, routine).first->second == routine) return {caller, routine};
    }
    throw std::length_error("more routines than copies of the kernels");
}

template <class Layout>
Contender from_table(const Layout& table, const host::Tables& tables, Family family,
                     Sampler sampler) {
    using T = FunctionTableTransposed;
    using K = Kernels;
    constexpr bool plain = Layout::arrangement == Arrangement::plain;
    const auto with = [&](auto kernel, auto* routine) {
        return contender(tables.build == host::Build::AVX10 ? avx_kernels : sse_kernels, kernel,
                         routine);
    };
    switch (family) {
        // Single pixels come from the transposed table whatever the layout, which is why Case::has
        // rejects them for the plain arrangement.
        case Family::pixel: return with(&K::pixel, tables.transposed[T::read_2d_ff + sampler]);
        case Family::pixel_3d: return with(&K::pixel, tables.transposed[T::read_3d_ff + sampler]);
        case Family::four_wide: return with(&K::four_wide, table[Layout::read4_2d_ff + sampler]);
        case Family::eight_wide: return with(&K::eight_wide, table[Layout::read8_2d_ff + sampler]);
        case Family::four_wide_3d:
            return with(&K::four_wide_3d, table[Layout::read4_3d_ff + sampler]);
        case Family::row:
            return with(plain ? &K::row : &K::row_transposed,
                        table[Layout::read_array_2d_ff + sampler]);
        case Family::pixel_write: return with(&K::pixel_write, tables.transposed[T::write_2d_fi]);
        case Family::four_wide_write: return with(&K::four_wide_write, table[Layout::write4_2d_fi]);
        case Family::eight_wide_write:
            return with(&K::eight_wide_write, table[Layout::write8_2d_fi]);
        case Family::row_write:
            return with(plain ? &K::row_write : &K::row_write_transposed,
                        table[Layout::write_array_2d_fi]);
    }
    throw std::invalid_argument("no such family");
}

}  // namespace

Contender scalar_contender(const Case& measured) {
    // Relies on the order of Family: the writes come last, starting with pixel_write. A new read
    // family must be declared before it.
    if (measured.family >= Family::pixel_write) {
        return contender(sse_kernels, &Kernels::scalar_write, scalar_writer());
    }
    return contender(sse_kernels, &Kernels::scalar_read,
                     scalar_reader(measured.sampler, measured.is_3d()));
}

Contender library_contender(Family family, Sampler sampler, const host::Tables& tables,
                            Arrangement arrangement) {
    return tables.with(
        arrangement, [&](const auto& table) { return from_table(table, tables, family, sampler); });
}

}  // namespace unorm8_rgbx::bench
