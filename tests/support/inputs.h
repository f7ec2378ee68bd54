// Samplers, and repeatable random coordinates that favour the places where reads go wrong.
#pragma once

#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "unorm8_rgbx/sampler.h"
#include "unorm8_rgbx/vectors.h"

namespace unorm8_rgbx::test {

inline constexpr float nan = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr Sampler unnormalized(Filter filter, AddressMode address) {
    return {Coordinates::unnormalized, filter, address};
}

// As "sampler 26 (normalized, linear, clamp to edge)". A field without a name, as in a trap's
// index, shows its number.
std::string describe(Sampler sampler);

// The sixteen that reads with float coordinates and float results allow.
std::vector<Sampler> float_samplers();

// Whether a caller may pass this coordinate on an axis of this size.
bool is_valid(Sampler sampler, float coordinate, float size);

class Inputs {
public:
    int integer(int lowest, int highest);
    float real(float lowest, float highest);

    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return choices.begin()[integer(0, int(choices.size()) - 1)];
    }

    // NaN, infinite, huge or tiny.
    float extreme();

    // In texel units: in the image, on or beside a centre or an edge, or far away.
    float position(float size);

    // Valid coordinates: one, and four that are often evenly spaced.
    float coordinate(Sampler sampler, float size);
    float4 coordinates(Sampler sampler, float size, float spacing);

private:
    std::minstd_rand random_{1};
};

}  // namespace unorm8_rgbx::test
