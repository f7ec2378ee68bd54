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
    void set(int entry, float value) { set(entry, int4(float4{} + value)); }

    [[nodiscard]] const float4* entry_0() const { return &entries_[-Lowest]; }

private:
    std::array<float4, std::size_t(Highest - Lowest + 1)> entries_{};
};

}  // namespace

const float4* read_constants() {
    using enum ReadConstantTable::Entry;
    static const auto table = [] {
        const int4 lanes = {0, 1, 2, 3};
        ConstantTable<channel_scale, group_step> t;
        t.set(channel_scale, 1.0F / 255.0F);
        t.set(byte_mask, int4{} + 0xFF);
        t.set(half_texel, 0.5F);
        t.set(one, 1.0F);
        t.set(rint_limit, 0x1p23F);
        for (const int pick : {pick_r, pick_g, pick_b, pick_a}) {
            t.set(pick, (4 * lanes + (pick - pick_r)) | ~0xFF);
        }
        t.set(lane_index, lanes);
        t.set(group_step, 4.0F);
        return t;
    }();
    return table.entry_0();
}

const float4* write_constants() {
    using enum WriteConstantTable::Entry;
    static const auto table = [] {
        ConstantTable<byte_scale, abs_mask> t;
        t.set(byte_scale, 255.0F);
        t.set(upper_clamp, 1.0F);
        t.set(abs_mask, int4{} + 0x7FFFFFFF);
        return t;
    }();
    return table.entry_0();
}

}  // namespace unorm8_rgbx::host
