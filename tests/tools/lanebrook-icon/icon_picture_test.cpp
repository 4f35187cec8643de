// The icon the build draws, as a desktop shows it: rasterised by librsvg (rsvg-convert; GTK's
// icon loader uses the same library) at each hicolor size, no pixel well inside its silhouette
// lets the background through, as the seams between a facet and the next would. And the file
// stays small.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

const std::string kIcon = LANEBROOK_ICON_SVG;
constexpr std::uintmax_t kMaxBytes = 30 * 1024;
// Pixels this close to the background (in either direction, diagonals too) are the outline's
// own smoothing, partly covered; any further in must be covered whole.
constexpr int kOutlineWidth = 2;
constexpr uint8_t kMostlyCovered = 128;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint8_t alpha(int x, int y) const { return rgba[4 * (static_cast<size_t>(y) * width + x) + 3]; }
};

Picture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba = std::move(pixels);
    return picture;
}

// The background: every pixel more background than shape that the picture's edge reaches
// through others (4 ways). A seam between two faces inside the silhouette is mostly covered
// (each face covers its side of the pixel), so the fill stops at it; a notch between two
// outlines is reached.
std::vector<bool> background(const Picture& p) {
    std::vector<bool> reached(static_cast<size_t>(p.width) * p.height, false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
        const size_t at = static_cast<size_t>(y) * p.width + x;
        if (reached[at] || p.alpha(x, y) >= kMostlyCovered) return;
        reached[at] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < p.width; ++x) visit(x, 0), visit(x, p.height - 1);
    for (int y = 0; y < p.height; ++y) visit(0, y), visit(p.width - 1, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    return reached;
}

bool nearBackground(const std::vector<bool>& reached, const Picture& p, int x, int y) {
    for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
        for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) return true;
            if (reached[static_cast<size_t>(ny) * p.width + nx]) return true;
        }
    }
    return false;
}

TEST(IconPicture, IsSmall) { EXPECT_LT(std::filesystem::file_size(kIcon), kMaxBytes) << kIcon; }

class IconPictureAtSize : public testing::TestWithParam<int> {};

TEST_P(IconPictureAtSize, HasNoSeamInsideItsSilhouette) {
    const int size = GetParam();
    TempDir dir;
    const std::string png = dir.file("icon.png");
    const std::string command = "rsvg-convert -w " + std::to_string(size) + " -h " +
                                std::to_string(size) + " -o '" + png + "' '" + kIcon + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Picture picture = readPng(png);
    ASSERT_EQ(picture.width, size) << png;
    ASSERT_EQ(picture.height, size);

    const std::vector<bool> reached = background(picture);
    int inside = 0, seams = 0;
    std::ostringstream where;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (nearBackground(reached, picture, x, y)) continue;
            ++inside;
            if (picture.alpha(x, y) == 255) continue;
            if (++seams <= 5) where << " (" << x << ", " << y << ") alpha " << +picture.alpha(x, y);
        }
    }
    EXPECT_GT(inside, 0) << "nothing drawn";
    EXPECT_EQ(seams, 0) << seams << " of " << inside
                        << " pixels inside show the background:" << where.str();
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, IconPictureAtSize,
                         testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
