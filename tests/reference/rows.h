// What the row reads must store. Where the library computes ranges of groups, this walks the groups
// one at a time and tests each.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/calls.h"

namespace unorm8_rgbx::reference {

struct Row {
    std::vector<float4> points;
    std::vector<std::string> group_paths;  // how each group was computed
    std::set<std::string> paths;           // every way in which some group was computed
};

Row read_row(const ImageDescriptor& image, Sampler sampler, Arrangement arrangement,
             const host::Line& line);

}  // namespace unorm8_rgbx::reference
