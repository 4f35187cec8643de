// libFuzzer target: the replay-script parser on arbitrary text. An accepted script is one the
// replay can run: ticks never decrease, key codes index the key table, and a recording's end
// comes after its every event.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "session/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScriptParse parse =
        parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parse.ok) {
        if (parse.error.empty() || !parse.events.empty()) __builtin_trap();
        return 0;
    }
    uint64_t lastTick = 0;
    for (const ScriptEvent& event : parse.events) {
        if (event.tick < lastTick) __builtin_trap();
        lastTick = event.tick;
        const bool key =
            event.kind == ScriptEventKind::KeyDown || event.kind == ScriptEventKind::KeyUp;
        if (key && (event.a < 0 || event.a > 255)) __builtin_trap();
        if (parse.hasEnd && event.tick >= parse.endTicks) __builtin_trap();
    }
    return 0;
}
