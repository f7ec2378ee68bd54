/*
 * Builds the two constant tables that every image descriptor points to. Each is filled once, on
 * the first call, and handed out as a pointer to entry 0, with entries on both sides of it.
 */
#include "host/constants.h"

#include <array>

#include "unorm8_rgbx/constants.h"

namespace unorm8_rgbx::host {
namespace {

// The entries from Lowest to Highest.
template <int Lowest, int Highest>
class ConstantTable {
public:
    void set(int entry, int4 bits) { entries_.at(std::size_t(entry - Lowest)) = float4(bits); }
    // The cast keeps the bit pattern of the float: 1.0F is stored as 0x3F800000, not as 1.
    void set(int entry, float value) { set(entry, int4(float4{} + value)); }

    // With Lowest at -7, entry 0 is element 7 of the array and entry -7 is element 0.
    [[nodiscard]] const float4* entry_0() const { return &entries_[-Lowest]; }

private:
    std::array<float4, std::size_t(Highest - Lowest + 1)> entries_{};
};

}  // namespace

const float4* read_constants() {
    using Read = ReadConstantTable;
    static const auto table = [] {
        const int4 lanes = {0, 1, 2, 3};
        ConstantTable<Read::channel_scale, Read::group_step> t;
        t.set(Read::channel_scale, 1.0F / 255.0F);
        t.set(Read::byte_mask, int4{} + 0xFF);
        t.set(Read::half_texel, 0.5F);
        t.set(Read::one, 1.0F);
        t.set(Read::rint_limit, 0x1p23F);
        for (const int pick : {Read::pick_r, Read::pick_g, Read::pick_b, Read::pick_a}) {
            // Lane 2 of pick_g is 4 * 2 + 1 = 9, then 0xFFFFFF09 with the upper bytes filled; a
            // byte shuffle turns those three into zeros.
            t.set(pick, (4 * lanes + (pick - Read::pick_r)) | ~0xFF);
        }
        t.set(Read::lane_index, lanes);
        t.set(Read::group_step, 4.0F);
        return t;
    }();
    return table.entry_0();
}

const float4* write_constants() {
    using Write = WriteConstantTable;
    static const auto table = [] {
        ConstantTable<Write::byte_scale, Write::abs_mask> t;
        t.set(Write::byte_scale, 255.0F);
        t.set(Write::upper_clamp, 1.0F);
        t.set(Write::abs_mask, int4{} + 0x7FFFFFFF);
        return t;
    }();
    return table.entry_0();
}

}  // namespace unorm8_rgbx::host
