// A small host: it loads the library and resamples a picture through the row reads and row writes.
// Usage: demo SHEET.png [PICTURE.png]

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include "examples/picture.h"
#include "host/calls.h"

namespace {

using namespace unorm8_rgbx;

constexpr int tile = 240;
constexpr int gap = 8;

// A white F on a ramp of colours: no mirror or turn leaves it looking the same.
Picture draw_picture(const FunctionTableTransposed& table) {
    Picture picture(12, 12);
    const ImageDescriptor image = picture.descriptor();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The stem and the two arms of the letter, the lower arm one pixel shorter than the
            // upper.
            const bool stem = x >= 3 && x < 5 && y >= 2 && y < 10;
            const bool arm = x >= 3 && ((y >= 2 && y < 4 && x < 9) || (y >= 5 && y < 7 && x < 8));
            // Stays within 0 to 1 over the 12 by 12 pixels: green ends at 11 / 14 and blue falls
            // from 0.9 to about 0.11.
            const float4 ramp = {float(x) / 11, float(y) / 14, 0.9F - float(x + y) / 28};
            table[FunctionTableTransposed::write_2d_fi](stem || arm ? float4{1, 1, 1} : ramp,
                                                        &image, {x, y});
        }
    }
    return picture;
}

// Turns the picture by 20 degrees and fits it into the middle of the tile at `corner`.
void draw_tile(const FunctionTableTransposed& table, Sampler sampler,
               const ImageDescriptor& picture, const ImageDescriptor& sheet, Int2 corner) {
    // Picture pixels for each pixel of the tile. The longer side comes to 0.42 * 240, about 101
    // pixels, so the turned picture leaves a wide margin in which the address modes show.
    const float zoom = std::max(picture.size[0], picture.size[1]) / (0.42F * tile);
    // The step in the picture for one pixel to the right in the tile; 0.35 is the angle in
    // radians.
    const float4 right = zoom * float4{std::cos(0.35F), -std::sin(0.35F)};
    // `right` turned by a quarter, with the same length, so the picture is not skewed or
    // stretched.
    const float4 down = {-right[1], right[0]};
    const float4 unit =
        sampler.coordinates == Coordinates::normalized ? picture.size : float4{} + 1;
    // 119.5, because the middle of 240 pixels falls between pixels 119 and 120.
    constexpr float to_middle = (tile - 1) / 2.0F;

    std::array<float4, tile> colours{};
    const host::RowBuffer row{colours.data(), tile};
    for (int y = 0; y < tile; ++y) {
        // Works backwards from the tile to the picture: the tile's middle lands on the picture's
        // middle, and each row starts half a tile to the left of that.
        const float4 origin = picture.size / 2 - to_middle * right + (float(y) - to_middle) * down;
        // Origin and step are divided by the same unit, so normalized samplers see the same points
        // as the others. One row buffer serves all rows, as each is written out before the next is
        // read.
        host::read_row(table, sampler, picture, {origin / unit, right / unit, 0, tile}, row);
        host::write_row(table, sheet, {corner.x, corner.y + y}, tile, row);
    }
}

// The library stays loaded for the whole function, since the tables hold pointers to its routines.
void run(const char* sheet_path, const char* picture_path) {
    const host::Library library(UNORM8_RGBX_LIBRARY);
    const host::Tables tables = library.tables();
    Picture picture =
        picture_path != nullptr ? load_png(picture_path) : draw_picture(tables.transposed);

    using enum AddressMode;
    // Four tiles by two, with a gap around each: 4 * 248 + 8 = 1000 by 2 * 248 + 8 = 504 pixels.
    Picture sheet(4 * (tile + gap) + gap, 2 * (tile + gap) + gap, 255);
    Int2 corner{gap, gap};
    for (const Filter filter : {Filter::nearest, Filter::linear}) {
        // The comparison below relies on the order of AddressMode, with both repeat modes at the
        // end. The order of this list must match the legend printed after saving.
        for (const AddressMode mode : {clamp, clamp_edge, clamp_repeat, clamp_mirrored_repeat}) {
            // The repeat modes exist for normalized coordinates only.
            const Coordinates coordinates =
                mode >= clamp_repeat ? Coordinates::normalized : Coordinates::unnormalized;
            draw_tile(tables.transposed, {coordinates, filter, mode}, picture.descriptor(),
                      sheet.descriptor(), corner);
            corner.x += tile + gap;
        }
        // Back to the left edge, one row of tiles further down.
        corner = {gap, corner.y + tile + gap};
    }
    save_png(sheet, sheet_path);

    std::printf(
        "Chose the %s build. Saved %s:\n"
        "  left to right: clamp to border, clamp to edge, repeat, mirrored repeat\n"
        "  top: nearest filter; bottom: linear filter\n",
        host::name(tables.build).c_str(), sheet_path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: demo SHEET.png [PICTURE.png]\n", stderr);
        return 2;
    }
    try {
        // With a single argument argv[2] is the null pointer that ends argv, and run then draws
        // its own picture.
        run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo: %s\n", error.what());
        return 1;
    }
}
