// The sound of a replayed script, made with no display and no sound device: every tick's
// sound events through the synthesizer, into a 48 kHz 16-bit stereo WAV file.
#pragma once

#include <cstdint>
#include <string>

#include "tools/lanebrook-render/render_script.h"

// Ticks 0 to lastTick of the script from the start-up world of `seed`, kFramesPerTick frames
// each, written to `path` under a temporary name and renamed once whole; false with `error`.
bool writeSoundTrack(const RenderScript& script, uint32_t seed, uint64_t lastTick,
                     const std::string& path, std::string& error);
