// libFuzzer target: the BMP decoder on arbitrary bytes (with its file header or as a bare
// DIB). Whatever it accepts holds exactly width x height x 3 bytes, within the limits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bmp_decoder.h"
#include "platform/message_box.h"

// No boxes while fuzzing: each refusal would try to reach a display.
void showMessageBox(const char*, const char*, MessageIcon) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    BmpLimits limits;
    limits.maxSide = 1024;  // small pictures keep the fuzzer fast; the checks are the same
    limits.maxPixels = 1024 * 1024;
    const std::optional<RgbImage> image = decodeBmp(bytes, "fuzz.bmp", limits);
    if (!image) return 0;
    const int64_t expected = int64_t{image->width} * image->height * 3;
    if (image->width <= 0 || image->height <= 0 || image->width > limits.maxSide ||
        image->height > limits.maxSide || static_cast<int64_t>(image->pixels.size()) != expected) {
        __builtin_trap();
    }
    return 0;
}
