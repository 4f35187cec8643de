// The command line of lanebrook-render:
//   SCRIPT [--out DIR] [--audio FILE] [--every K] [--size WxH] [--from T] [--to T] [--seed S] [--data DIR]
//          [--max-frames N], --help, --version
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A whole throw: the ball reaches the pit and the pins settle within 3 s of the click.
constexpr uint64_t kTicksAfterLastEvent = 3000;
// The last tick drawn, at most: the longest game any tool replays, 24 hours of 1 ms ticks (a
// recording's `end` counts at most this many).
constexpr uint64_t kMaxRenderTick = 86'400'000;
// The most frames drawn unless --max-frames says more: 100 s of play at the default --every,
// about 8 GB of files and ten minutes of drawing at the default size (measured: 18 frames a
// second on two cores), where a throw is about 300 frames. A longer run is asked for by name,
// never started by a slip in --to.
constexpr uint64_t kDefaultMaxFrames = 10'000;
// --max-frames at most: every tick of the longest game.
constexpr uint64_t kMaxFramesLimit = kMaxRenderTick + 1;
// The picture's sides, in pixels.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 4096;

struct RenderOptions {
    std::string script;
    std::string out;    // empty: no pictures (then --audio is needed)
    std::string audio;  // a WAV file of the sound, when not empty
    uint64_t every = 10;  // draw ticks from, from + every, ... up to `to`
    int width = 1024;     // the game's usual window
    int height = 768;
    uint64_t from = 0;
    std::optional<uint64_t> to;  // when absent: kTicksAfterLastEvent after the script's last event
    std::optional<uint32_t> seed;  // when absent: a recording's seed line, else 1
    std::string data;              // empty: data/ beside the program
    uint64_t maxFrames = kDefaultMaxFrames;
    bool help = false;     // --help: print the usage and end
    bool version = false;  // --version: print the version line and end
};

struct RenderOptionsParse {
    bool ok = false;
    RenderOptions options;
    std::string error;  // names the option at fault
};

RenderOptionsParse parseRenderOptions(int argc, const char* const* argv);

extern const char* const kRenderUsage;
// "lanebrook-render VERSION" and a newline, for --version.
extern const char* const kRenderVersion;
