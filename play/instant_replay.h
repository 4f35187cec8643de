// The instant replay of a game of frames: the last ball again, slowed, from its throw to its
// count. It is the recorded input run again on a copy of the world as it was at the throw, not
// stored pictures: before each step, the ball's velocity as the controls had left it (the
// pointer steers it, a click throws it again; nothing else a player does reaches the world
// while the ball rolls). A view only: the game's world, its rules and
// its hash are untouched, and the game goes on where it was.
#pragma once

#include <cstdint>

#include "play/ten_frames.h"
#include "sim/world.h"

// The replay shows one step of the throw every this many ticks.
constexpr int16_t kReplaySlowdown = 4;

struct InstantReplay {
    World atThrow;                         // before the throw's first step
    float steeredVx[kMostStepsBeforeCount];  // the ball's vx and vz before each step after
    float thrownVz[kMostStepsBeforeCount];   // the throw's
    int32_t recordedSteps;                 // of the last ball; 0 before any
    int16_t recording;                     // flag::kOn while the ball rolls
    int16_t playing;                       // flag::kOn while the replay is shown
    World shown;                           // the replay's own world, while playing
    int32_t shownSteps;
    int16_t ticksToNextStep;
    int16_t keyLatch;  // R held: acts once
};

// Before a physics step of a game of frames: the throw's world kept, then each step's steer.
void recordStepForReplay(InstantReplay& replay, const TenFrames& frames, const World& world);
// After the step: the recording ends with the ball's count.
void endReplayRecordingAtCount(InstantReplay& replay, const TenFrames& frames);

// R pressed: the last ball's replay starts, once its count is taken; pressed again, it ends.
void toggleReplay(InstantReplay& replay, const TenFrames& frames);
void stopReplay(InstantReplay& replay);
// Once a tick: the replay one tick on; it ends by itself after the ball's last step.
void advanceReplay(InstantReplay& replay);

inline bool replayShown(const InstantReplay& replay) { return replay.playing == flag::kOn; }
