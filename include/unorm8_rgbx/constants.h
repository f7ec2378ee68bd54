// The two tables of constants that the host owns. An entry is 16 bytes, 16-byte aligned, and lies
// at its number from the table pointer; negative numbers lie below it. Entries not named here are
// the host's to use.
#pragma once

namespace unorm8_rgbx {

struct ReadConstantTable {
    enum Entry : int {
        channel_scale = -7,  // float4, 1/255 (0x3B808081) in every lane
        byte_mask = 2,       // int4, 0xFF in every lane
        half_texel = 3,      // float4, 0.5 in every lane
        one = 6,             // float4, 1.0 in every lane
        rint_limit = 7,      // float4, 2^23 in every lane
        pick_r = 8,          // byte shuffle: byte 4k holds 4k, the others have their top bit set
        pick_g = 9,          // the same with 4k + 1
        pick_b = 10,         // the same with 4k + 2
        pick_a = 11,         // the same with 4k + 3
        lane_index = 12,     // int4 (0, 1, 2, 3)
        group_step = 16,     // float4, 4.0 in every lane
    };
};

struct WriteConstantTable {
    enum Entry : int {
        byte_scale = -7,   // float4, 255.0 in every lane
        upper_clamp = -2,  // float4, 1.0 in every lane
        abs_mask = 10,     // int4, 0x7FFFFFFF in every lane
    };
};

}  // namespace unorm8_rgbx
