// The one list of routines. It defines them under their names and lays out the tables.
//
//   BLOCK(samplers, rules, layout, slot, signature, algorithm, template arguments...)
//       a routine for each of the samplers, which is the algorithm's first template argument, and
//       in the block's other slots the trap that the rules choose
//   FIXED(layout, slot, mode, signature, function)
//       the routine of one fixed slot
//
// A routine's name is its slot's, then the sampler's or the mode, the layout's suffix, the format
// and the build.
#pragma once

// clang-format off
#define ROUTINES(BLOCK, FIXED) \
    WIDE_ROUTINES(BLOCK, FIXED, plain, ReadRow, WriteRow) \
    WIDE_ROUTINES(BLOCK, FIXED, transposed, ReadRowTransposed, WriteRowTransposed) \
    \
    BLOCK(FLOAT_SAMPLERS,  float_coordinates, transposed, read_2d_ff,     ReadFF, read_pixel, image_2d) \
    BLOCK(FLOAT_SAMPLERS,  float_coordinates, transposed, read_3d_ff,     ReadFF, read_pixel, image_3d) \
    BLOCK(FLOAT_SAMPLERS,  float_coordinates, transposed, read_2d_arr_ff, ReadFF, read_pixel, array_2d) \
    BLOCK(X_ONLY_SAMPLERS, float_coordinates, transposed, read_1d_ff,     ReadFF, read_pixel, image_1d) \
    BLOCK(X_ONLY_SAMPLERS, float_coordinates, transposed, read_1d_arr_ff, ReadFF, read_pixel, array_1d) \
    \
    BLOCK(NEAREST_SAMPLERS, integer_results,              transposed, read_2d_if,     ReadIF, read_nearest, image_2d, int4) \
    BLOCK(NEAREST_SAMPLERS, integer_results_mirror_first, transposed, read_3d_if,     ReadIF, read_nearest, image_3d, int4) \
    BLOCK(NEAREST_SAMPLERS, integer_results_mirror_first, transposed, read_2d_arr_if, ReadIF, read_nearest, array_2d, int4) \
    BLOCK(NEAREST_SAMPLERS, integer_results,              transposed, read_2d_uf,     ReadUF, read_nearest, image_2d, uint4) \
    BLOCK(NEAREST_SAMPLERS, integer_results,              transposed, read_3d_uf,     ReadUF, read_nearest, image_3d, uint4) \
    BLOCK(NEAREST_SAMPLERS, integer_results,              transposed, read_2d_arr_uf, ReadUF, read_nearest, array_2d, uint4) \
    \
    INTEGER_COORDINATE_READS(BLOCK, fi, ReadFI, float4) \
    INTEGER_COORDINATE_READS(BLOCK, ii, ReadII, int4) \
    INTEGER_COORDINATE_READS(BLOCK, ui, ReadUI, uint4) \
    \
    FIXED(transposed, write_2d_fi,        _clamp_none, WriteF,       write_pixel) \
    FIXED(transposed, write_2d_ii,        _clamp_none, WriteI,       write_pixel) \
    FIXED(transposed, write_2d_ui,        _clamp_none, WriteU,       write_pixel) \
    FIXED(transposed, write_3d_fi,        _clamp_none, WriteFIn3d,   write_pixel) \
    FIXED(transposed, write_3d_ii,        _clamp_none, WriteIIn3d,   write_pixel) \
    FIXED(transposed, write_3d_ui,        _clamp_none, WriteUIn3d,   write_pixel) \
    FIXED(transposed, write8_array_2d_fi, _clamp_none, Write8Row,    write8_row) \
    FIXED(transposed, convert_pixel,      ,            ConvertPixel, convert_pixel)

#define WIDE_ROUTINES(BLOCK, FIXED, layout, RowRead, RowWrite) \
    BLOCK(FLOAT_SAMPLERS, float_coordinates, layout, read4_2d_ff,      Read4,     read_wide_2d, layout) \
    BLOCK(FLOAT_SAMPLERS, float_coordinates, layout, read8_2d_ff,      Read8,     read_wide_2d, layout) \
    BLOCK(FLOAT_SAMPLERS, float_coordinates, layout, read4_3d_ff,      Read4In3d, read_wide_3d, layout) \
    BLOCK(FLOAT_SAMPLERS, float_coordinates, layout, read_array_2d_ff, RowRead,   read_row,     layout) \
    FIXED(layout, write4_2d_fi,      _clamp_none, Write4,   write_wide<layout>) \
    FIXED(layout, write8_2d_fi,      _clamp_none, Write8,   write_wide<layout>) \
    FIXED(layout, write_array_2d_fi, _clamp_none, RowWrite, write_row)

#define INTEGER_COORDINATE_READS(BLOCK, types, Signature, Colour) \
    BLOCK(INTEGER_SAMPLERS, integer_coordinates, transposed, read_2d_##types,     Signature, read_nearest, image_2d, Colour) \
    BLOCK(INTEGER_SAMPLERS, integer_coordinates, transposed, read_3d_##types,     Signature, read_nearest, image_3d, Colour) \
    BLOCK(INTEGER_SAMPLERS, integer_coordinates, transposed, read_2d_arr_##types, Signature, read_nearest, array_2d, Colour)

// The sets of samplers. Each calls X(the sampler's part of a name, the sampler, ...).

#define SAMPLER(coordinates, filter, address) \
    (Sampler{Coordinates::coordinates, Filter::filter, AddressMode::address})

#define NAMED_SAMPLER(X, coordinates, filter, address, ...) \
    X(_##coordinates##_##filter##_##address, SAMPLER(coordinates, filter, address), __VA_ARGS__)

#define SAMPLERS_WITH_FILTER(X, filter, ...) \
    NAMED_SAMPLER(X, unnormalized, filter, clamp_none,            __VA_ARGS__) \
    NAMED_SAMPLER(X, unnormalized, filter, clamp,                 __VA_ARGS__) \
    NAMED_SAMPLER(X, unnormalized, filter, clamp_edge,            __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   filter, clamp_none,            __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   filter, clamp,                 __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   filter, clamp_edge,            __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   filter, clamp_repeat,          __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   filter, clamp_mirrored_repeat, __VA_ARGS__)

#define NEAREST_SAMPLERS(X, ...) SAMPLERS_WITH_FILTER(X, nearest, __VA_ARGS__)

#define FLOAT_SAMPLERS(X, ...) \
    SAMPLERS_WITH_FILTER(X, nearest, __VA_ARGS__) \
    SAMPLERS_WITH_FILTER(X, linear,  __VA_ARGS__)

// Where a 2D routine would blend the border above and below into an image of one row.
#define X_ONLY_SAMPLERS(X, ...) \
    NAMED_SAMPLER(X, unnormalized, linear, clamp, __VA_ARGS__) \
    NAMED_SAMPLER(X, normalized,   linear, clamp, __VA_ARGS__)

#define INTEGER_SAMPLERS(X, ...) \
    X(_clamp_none, SAMPLER(unnormalized, nearest, clamp_none), __VA_ARGS__) \
    X(_clamp,      SAMPLER(unnormalized, nearest, clamp),      __VA_ARGS__) \
    X(_clamp_edge, SAMPLER(unnormalized, nearest, clamp_edge), __VA_ARGS__)

#define NAME_IN_plain(slot, part) ROUTINE_NAME(slot##part)
#define NAME_IN_transposed(slot, part) ROUTINE_NAME(slot##part##_transposed)
// clang-format on
