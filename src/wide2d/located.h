// A 2D read has two steps: it locates its points, which is arithmetic, and then samples them. The
// row reads locate a block of points ahead, so that no load waits for its address.
#pragma once

#include "core/gathers.h"

namespace unorm8_rgbx::BUILD {

template <class V>
struct Located {
    V u, v;           // nearest or linear positions
    V wx, wy;         // the weights of a linear filter, if the points are ordinary
    Texels<V> first;  // the texel at or before each, if the points are ordinary
    bool ordinary;    // nearest: all lie in the image; linear: all are interior
};

template <Sampler S, class V>
Located<V> locate(const Image& image, V x, V y) {
    const Extent<V> width = image.extent<V>(0);
    const Extent<V> height = image.extent<V>(1);
    if constexpr (S.filter == Filter::linear) {
        const V u = linear_position<S>(x, width.size);
        const V v = linear_position<S>(y, height.size);
        const V wx = interior_weight<S.address>(u, width.last);
        const V wy = interior_weight<S.address>(v, height.last);
        return {u, v, wx, wy, Texels<V>::at(u, v), all((wx > 0.0F) & (wy > 0.0F))};
    } else {
        const V u = nearest_position<S>(x, width.size);
        const V v = nearest_position<S>(y, height.size);
        return {
            u,
            v,
            V{},
            V{},
            Texels<V>::at(u, v),
            S.address != AddressMode::clamp || all(covers(width.size, u) & covers(height.size, v))};
    }
}

}  // namespace unorm8_rgbx::BUILD
