/*
 * Works out nearest and linear reads from single texels. A coordinate passes through texel_units,
 * which applies the address mode, and then nearest_index or linear_taps turns it into integer
 * indices. texel_bytes fetches those, with zeros outside the image, and blend joins them along x,
 * then y, then z. Bytes are scaled to colours before or after the blend along x, as Form says, and
 * the two orders can round differently. That is why read_pixel and the 2D read4 choose the form
 * from the taps, while gather4 keeps to Form::scaled.
 */
#include "tests/reference/sampling.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "tests/support/test_image.h"

namespace unorm8_rgbx::reference {
namespace {

constexpr auto scale = std::bit_cast<float>(0x3B808081);
constexpr std::int64_t far_outside = -(std::int64_t{1} << 31);

// NaN becomes the upper bound.
float bounded(float v, float upper) { return std::max(v < upper ? v : upper, 0.0F); }

std::int64_t to_index(float whole) {
    // NaN, infinity and magnitudes from 2^31 up fail the comparison, so they are never cast and
    // get an index that in_image rejects.
    return std::abs(whole) < 0x1p31F ? std::int64_t(whole) : far_outside;
}

float texel_units(Sampler sampler, float q, float size) {
    const bool normalized = sampler.coordinates == Coordinates::normalized;
    switch (sampler.address) {
        case AddressMode::clamp_edge: return normalized ? size * bounded(q, 1) : bounded(q, size);
        // For a tiny negative q the difference rounds to exactly 1, so the result can equal size;
        // nearest_index turns that into texel 0.
        case AddressMode::clamp_repeat: return size * (q - std::floor(q));
        // For q = 1.25, rint(0.625) is 1 and |1.25 - 2| gives 0.75.
        case AddressMode::clamp_mirrored_repeat: return size * std::abs(q - 2 * std::rint(q / 2));
        default: return normalized ? size * q : q;
    }
}

std::int64_t nearest_index(Sampler sampler, float q, float size) {
    const float u = texel_units(sampler, q, size);
    switch (sampler.address) {
        // NaN takes the last texel. The cast truncates, so u = -0.5 gives texel 0 here, but -1 and
        // thus the border under clamp, which uses floor.
        case AddressMode::clamp_none: return to_index(u < size - 1 ? u : size - 1);
        case AddressMode::clamp: return to_index(std::floor(u));
        case AddressMode::clamp_repeat: return u == size ? 0 : to_index(u);
        // The upper bound itself is a possible u: size 10 and u = 10 give texel 9.
        default: return to_index(u) - (u >= size ? 1 : 0);
    }
}

bool in_image(const ImageDescriptor& image, int axis, std::int64_t index) {
    // max_index is inclusive, so -1 leaves no index inside.
    return index >= 0 && index <= image.max_index[axis];
}

bool in_image(const ImageDescriptor& image, int axis, Taps taps) {
    return in_image(image, axis, taps.i0) && in_image(image, axis, taps.i1);
}

float4 to_floats(int4 bytes) { return __builtin_convertvector(bytes, float4); }

float4 row_value(const ImageDescriptor& image, Form form, Taps x, std::int64_t y, std::int64_t z) {
    if (form == Form::scaled) {
        return blend(texel(image, x.i0, y, z), texel(image, x.i1, y, z), x.weight);
    }
    return scale * blend(to_floats(texel_bytes(image, x.i0, y, z)),
                         to_floats(texel_bytes(image, x.i1, y, z)), x.weight);
}

// A single-pixel read blends nothing within a row or a slice that lies outside, so a NaN weight
// does not show there.
float4 filter_pixel(const ImageDescriptor& image, Form form, const std::array<Taps, 3>& taps) {
    const Taps x = taps[0];
    const Taps y = taps[1];
    const Taps z = taps[2];
    // An axis that is not read has zeroed taps: both ends are index 0 with weight 0, so its blend
    // returns the first end unchanged.
    const auto slice = [&](std::int64_t k) {
        const auto row = [&](std::int64_t j) {
            return in_image(image, 1, j) ? row_value(image, form, x, j, k) : float4{};
        };
        return in_image(image, 2, k) ? blend(row(y.i0), row(y.i1), y.weight) : float4{};
    };
    return blend(slice(z.i0), slice(z.i1), z.weight);
}

bool some_in_image(const ImageDescriptor& image, int axis, Taps taps) {
    return in_image(image, axis, taps.i0) || in_image(image, axis, taps.i1);
}

// Each point's pair on the rows of the first, two texels on from the one before.
bool is_stride_2_run(const std::array<Taps, 4>& x, const std::array<Taps, 4>& y) {
    for (std::size_t k = 0; k < 4; ++k) {
        if (y[k].i0 != y[0].i0 || y[k].i1 != y[0].i1) return false;
        // Pairs (4, 5), (6, 7), (8, 9), (10, 11) pass. A point on a texel centre fails, because
        // its i1 equals its i0.
        if (x[k].i0 != x[0].i0 + 2 * std::int64_t(k) || x[k].i1 != x[k].i0 + 1) return false;
    }
    return true;
}

Group each_point(auto colour_of) {
    return {colour_of(0), colour_of(1), colour_of(2), colour_of(3)};
}

Group sample4(const ImageDescriptor& image, Sampler sampler, Form form, float4 x, float4 y) {
    return each_point([&](int k) {
        if (sampler.filter == Filter::nearest)
            return read_pixel(image, sampler, 2, float4{x[k], y[k]});
        return bilinear(image, form, linear_taps(sampler, x[k], image.size[0]),
                        linear_taps(sampler, y[k], image.size[1]));
    });
}

}  // namespace

Path bilinear_path(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y) {
    std::array<Taps, 4> xs{};
    std::array<Taps, 4> ys{};
    bool inside = true;
    bool seen = false;
    for (std::size_t k = 0; k < 4; ++k) {
        xs.at(k) = linear_taps(sampler, x[int(k)], image.size[0]);
        ys.at(k) = linear_taps(sampler, y[int(k)], image.size[1]);
        inside = inside && in_image(image, 0, xs.at(k)) && in_image(image, 1, ys.at(k));
        // A NaN or infinite coordinate gives a NaN weight, which shows in a blend even of zeros,
        // so such a group must not count as border.
        const bool finite = std::isfinite(xs.at(k).weight) && std::isfinite(ys.at(k).weight);
        seen = seen || !finite ||
               (some_in_image(image, 0, xs.at(k)) && some_in_image(image, 1, ys.at(k)));
    }
    // Only clamp to border leaves texels outside; under address mode none the caller stays inside.
    if (!inside && sampler.address == AddressMode::clamp) {
        return seen ? Path::straddling : Path::border;
    }
    return inside && is_stride_2_run(xs, ys) ? Path::stride_2_run : Path::texel_gather;
}

const char* name(Path path) {
    switch (path) {
        case Path::border: return "border";
        case Path::straddling: return "straddling";
        case Path::stride_2_run: return "stride_2_run";
        case Path::texel_gather: break;
    }
    return "texel_gather";
}

// The size must be at least 1 except under clamp_none and clamp, since the other modes divide by
// it or clamp to size - 1.
Taps linear_taps(Sampler sampler, float coordinate, float size) {
    // Texel centres lie at halves. Unnormalized 2.75 gives u = 2.25, so taps 2 and 3 with weight
    // 0.25; 2.5 gives u = 2, so both taps are 2 and no neighbour is read.
    const float u = texel_units(sampler, coordinate, size) - 0.5F;
    const float whole = std::floor(u);
    const auto fix_up = [&](std::int64_t index) {
        const auto count = std::int64_t(size);
        switch (sampler.address) {
            case AddressMode::clamp_none:
            case AddressMode::clamp: return index;
            // With size 8 and q = 0, u is -0.5 and the taps -1 and 0 become 7 and 0.
            case AddressMode::clamp_repeat: return (index + count) % count;
            default: return std::clamp<std::int64_t>(index, 0, count - 1);
        }
    };
    return {fix_up(to_index(whole)), fix_up(to_index(whole) + (whole != u ? 1 : 0)), u - whole};
}

// Weight 0 gives `a` exactly, and equal ends give `a` for any finite weight, but a NaN weight
// gives NaN even between two zeros.
float4 blend(float4 a, float4 b, float weight) { return a + weight * (b - a); }

int4 texel_bytes(const ImageDescriptor& image, std::int64_t x, std::int64_t y, std::int64_t z) {
    // Comes before pixel_of so that no pixel outside the image is addressed. Alpha is 0 out here,
    // but 255 inside whatever the fourth byte holds.
    if (!in_image(image, 0, x) || !in_image(image, 1, y) || !in_image(image, 2, z)) return int4{};
    const std::uint8_t* const pixel = test::pixel_of(image, x, y, z);
    return int4{pixel[0], pixel[1], pixel[2], 255};
}

float4 texel(const ImageDescriptor& image, std::int64_t x, std::int64_t y, std::int64_t z) {
    return to_floats(texel_bytes(image, x, y, z)) * scale;
}

float4 bilinear(const ImageDescriptor& image, Form form, Taps x, Taps y, std::int64_t z) {
    // Rows outside are blended too, unlike in filter_pixel, so a NaN weight in x shows even there.
    return blend(row_value(image, form, x, y.i0, z), row_value(image, form, x, y.i1, z), y.weight);
}

ImageDescriptor layer(const ImageDescriptor& array, float coordinate) {
    // Only `data` changes; size and max_index stay those of the array, so the chosen layer is read
    // at z = 0. A NaN coordinate selects the last layer.
    ImageDescriptor image = array;
    image.data =
        test::pixel_of(array, 0, 0, to_index(bounded(std::rint(coordinate), array.size[2] - 1)));
    return image;
}

int4 nearest_bytes(const ImageDescriptor& image, Sampler sampler, int axes, float4 coordinate) {
    const auto index = [&](int axis) {
        return axis < axes ? nearest_index(sampler, coordinate[axis], image.size[axis]) : 0;
    };
    return texel_bytes(image, index(0), index(1), index(2));
}

float4 read_pixel(const ImageDescriptor& image, Sampler sampler, int axes, float4 coordinate) {
    if (sampler.filter == Filter::nearest) {
        return to_floats(nearest_bytes(image, sampler, axes, coordinate)) * scale;
    }
    std::array<Taps, 3> taps{};
    bool all_inside = true;
    for (int axis = 0; axis < axes; ++axis) {
        taps.at(std::size_t(axis)) = linear_taps(sampler, coordinate[axis], image.size[axis]);
        all_inside = all_inside && in_image(image, axis, taps.at(std::size_t(axis)));
    }
    if (axes == 1 && !std::isfinite(taps[0].weight)) return float4{};
    // Only neighbouring texels that lie inside blend as bytes. A point on a centre (i1 equal to
    // i0) or a wrapped pair such as 7 and 0 is scaled first.
    const bool is_pair = all_inside && taps[0].i1 == taps[0].i0 + 1;
    return filter_pixel(image, is_pair ? Form::byte_units : Form::scaled, taps);
}

Group gather4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y) {
    return sample4(image, sampler, Form::scaled, x, y);
}

Group read4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y) {
    // The four points share one form: a single point off the stride-2 pattern turns the whole
    // group to Form::scaled.
    const bool run = sampler.filter == Filter::linear &&
                     bilinear_path(image, sampler, x, y) == Path::stride_2_run;
    return sample4(image, sampler, run ? Form::byte_units : Form::scaled, x, y);
}

Group read4(const ImageDescriptor& image, Sampler sampler, float4 x, float4 y, float4 z) {
    return each_point([&](int k) {
        const float4 point = {x[k], y[k], z[k]};
        if (sampler.filter == Filter::nearest) return read_pixel(image, sampler, 3, point);
        const auto taps = [&](int axis) {
            return linear_taps(sampler, point[axis], image.size[axis]);
        };
        // Both slices are blended even where one lies outside, so a NaN weight shows here that
        // read_pixel could hide.
        return blend(bilinear(image, Form::scaled, taps(0), taps(1), taps(2).i0),
                     bilinear(image, Form::scaled, taps(0), taps(1), taps(2).i1), taps(2).weight);
    });
}

}  // namespace unorm8_rgbx::reference
