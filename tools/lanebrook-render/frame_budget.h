// What a run will cost, told before it starts: the frames drawn and about how many bytes of
// files they make.
#pragma once

#include <cstdint>
#include <string>

struct FrameBudget {
    uint64_t frames = 0;
    uint64_t bytes = 0;  // an estimate, PNGs and animation together
};

// The budget of drawing ticks from, from + every, ... up to to, at width x height.
FrameBudget frameBudget(uint64_t from, uint64_t to, uint64_t every, int width, int height);

// "361 frames, about 40 MB"
std::string describeBudget(const FrameBudget& budget);

// A size in bytes to two figures or so: "830 bytes", "4.2 KB", "40 MB", "265 GB".
std::string approximateBytes(uint64_t bytes);
