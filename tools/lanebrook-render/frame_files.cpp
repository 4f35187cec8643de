// PNG frames and the WebP animation, written into the output folder.
#include "tools/lanebrook-render/frame_files.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <future>

namespace {

// Frames are an intermediate that is written often: zlib's fastest level and one fixed row
// filter (each byte less its left neighbour: the lane's gradients) make files a little larger
// and several times quicker to write than libpng's defaults.
constexpr int kPngCompression = 1;

void appendPng(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flushNothing(png_structp) {}

// Encodes one picture into `out`; false when libpng fails (it reports through longjmp, so
// nothing with a destructor lives in this function).
bool encodePng(const uint8_t* rgb, int width, int height, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    out->clear();
    png_set_write_fn(png, out, appendPng, flushNothing);
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t row = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgb + y * row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string systemReason() { return std::strerror(errno); }

}  // namespace

FrameFiles::~FrameFiles() {
    if (pngWriter_.valid()) pngWriter_.wait();
    animation_.discard();  // while its folder is still open
    if (dirFd_ >= 0) close(dirFd_);
}

bool FrameFiles::open(const std::string& dir, int width, int height, std::string& error) {
    dir_ = dir;
    width_ = width;
    height_ = height;
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        error = "cannot make the folder " + dir + ": " + systemReason();
        return false;
    }
    dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        error = "cannot open the folder " + dir + ": " + systemReason();
        return false;
    }
    return animation_.open(dirFd_, dir, kAnimationName, width, height, error);
}

bool FrameFiles::add(uint64_t tick, uint64_t ms, const std::vector<uint8_t>& rgb,
                     std::string& error) {
    // The frame's PNG is made on another thread while this one feeds the animation and the
    // next frame is drawn: on two cores the frames come out at about the pace of the slower
    // half. One PNG at a time is in flight, so its picture is the only copy kept.
    if (!collectPng(error)) return false;
    pngRgb_ = rgb;
    pngWriter_ = std::async(std::launch::async, [this, tick] { return writePng(tick); });

    return animation_.add(ms, rgb, error);
}

std::string FrameFiles::writePng(uint64_t tick) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06" PRIu64 ".png", tick);
    std::string error;
    if (!encodePng(pngRgb_.data(), width_, height_, &png_))
        error = "cannot encode " + dir_ + "/" + name + " (libpng)";
    else
        writeStagedFile(dirFd_, dir_, name, png_.data(), png_.size(), error);
    return error;
}

bool FrameFiles::collectPng(std::string& error) {
    if (!pngWriter_.valid()) return true;
    error = pngWriter_.get();
    return error.empty();
}

bool FrameFiles::finish(uint64_t endMs, std::string& error) {
    if (!collectPng(error)) return false;
    return animation_.finish(endMs, error);
}
