// The two table layouts. The library exports one table of each for every build, under the layout's
// `symbol_prefix` followed by "SSE3", "SSE41" or "AVX10".
//
//     const auto& table = *static_cast<const FunctionTable*>(dlsym(so, "__FunctionTable_SSE41"));
//     Four colours = table[FunctionTable::read4_2d_ff + sampler](&image, x, y);
//
// A slot is named like its routines: operation, image kind, then a letter each for the type of the
// colour and of the coordinate (float, signed integer, unsigned integer).
#pragma once

#include "unorm8_rgbx/sampler.h"
#include "unorm8_rgbx/signatures.h"

namespace unorm8_rgbx {

template <Arrangement A, class Signature>
struct Slot {
    int index;

    // For the eight-wide slots, whose signature depends on the build.
    template <class Other>
    [[nodiscard]] constexpr Slot<A, Other> as() const {
        return {index};
    }
};

inline constexpr int slots_per_block = 256;

// One slot for each SamplerIndex.
template <Arrangement A, class Signature>
struct Block {
    int base;

    constexpr Slot<A, Signature> operator+(Sampler sampler) const {
        return {base + sampler.index()};
    }
};

template <Arrangement A, int SlotCount>
struct Table {
    static constexpr Arrangement arrangement = A;
    static constexpr int slot_count = SlotCount;

    template <class Signature>
    using Fixed = Slot<A, Signature>;
    template <class Signature>
    using Sampled = Block<A, Signature>;

    void (*slots[SlotCount])();

    template <class Signature>
    Signature* operator[](Fixed<Signature> slot) const {
        return reinterpret_cast<Signature*>(slots[slot.index]);
    }
};

struct FunctionTable : Table<Arrangement::plain, 1027> {
    static constexpr const char* symbol_prefix = "__FunctionTable_";

    static constexpr Sampled<Read4> read4_2d_ff{0};
    static constexpr Sampled<Read4In3d> read4_3d_ff{256};
    static constexpr Fixed<Write4> write4_2d_fi{512};
    static constexpr Sampled<ReadRow> read_array_2d_ff{513};
    static constexpr Fixed<WriteRow> write_array_2d_fi{769};
    static constexpr Sampled<Read8> read8_2d_ff{770};
    static constexpr Fixed<Write8> write8_2d_fi{1026};
};

struct FunctionTableTransposed : Table<Arrangement::transposed, 6155> {
    static constexpr const char* symbol_prefix = "__FunctionTableTransposed_";

    static constexpr Sampled<ReadFF> read_1d_ff{0};
    static constexpr Sampled<ReadFI> read_2d_fi{256};
    static constexpr Sampled<ReadFF> read_2d_ff{512};
    static constexpr Sampled<Read4> read4_2d_ff{768};
    static constexpr Sampled<ReadFI> read_3d_fi{1024};
    static constexpr Sampled<ReadFF> read_3d_ff{1280};
    static constexpr Sampled<Read4In3d> read4_3d_ff{1536};
    static constexpr Sampled<ReadFF> read_1d_arr_ff{1792};
    static constexpr Sampled<ReadFI> read_2d_arr_fi{2048};
    static constexpr Sampled<ReadFF> read_2d_arr_ff{2304};
    static constexpr Fixed<WriteF> write_2d_fi{2560};
    static constexpr Fixed<Write4> write4_2d_fi{2561};
    static constexpr Fixed<WriteFIn3d> write_3d_fi{2562};
    static constexpr Sampled<ReadRowTransposed> read_array_2d_ff{2563};
    static constexpr Fixed<WriteRowTransposed> write_array_2d_fi{2819};
    static constexpr Sampled<ReadII> read_2d_ii{2820};
    static constexpr Sampled<ReadIF> read_2d_if{3076};
    static constexpr Sampled<ReadII> read_3d_ii{3332};
    static constexpr Sampled<ReadIF> read_3d_if{3588};
    static constexpr Sampled<ReadII> read_2d_arr_ii{3844};
    static constexpr Sampled<ReadIF> read_2d_arr_if{4100};
    static constexpr Fixed<WriteI> write_2d_ii{4356};
    static constexpr Fixed<WriteIIn3d> write_3d_ii{4357};
    static constexpr Sampled<ReadUI> read_2d_ui{4358};
    static constexpr Sampled<ReadUF> read_2d_uf{4614};
    static constexpr Sampled<ReadUI> read_3d_ui{4870};
    static constexpr Sampled<ReadUF> read_3d_uf{5126};
    static constexpr Sampled<ReadUI> read_2d_arr_ui{5382};
    static constexpr Sampled<ReadUF> read_2d_arr_uf{5638};
    static constexpr Fixed<WriteU> write_2d_ui{5894};
    static constexpr Fixed<WriteUIn3d> write_3d_ui{5895};
    static constexpr Fixed<ConvertPixel> convert_pixel{5896};
    static constexpr Sampled<Read8> read8_2d_ff{5897};
    static constexpr Fixed<Write8> write8_2d_fi{6153};
    static constexpr Fixed<Write8Row> write8_array_2d_fi{6154};
};

}  // namespace unorm8_rgbx
