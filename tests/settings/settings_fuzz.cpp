// libFuzzer target: QDX.cfg's parser on arbitrary bytes. Whatever the bytes, each setting is
// one of its table's (a default is in its table too), and writing the settings back gives
// bytes that parse to the same settings.
#include <cstddef>
#include <cstdint>

#include "settings/display_codes.h"
#include "settings/display_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DisplaySettings s = parseDisplaySettings(data, size);
    const display_file::Codes codes{s.fullscreen, display_file::resolutionCode(s.width, s.height),
                                    display_file::depthCode(s.colorBits),
                                    display_file::refreshCode(s.refreshRate)};
    if (codes.resolution < 0 || codes.depth < 0 || codes.refresh < 0) __builtin_trap();
    const auto bytes = display_file::encode(codes);
    const DisplaySettings again = parseDisplaySettings(bytes.data(), bytes.size());
    if (again.fullscreen != s.fullscreen || again.width != s.width || again.height != s.height ||
        again.colorBits != s.colorBits || again.refreshRate != s.refreshRate) {
        __builtin_trap();
    }
    return 0;
}
