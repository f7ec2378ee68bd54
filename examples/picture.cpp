#include "examples/picture.h"

#include <png.h>

#include <filesystem>
#include <stdexcept>

#include "host/descriptors.h"

namespace {

constexpr png_uint_32 largest_side = 8192;

struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }
};

}  // namespace

Picture::Picture(int columns, int rows, std::uint8_t grey)
    : width(columns),
      height(rows),
      bytes(std::size_t(columns) * std::size_t(rows) * unorm8_rgbx::bytes_per_pixel, grey) {}

unorm8_rgbx::ImageDescriptor Picture::descriptor() {
    return unorm8_rgbx::host::describe_2d(bytes.data(), width, height,
                                          std::int64_t{width} * unorm8_rgbx::bytes_per_pixel);
}

Picture load_png(const std::string& path) {
    Png png;
    const auto failure = [&](const std::string& why) {
        return std::runtime_error("cannot read " + path + " as a PNG picture: " + why);
    };
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) throw failure(png.message);
    if (png.width > largest_side || png.height > largest_side) {
        throw std::runtime_error(path + " is too large: " + std::to_string(png.width) + " x " +
                                 std::to_string(png.height) + " pixels, and a side may have " +
                                 std::to_string(largest_side));
    }
    png.format = PNG_FORMAT_RGB;
    Picture picture(int(png.width), int(png.height));
    if (png_image_finish_read(&png, nullptr, picture.bytes.data(), 0, nullptr) == 0) {
        throw failure(png.message);
    }
    return picture;
}

void save_png(const Picture& picture, const std::string& path) {
    Png png;
    png.width = png_uint_32(picture.width);
    png.height = png_uint_32(picture.height);
    png.format = PNG_FORMAT_RGB;
    const std::string draft = path + ".part";
    if (png_image_write_to_file(&png, draft.c_str(), 0, picture.bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + path + ": " + png.message);
    }
    std::filesystem::rename(draft, path);
}
