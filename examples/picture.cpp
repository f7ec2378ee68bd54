#include "examples/picture.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// libpng reports a failure by a long jump, which must pass no destructor: each step that can fail
// runs in a frame of its own, and leaves its reason here.
class PngReader {
public:
    explicit PngReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
        if (file_ == nullptr) {
            reason = std::strerror(errno);
            return;
        }
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, keep_reason, ignore_warning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (info_ != nullptr) png_init_io(png_, file_);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_ != nullptr) std::fclose(file_);
    }

    // Whether `step(png, info)` ran to its end.
    template <typename Step>
    bool attempt(const Step& step) {
        if (info_ == nullptr) return false;
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        step(png_, info_);
        return true;
    }

    std::string reason = "out of memory";

private:
    static void keep_reason(png_structp png, png_const_charp reason) {
        static_cast<PngReader*>(png_get_error_ptr(png))->reason = reason;
        png_longjmp(png, 1);
    }
    static void ignore_warning(png_structp /*png*/, png_const_charp /*warning*/) {}

    std::FILE* file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// What libpng takes sRGB to be, and so what an untagged file has.
constexpr double srgb_gamma = 1 / 2.2;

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
    const auto failure = [&](const std::string& why) {
        return std::runtime_error("cannot read " + path + " as a PNG picture: " + why);
    };
    PngReader reader(path);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    double gamma = srgb_gamma;
    // Every file comes as 8-bit RGBA, with 16-bit samples rounded to 8 bits before anything else,
    // so that it reads as the 8-bit file made from it would.
    const bool has_header = reader.attempt([&](png_structp png, png_infop info) {
        png_read_info(png, info);
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        png_get_gAMA(png, info, &gamma);
    });
    if (!has_header) throw failure(reader.reason);
    if (width > largest_side || height > largest_side) {
        throw std::runtime_error(path + " is too large: " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels, and a side may have " +
                                 std::to_string(largest_side));
    }

    constexpr int rgba = 4;
    std::vector<std::uint8_t> bytes(std::size_t{width} * height * rgba);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &bytes[std::size_t{y} * width * rgba];
    if (!reader.attempt(
            [&](png_structp png, png_infop /*info*/) { png_read_image(png, rows.data()); })) {
        throw failure(reader.reason);
    }

    // Samples decode to linear light by the file's gamma, go onto black by their alpha, and encode
    // as sRGB.
    std::array<double, 256> light{};
    std::array<std::uint8_t, 256> opaque{};
    const auto encode = [](double linear) {
        return std::uint8_t(std::lround(255 * std::pow(linear, srgb_gamma)));
    };
    for (std::size_t sample = 0; sample < light.size(); ++sample) {
        light[sample] = std::pow(double(sample) / 255, 1 / gamma);
        opaque[sample] = encode(light[sample]);
    }
    Picture picture{int(width), int(height)};
    std::uint8_t* rgb = picture.bytes.data();
    for (auto pixel = bytes.cbegin(); pixel != bytes.cend(); pixel += rgba) {
        const std::uint8_t alpha = pixel[3];
        for (int c = 0; c < 3; ++c) {
            *rgb++ = alpha == 255 ? opaque[pixel[c]] : encode(light[pixel[c]] * alpha / 255);
        }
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
