// The sound of the lane, made from the simulation's sound events: a rolling rumble and the
// ringing of what strikes what, as 48 kHz 16-bit stereo. Pure arithmetic: the same events
// give the same bytes on every machine (no libm but sqrt; sin and cos are math/exact_trig.h).
//
// Whoever plays it hands each tick's events to hearSound, then asks renderSound for that
// tick's frames (kFramesPerTick a tick at the game's pace). The synthesizer is one value and
// allocates nothing.
#pragma once

#include <cstdint>

#include "sim/sound_events.h"

constexpr int kSampleRate = 48000;
constexpr int kFramesPerTick = kSampleRate / 1000;  // a tick is 1 ms
constexpr int kMaxModes = 128;                      // resonances ringing at once, at most

// One damped resonance: y[n] = a1 y[n-1] - a2 y[n-2], started by an impulse.
struct Mode {
    double a1, a2;
    double y1, y2;
    double gainLeft, gainRight;
    int32_t framesLeft;  // 0: free
};

// The rolling ball: noise through a low-pass and a resonance that follow its speed.
struct Roll {
    double level;       // smoothed toward target every frame
    double target;      // 0..1 from the last roll event
    double a1, a2;      // the resonance of the surface at this speed
    double lowPass;     // low-pass coefficient
    double low1, low2;  // low-pass state
    double y1, y2;      // resonance state
    double surfaceGain;
    double gainLeft, gainRight;
    int32_t framesSinceHeard;
};

struct Synth {
    Mode modes[kMaxModes];
    Roll roll;
    uint32_t noise;      // the rumble's noise generator
    uint32_t variation;  // small differences between one impact and the next
    // The tick of the last impact heard per pair of bodies: pin by pin (10 is the ball).
    int64_t lastImpact[kPinCount + 1][kPinCount + 1];
};

Synth makeSynth();
// Starts what `event` sounds like; the frames rendered next carry it.
void hearSound(Synth& synth, const SoundEvent& event);
// The next `frames` frames, left and right interleaved, into out[0 .. 2 * frames).
void renderSound(Synth& synth, int16_t* out, int frames);
