// BMP size limits: a header that claims a picture larger than the limits is refused from the
// header alone, before memory is set aside for its pixels; pictures within them decode.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "model/bmp_decoder.h"

namespace {

// Every allocation of the test goes through operator new below, so that the test sees the
// largest one asked for. One over kRefusedBytes is refused rather than made: a decoder that
// asks for gigabytes fails the test without taking them from the machine.
constexpr size_t kRefusedBytes = size_t{64} << 20;
std::atomic<size_t> largestRequest{0};

}  // namespace

void* operator new(size_t bytes) {
    size_t seen = largestRequest.load();
    while (bytes > seen && !largestRequest.compare_exchange_weak(seen, bytes)) {
    }
    void* memory = bytes <= kRefusedBytes ? std::malloc(bytes == 0 ? 1 : bytes) : nullptr;
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

constexpr Rgb kGrey{10, 20, 30}, kRed{255, 0, 0};

// A picture of `width` x `rows` stored rows, alternating two colours.
BmpPicture picture(BmpHeader header, int width, int rows, bool topDown = false) {
    BmpPicture p;
    p.header = header;
    p.topDown = topDown;
    for (int row = 0; row < rows; ++row) {
        std::vector<Rgb> pixels;
        for (int x = 0; x < width; ++x) pixels.push_back((x + row) % 2 ? kRed : kGrey);
        p.storedRows.push_back(pixels);
    }
    return p;
}

void putLittleEndian(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A one-pixel file whose header claims width x height: a few bytes ask for it all.
std::vector<uint8_t> claiming(BmpHeader header, int64_t width, int64_t height) {
    std::vector<uint8_t> bytes = writeBmp(picture(header, 1, 1));
    const int field = header == BmpHeader::Core ? 2 : 4;
    putLittleEndian(bytes, 18, static_cast<uint32_t>(width), field);
    putLittleEndian(bytes, 18 + field, static_cast<uint32_t>(height), field);
    return bytes;
}

// 64 bytes: a 16384 x 16384 RLE8 picture whose data ends at once.
std::vector<uint8_t> rle8Claiming16384Square() {
    const uint8_t bytes[] = {0x42, 0x4d, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3e,
                             0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00,
                             0x00, 0x40, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x01, 0x00, 0x00,
                             0x00, 0x02, 0x00, 0x00, 0x00, 0x13, 0x0b, 0x00, 0x00, 0x13, 0x0b,
                             0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x01};
    return {bytes, bytes + sizeof bytes};
}

constexpr BmpLimits kDefault{};
constexpr BmpLimits kSmall{100, 1000};  // as a GL that takes 100 pixels a side might pass

struct TooLarge {
    const char* why;
    std::vector<uint8_t> bytes;
    BmpLimits limits;
};

TEST(BmpLimits, APictureOverTheLimitsIsRefusedBeforeItsPixelsAreSetAside) {
    const TooLarge cases[] = {
        {"65535 x 65535 at 24 bits in 58 bytes", claiming(BmpHeader::Info, 65535, 65535), kDefault},
        {"16384 x 16384 RLE8 in 64 bytes", rle8Claiming16384Square(), kDefault},
        {"core header, 65535 x 65535", claiming(BmpHeader::Core, 65535, 65535), kDefault},
        {"one column wider than 4096", writeBmp(picture(BmpHeader::Info, 4097, 1)), kDefault},
        {"top-down, one row taller than 4096", writeBmp(picture(BmpHeader::Info, 1, 4097, true)),
         kDefault},
        {"the most negative height", claiming(BmpHeader::Info, 1, INT32_MIN), kDefault},
        {"4096 x 4097: each side within, over the pixel budget",
         claiming(BmpHeader::Info, 4096, 4097), BmpLimits{8192, BmpLimits::kDefaultMaxPixels}},
        {"one column wider than the side given", writeBmp(picture(BmpHeader::Info, 101, 1)),
         kSmall},
        {"41 x 25: over the pixel budget given", writeBmp(picture(BmpHeader::Info, 41, 25)),
         kSmall},
    };
    for (const TooLarge& c : cases) {
        largestRequest = 0;
        const BmpResult result = decodeBmp(c.bytes, "big.bmp", c.limits);
        const size_t largest = largestRequest.load();
        EXPECT_FALSE(result.image.has_value()) << c.why;
        EXPECT_EQ(result.error, kBmpUnknownFormat) << c.why;
        EXPECT_LT(largest, size_t{1} << 20) << c.why << ": the decoder asked for that";
    }
}

struct WithinLimits {
    const char* why;
    BmpPicture picture;
    BmpLimits limits;
};

TEST(BmpLimits, APictureUpToTheLimitsDecodes) {
    const WithinLimits cases[] = {
        {"4096 x 1", picture(BmpHeader::Info, 4096, 1), kDefault},
        {"1 x 4096, top-down", picture(BmpHeader::Info, 1, 4096, true), kDefault},
        {"core header, 4096 x 2", picture(BmpHeader::Core, 4096, 2), kDefault},
        {"100 x 10: the side given", picture(BmpHeader::Info, 100, 10), kSmall},
        {"40 x 25: the pixel budget given", picture(BmpHeader::Info, 40, 25), kSmall},
    };
    for (const WithinLimits& c : cases) {
        const BmpResult result = decodeBmp(writeBmp(c.picture), "ok.bmp", c.limits);
        ASSERT_TRUE(result.image.has_value()) << c.why << ": " << result.error;
        EXPECT_EQ(result.image->width, static_cast<int32_t>(c.picture.storedRows[0].size()))
            << c.why;
        EXPECT_EQ(result.image->height, static_cast<int32_t>(c.picture.storedRows.size())) << c.why;
        EXPECT_EQ(result.image->pixels, packedRgb(c.picture)) << c.why;
    }
}

}  // namespace
