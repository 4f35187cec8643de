// The controls: mouse steering, throws, resets, camera tilt, slow motion and quit, once per tick.
#include "play/controls.h"

#include <cstdint>

#include "play/tick.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

// Leftward mouse pixels to lateral ball velocity: two float32 factors, applied in double.
constexpr float kMouseScale = 0.15f;
constexpr float kMouseToVelocity = 0.025f;
constexpr float kThrowSpeed = 0.4f;
constexpr float kBallPastLaneZ = -20.0f;  // beyond it a click brings the next ball

constexpr float kPitchStep = 0.1f;
constexpr float kPitchMin = 0.0f;
constexpr float kPitchMax = 90.0f;

constexpr int16_t kDivisorMin = 1;
constexpr int16_t kDivisorMax = 100;
constexpr int16_t kDivisorForDigit0 = 50;
// A held arrow acts again once its counter, 2 right after acting, has passed this.
constexpr int16_t kRepeatLimit = 250;

// One tick's keys and the game they act on.
struct Controls {
    Game& game;
    const TickInput& input;

    bool held(int virtualKey) const { return (input.heldKeys & controlKeyBit(virtualKey)) != 0; }
};

// A pointer that was not read counts as unmoved.
void steer(BallState& ball, const TickInput& input) {
    const int32_t x = input.pointerRead ? input.pointerX : kPointerHomeX;
    // 32-bit two's complement difference, without signed overflow for far-off readings.
    const auto dx =
        static_cast<int32_t>(static_cast<uint32_t>(kPointerHomeX) - static_cast<uint32_t>(x));
    if (ball.phase == phase::kOnLane) {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) +
                                     static_cast<double>(dx) * static_cast<double>(kMouseScale) *
                                         static_cast<double>(kMouseToVelocity));
    }
}

void tiltCamera(const Controls& c) {
    float& pitch = c.game.cameraPitch;
    if (c.held(vk::kAdd) || c.held(vk::kPlus) || c.held(vk::kPageUp)) {
        pitch = static_cast<float>(static_cast<double>(pitch) - static_cast<double>(kPitchStep));
        if (pitch < kPitchMin) pitch = kPitchMin;
    }
    if (c.held(vk::kSubtract) || c.held(vk::kMinus) || c.held(vk::kPageDown)) {
        pitch = static_cast<float>(static_cast<double>(pitch) + static_cast<double>(kPitchStep));
        if (pitch > kPitchMax) pitch = kPitchMax;
    }
}

void toggleSpheresOnPress(const Controls& c) {
    Game& game = c.game;
    if (!c.held(vk::kLetterC)) {
        game.sphereKeyLatch = 0;
        return;
    }
    if (game.sphereKeyLatch != 0) return;
    game.sphereKeyLatch = 1;
    game.showCollisionSpheres = game.showCollisionSpheres == 0 ? 1 : 0;
}

// R, in a game of frames: the last ball's replay, or its end.
void toggleReplayOnPress(const Controls& c) {
    Game& game = c.game;
    if (!c.held(vk::kLetterR)) {
        game.replay.keyLatch = 0;
        return;
    }
    if (game.replay.keyLatch != 0 || game.frames.on != flag::kOn) return;
    game.replay.keyLatch = 1;
    toggleReplay(game.replay, game.frames);
}

void resetRackAndView(Game& game, int16_t freshRack) {
    resetRack(game.world, lane::kPinStandingHeight, freshRack);
    game.showCollisionSpheres = 0;
}

// In a game of frames the rules choose the rack, and only once the last ball is counted: no
// fresh rack by hand mid-frame, and no next ball before the pins have settled.
void bringBallInFrames(Game& game) {
    if (!countTaken(game.frames)) return;
    stopReplay(game.replay);  // the game goes on: the next ball is the one to see
    resetRackAndView(game, rackForNextBall(game.frames));
}

