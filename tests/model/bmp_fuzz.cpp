// libFuzzer target: the BMP decoder on arbitrary bytes (with its file header or as a bare
// DIB). Whatever it accepts holds exactly width x height x 3 bytes, within the limits; whatever
// it refuses comes with a message.
#include <cstddef>
#include <cstdint>

#include "model/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BmpLimits limits;
    limits.maxSide = 1024;  // small pictures keep the fuzzer fast; the checks are the same
    limits.maxPixels = 1024 * 1024;
    const BmpResult result = decodeBmp(data, size, "fuzz.bmp", limits);
    if (!result.image) {
        if (result.error.empty()) __builtin_trap();
        return 0;
    }
    const RgbImage& image = *result.image;
    const int64_t expected = int64_t{image.width} * image.height * 3;
    if (!result.error.empty() || image.width <= 0 || image.height <= 0 ||
        image.width > limits.maxSide || image.height > limits.maxSide ||
        static_cast<int64_t>(image.pixels.size()) != expected) {
        __builtin_trap();
    }
    return 0;
}
