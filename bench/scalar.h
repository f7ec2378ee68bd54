// What a runtime would write without this library: plain C++, specialised for the sampler, behind
// one indirect call a pixel.
#pragma once

#include "unorm8_rgbx/descriptor.h"
#include "unorm8_rgbx/sampler.h"

namespace unorm8_rgbx::bench {

using ScalarRead = void(const ImageDescriptor& image, float x, float y, float z, float* colour);
using ScalarWrite = void(const ImageDescriptor& image, Int2 at, const float* colour);

// Throws std::invalid_argument for a sampler that no case uses.
ScalarRead* scalar_reader(Sampler sampler, bool is_3d);
ScalarWrite* scalar_writer();

}  // namespace unorm8_rgbx::bench
