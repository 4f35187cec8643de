// The script lanebrook-render replays: lanebrook-trace's format, read and checked whole before
// anything is drawn, and held to a text file's form: a script that is binary or cut short is
// refused rather than drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/lanebrook-trace/trace_script.h"

struct RenderScript {
    bool ok = false;
    std::vector<ScriptEvent> events;
    std::string error;  // "PATH: line N: ..." for a fault in the text, else "cannot read ..."
    bool hasSeed = false;  // a recording's seed line
    uint32_t seed = 0;
    bool hasEnd = false;  // a recording's end line: the ticks the game ran
    uint64_t endTicks = 0;
};

// Reads the script at path ("-": standard input) and parses it. Beyond lanebrook-trace's own
// checks: a NUL byte is binary data, not a script; and text must end with a newline (and so
// not be empty), so that a file cut inside its last line is not taken for a shorter script.
RenderScript readRenderScript(const std::string& path);

// The same checks on text already read; `name` starts each message.
RenderScript parseRenderScript(const std::string& name, std::string_view text);
