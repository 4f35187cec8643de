// The command line of lanebrook-render:
//   SCRIPT --out DIR [--every K] [--size WxH] [--from T] [--to T] [--seed S] [--data DIR]
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct RenderOptions {
    std::string script;
    std::string out;
    uint64_t every = 10;  // draw ticks from, from + every, ... up to `to`
    int width = 1024;     // the game's usual window
    int height = 768;
    uint64_t from = 0;
    std::optional<uint64_t> to;  // when absent: kTicksAfterLastEvent after the script's last event
    std::optional<uint32_t> seed;  // when absent: a recording's seed line, else 1
    std::string data;  // empty: data/ beside the program
    bool help = false;
};

// A whole throw: the ball reaches the pit and the pins settle within 3 s of the click.
constexpr uint64_t kTicksAfterLastEvent = 3000;
// The last tick drawn, at most: an hour of play.
constexpr uint64_t kMaxRenderTick = 3'600'000;
// The picture's sides, in pixels.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 4096;

struct RenderOptionsParse {
    bool ok = false;
    RenderOptions options;
    std::string error;  // names the option at fault
};

RenderOptionsParse parseRenderOptions(int argc, const char* const* argv);

extern const char* const kRenderUsage;
