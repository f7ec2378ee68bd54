/*
 * Draws random texture coordinates for tests and decides which ones a sampler accepts. Every
 * Inputs object starts its generator from the same seed, so the same sequence of calls repeats the
 * same values, and an added draw shifts those after it. Ordinary candidates are made in texel
 * units, divided down for normalized samplers, and redrawn until is_valid passes them.
 */
#include "tests/support/inputs.h"

#include <array>
#include <cmath>
#include <sstream>

namespace unorm8_rgbx::test {
namespace {

float unit(Sampler sampler, float size) {
    return sampler.coordinates == Coordinates::normalized ? size : 1.0F;
}

}  // namespace

std::string describe(Sampler sampler) {
    constexpr std::array<const char*, 2> filters = {"nearest", "linear"};
    constexpr std::array<const char*, 5> modes = {"none", "clamp to border", "clamp to edge",
                                                  "repeat", "mirrored repeat"};
    std::ostringstream text;
    const auto say = [&](const auto& words, auto value, const char* field) {
        // A negative value wraps to a huge size_t, so it too fails this bound and prints as a
        // number.
        if (std::size_t(value) < words.size()) {
            text << words[std::size_t(value)];
        } else {
            text << field << ' ' << int(value);
        }
    };
    const bool normalized = sampler.coordinates == Coordinates::normalized;
    text << "sampler " << int(sampler.index()) << " (" << (normalized ? "" : "un")
         << "normalized, ";
    say(filters, sampler.filter, "filter");
    text << ", ";
    say(modes, sampler.address, "address mode");
    if (sampler.mip != MipMode::none) text << ", mip mode " << int(sampler.mip);
    text << ')';
    return text.str();
}

std::vector<Sampler> float_samplers() {
    std::vector<Sampler> samplers;
    for (const int index : {0, 1, 2, 8, 9, 10, 11, 12, 16, 17, 18, 24, 25, 26, 27, 28}) {
        samplers.push_back(Sampler::from_index(SamplerIndex(index)));
    }
    return samplers;
}

bool is_valid(Sampler sampler, float coordinate, float size) {
    const float u = coordinate * unit(sampler, size);
    switch (sampler.address) {
        case AddressMode::clamp:
        case AddressMode::clamp_edge: return true;
        case AddressMode::clamp_none:
            // Written as a negation so that NaN passes; there is no upper limit here.
            if (sampler.filter == Filter::nearest) return !(u < 0.0F);
            // NaN fails here. The upper bound is taken in double because a large float size would
            // lose the half.
            return u >= 0.5F && double(u) <= double(size) - 0.5;
        // Limits the coordinate as passed, not its texel position; NaN and infinities fail the
        // comparison.
        default: return std::abs(coordinate) < 0x1p31F;
    }
}

// Both ends are included: integer(-8, 8) takes a remainder by 17, 0 to 16, and adds -8. highest
// must not be below lowest, so one_of needs a non-empty list.
int Inputs::integer(int lowest, int highest) {
    return lowest + int(random_() % unsigned(highest - lowest + 1));
}

// The random factor stays strictly between 0 and 1, but rounding to float can still return
// highest.
float Inputs::real(float lowest, float highest) {
    return float(lowest + double(highest - lowest) * (double(random_()) * 0x1p-31));
}

float Inputs::extreme() {
    return one_of({nan, infinity, 3e38F, 1e30F, 3e9F, 0x1p31F, 0x1.fffffep30F, 0x1p30F,
                   715827904.0F, 1431655808.0F, 0x1p24F, 4194304.5F, 0x1p-25F, 1e-40F, 0.0F}) *
           one_of({1.0F, -1.0F});
}

float Inputs::position(float size) {
    // Up to four texels either side of an edge, in half steps: size 16 with a draw of 3 gives
    // 17.5.
    const float landmark = one_of({0.0F, size}) + 0.5F * float(integer(-8, 8));
    switch (integer(0, 9)) {
        case 0: return extreme();
        case 1: return real(-3.0F * size, 3.0F * size);
        case 2: return landmark;
        case 3: return std::nextafter(landmark, one_of({infinity, -infinity}));
        case 4: return landmark + real(-1.0F, 1.0F);
        case 5: return std::floor(real(0.0F, size)) + 0.5F;
        default: return real(0.0F, size);
    }
}

// Needs a size of at least 1: below that, linear clamp_none accepts nothing and the loop would not
// end.
float Inputs::coordinate(Sampler sampler, float size) {
    while (true) {
        const float q = integer(0, 19) == 0 ? extreme() : position(size) / unit(sampler, size);
        if (is_valid(sampler, q, size)) return q;
    }
}

float4 Inputs::coordinates(Sampler sampler, float size, float spacing) {
    float4 q = float4{0, 1, 2, 3} * (spacing / unit(sampler, size)) + coordinate(sampler, size);
    // Values 0 to 3 replace that one lane, so about a quarter of the batches break the even
    // spacing on purpose.
    const int stray = integer(0, 15);
    for (int k = 0; k < 4; ++k) {
        if (k == stray || !is_valid(sampler, q[k], size)) q[k] = coordinate(sampler, size);
    }
    return q;
}

}  // namespace unorm8_rgbx::test
