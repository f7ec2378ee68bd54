// Pictures in memory, and as PNG files. Failures throw std::runtime_error with a one-line message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "unorm8_rgbx/descriptor.h"

struct Picture {
    int width, height;
    std::vector<std::uint8_t> bytes;  // R, G, B, with no padding

    Picture(int columns, int rows, std::uint8_t grey = 0);

    [[nodiscard]] unorm8_rgbx::ImageDescriptor descriptor();
};

// Transparent parts come out black. A 16-bit file reads as the 8-bit one made from it by rounding.
Picture load_png(const std::string& path);

// Replaces the file only once the new one is complete.
void save_png(const Picture& picture, const std::string& path);
