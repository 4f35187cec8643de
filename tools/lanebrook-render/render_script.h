// The script lanebrook-render replays: lanebrook-trace's format, read and checked whole before
// anything is drawn, by the same rules as lanebrook-trace and the game's replay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/script.h"

struct RenderScript {
    bool ok = false;
    std::vector<ScriptEvent> events;
    std::string error;     // "PATH: line N: ..." for a fault in the text, else "cannot read ..."
    bool hasSeed = false;  // a recording's seed line
    uint32_t seed = 0;
    std::vector<std::string> players;  // a recorded game of frames'; none for free play
    bool hasEnd = false;  // a recording's end line: the ticks the game ran
    uint64_t endTicks = 0;
    std::string note;  // "PATH: line N: cut short, ...": a recording's cut last line left out
};

// Reads the script at path ("-": standard input) and parses it.
RenderScript readRenderScript(const std::string& path);

// The same on text already read; `name` starts each message.
RenderScript parseRenderScript(const std::string& name, std::string_view text);
