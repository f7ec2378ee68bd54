// The library's one translation unit: it lays out this build's two tables at compile time.

#include "unorm8_rgbx/tables.h"

#include "tables/entry_points.h"
#include "tables/traps.h"

namespace unorm8_rgbx::BUILD {

// A pointer to a function of any of these types. A constant expression may not cast one.
template <class Signature, class... Others>
union AnyOf {
    Signature* routine;
    AnyOf<Others...> other;

    constexpr AnyOf(Signature* function = nullptr) : routine(function) {}
    constexpr AnyOf(auto* function) : other(function) {}
};

template <class Signature>
union AnyOf<Signature> {
    Signature* routine;

    constexpr AnyOf(Signature* function) : routine(function) {}
};

using Routine =
    AnyOf<Trap, ReadFF, ReadFI, ReadIF, ReadII, ReadUF, ReadUI, Read4, Read4In3d, Read8, ReadRow,
          ReadRowTransposed, WriteF, WriteI, WriteU, WriteFIn3d, WriteIIn3d, WriteUIn3d, Write4,
          Write8, WriteRow, WriteRowTransposed, Write8Row, ConvertPixel>;

template <class Layout>
struct Slots {
    Routine slot[Layout::slot_count];

    constexpr void set_traps(int base, SamplerRules* rules) {
        for (int index = 0; index < slots_per_block; ++index) {
            if (Trap* trap = rules(Sampler::from_index(SamplerIndex(index)))) {
                slot[base + index] = trap;
            }
        }
    }

    constexpr void copy_block(int to, int from) {
        for (int index = 0; index < slots_per_block; ++index) slot[to + index] = slot[from + index];
    }
};

using Layout_plain = FunctionTable;
using Layout_transposed = FunctionTableTransposed;

struct Tables {
    Slots<FunctionTable> plain;
    Slots<FunctionTableTransposed> transposed;
};

#define SET_FIXED(layout, name, mode, ...) \
    tables.layout.slot[Layout_##layout::name.index] = NAME_IN_##layout(name, mode);
#define SET_SAMPLED(part, sampler, layout, name) \
    tables.layout.slot[(Layout_##layout::name + sampler).index] = NAME_IN_##layout(name, part);
#define SET_BLOCK(SAMPLERS, rules, layout, name, ...)           \
    tables.layout.set_traps(Layout_##layout::name.base, rules); \
    SAMPLERS(SET_SAMPLED, layout, name)

consteval void set_listed_routines(Tables& tables) { ROUTINES(SET_BLOCK, SET_FIXED) }

// The 1D blocks are those of the 2D images, but for the routines of their own.
consteval Tables lay_out() {
    using T = FunctionTableTransposed;
    Tables tables;
    set_listed_routines(tables);
    tables.transposed.copy_block(T::read_1d_ff.base, T::read_2d_ff.base);
    tables.transposed.copy_block(T::read_1d_arr_ff.base, T::read_2d_arr_ff.base);
    set_listed_routines(tables);  // again, since the copies have replaced the 1D routines
    return tables;
}

constexpr Tables tables = lay_out();

#define EXPORT extern "C" __attribute__((visibility("default"))) constexpr auto

EXPORT PASTE(__FunctionTable_, BUILD) = tables.plain;
EXPORT PASTE(__FunctionTableTransposed_, BUILD) = tables.transposed;

static_assert(sizeof tables.plain == sizeof(FunctionTable));
static_assert(sizeof tables.transposed == sizeof(FunctionTableTransposed));

}  // namespace unorm8_rgbx::BUILD
