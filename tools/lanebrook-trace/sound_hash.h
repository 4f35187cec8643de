// The hash of a replay's sound: the synthesizer fed tick by tick as lanebrook-render --audio
// feeds it, its samples hashed in place of being written. It proves that the sound, like the
// world, is the same on every compiler and CPU.
#pragma once

#include <cstdint>

#include "audio/synth.h"
#include "sim/sound_events.h"

class SoundHash {
public:
    // The hash starts with tick 0's sound: the world before the first step, at rest.
    SoundHash();
    // One tick's sound, made from what its step heard.
    void hear(const SoundEvents& heard);
    uint64_t value() const { return value_; }

private:
    void addTick();

    Synth synth_ = makeSynth();
    uint64_t value_;
};
