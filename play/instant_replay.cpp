// The instant replay: recorded during the throw, played back on a copy of the world.
#include "play/instant_replay.h"

#include "sim/lane_geometry.h"
#include "sim/step.h"

void recordStepForReplay(InstantReplay& replay, const TenFrames& frames, const World& world) {
    if (frames.on != flag::kOn) return;
    // A throw is the step taken while a ball is awaited, with the ball still at its start z and
    // given a forward speed; the world is kept before that step runs.
    const bool throwsNow = frames.watch == ball_watch::kAwaitingThrow &&
                           world.ball.z == lane::kBallStartZ && world.ball.vz != 0.0f;
    if (throwsNow) {
        replay.atThrow = world;
        replay.recordedSteps = 0;
        replay.recording = flag::kOn;
        return;
    }
    // Steps past the arrays' length are not recorded, and the replay stops when it runs out of
    // them.
    if (replay.recording != flag::kOn || replay.recordedSteps >= kMostStepsBeforeCount) return;
    replay.steeredVx[replay.recordedSteps] = world.ball.vx;
    replay.thrownVz[replay.recordedSteps] = world.ball.vz;
    ++replay.recordedSteps;
}

void endReplayRecordingAtCount(InstantReplay& replay, const TenFrames& frames) {
    if (replay.recording == flag::kOn && countTaken(frames)) replay.recording = flag::kOff;
}

void toggleReplay(InstantReplay& replay, const TenFrames& frames) {
    if (replayShown(replay)) {
        stopReplay(replay);
        return;
    }
    if (!countTaken(frames) || replay.recording == flag::kOn) return;
    replay.playing = flag::kOn;
    replay.shown = replay.atThrow;
    // No velocity was recorded for the throw's own step, so index 0 of the arrays belongs to the
    // step after it.
    stepSimulation(replay.shown);  // the throw's own step, which nobody steered
    replay.shownSteps = 0;
    replay.ticksToNextStep = kReplaySlowdown;
}

void stopReplay(InstantReplay& replay) { replay.playing = flag::kOff; }

void advanceReplay(InstantReplay& replay) {
    if (!replayShown(replay)) return;
    // With kReplaySlowdown at 4, a step is shown on every fourth call.
    if (--replay.ticksToNextStep > 0) return;
    replay.ticksToNextStep = kReplaySlowdown;
    if (replay.shownSteps >= replay.recordedSteps) {
        stopReplay(replay);
        return;
    }
    // The recorded velocities overwrite what the copy's physics left, so the steering happens
    // again as it did.
    replay.shown.ball.vx = replay.steeredVx[replay.shownSteps];
    replay.shown.ball.vz = replay.thrownVz[replay.shownSteps];
    ++replay.shownSteps;
    stepSimulation(replay.shown);
}