void resetOnReturnPress(const Controls& c) {
    Game& game = c.game;
    if (!c.held(vk::kReturn)) {
        game.resetKeyLatch = 0;
        return;
    }
    if (game.resetKeyLatch != 0) return;
    game.resetKeyLatch = 1;
    if (game.frames.on == flag::kOn) {
        bringBallInFrames(game);
        return;
    }
    const bool neverThrown = game.world.ball.z == lane::kBallStartZ;  // still on its start spot
    resetRackAndView(game, neverThrown ? rack::kFresh : rack::kNextBall);
}

void stepDivisorOnArrow(const Controls& c, int virtualKey, int16_t& repeat, int change) {
    if (!actsWhileHeld(c.held(virtualKey), repeat)) return;
    int divisor = c.game.stepDivisor + change;
    if (divisor < kDivisorMin) divisor = kDivisorMin;
    if (divisor > kDivisorMax) divisor = kDivisorMax;
    c.game.stepDivisor = static_cast<int16_t>(divisor);
}

// Digits 1..9 then 0: the last held one wins, over the arrows too.
void setDivisorFromDigits(const Controls& c) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (c.held(vk::kDigit0 + digit)) c.game.stepDivisor = divisorForDigit(digit);
    }
    if (c.held(vk::kDigit0)) c.game.stepDivisor = divisorForDigit(0);
}

// A left click throws the ball, or brings the next once the last is counted; the right
// click's fresh rack is refused in a game of frames.
void answerClicksInFrames(Game& game, const TickInput& input) {
    if (!input.leftClick) return;
    if (countTaken(game.frames))
        bringBallInFrames(game);
    else if (game.world.ball.z >= kBallPastLaneZ)
        game.world.ball.vz = kThrowSpeed;
}

void answerClicks(Game& game, const TickInput& input) {
    if (game.frames.on == flag::kOn) {
        answerClicksInFrames(game, input);
        return;
    }
    if (input.leftClick) {
        if (game.world.ball.z < kBallPastLaneZ) {
            resetRackAndView(game, rack::kNextBall);
        } else {
            game.world.ball.vz = kThrowSpeed;
        }
    }
    if (input.rightClick) resetRackAndView(game, rack::kFresh);
}

// Escape ends free play, and a finished game, while held. A game of frames under way asks
// first: one press arms, the next ends; a click disarms and acts as ever.
void answerEscape(const Controls& c, const TickInput& input) {
    Game& game = c.game;
    const bool held = c.held(vk::kEscape);
    const bool pressed = held && game.escapeKeyLatch == 0;
    game.escapeKeyLatch = held ? 1 : 0;
    if (game.frames.on != flag::kOn || framesOver(game.frames)) {
        game.quitArmed = false;
        if (held) game.quitAsked = true;
        return;
    }
    if (input.leftClick || input.rightClick) game.quitArmed = false;
    if (!pressed) return;
    if (game.quitArmed) game.quitAsked = true;
    game.quitArmed = true;
}

}  // namespace

void processControls(Game& game, const TickInput& input) {
    const Controls c{game, input};
    if (readsPointer(game)) steer(game.world.ball, input);
    answerEscape(c, input);
    tiltCamera(c);
    toggleSpheresOnPress(c);
    toggleReplayOnPress(c);
    resetOnReturnPress(c);
    stepDivisorOnArrow(c, vk::kUp, game.upKeyRepeat, -1);
    stepDivisorOnArrow(c, vk::kDown, game.downKeyRepeat, +1);
    setDivisorFromDigits(c);
    answerClicks(game, input);
}

bool actsWhileHeld(bool held, int16_t& repeat) {
    if (!held) {
        repeat = 0;
        return false;
    }
    const bool acts = repeat == 0;
    // 2 right after acting; past the limit it is 0 again, and the next tick acts.
    repeat = static_cast<int16_t>(repeat + (acts ? 2 : 1));
    if (repeat > kRepeatLimit) repeat = 0;
    return acts;
}

int16_t divisorForDigit(int digit) {
    return digit == 0 ? kDivisorForDigit0 : static_cast<int16_t>(digit);
}
