// The replay script of lanebrook-trace: input events by tick, parsed whole before anything runs.
//
// One event a line, `TICK EVENT ARGS`: `cursor X Y`, `keydown VK`, `keyup VK`, `lclick`,
// `rclick`. `#` starts a comment, blank lines are ignored, ticks never decrease.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptEventKind { Cursor, KeyDown, KeyUp, LeftClick, RightClick };

struct ScriptEvent {
    uint64_t tick;
    ScriptEventKind kind;
    int32_t a;  // cursor X, or the virtual-key code
    int32_t b;  // cursor Y
};

struct ScriptParse {
    bool ok = false;
    std::vector<ScriptEvent> events;  // in file order
    std::string error;                // "line N: ..." when not ok; N counts every line
};

ScriptParse parseTraceScript(std::string_view text);
