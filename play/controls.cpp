// The controls: mouse steering, throws, resets, camera tilt, slow motion and quit, once per tick.
#include "play/controls.h"

#include <cstdint>

#include "play/control_state.h"
#include "play/world_setup.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

ScreenCursor* controlsCursor = nullptr;
ControlsObserver* controlsObserver = nullptr;
ControlsInput tickInput;  // this tick's, filled as the controls look (timer thread only)

uint32_t keyBit(int virtualKey) {
    for (int i = 0; i < kControlKeyCount; ++i)
        if (kControlKeys[i] == virtualKey) return uint32_t{1} << i;
    return 0;
}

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

// Down now, or pressed since the last look. Each key is looked at once a tick, so taking the
// press here sees a tap exactly once.
bool held(int virtualKey) {
    const bool pressed = controlState.keyWentDown[virtualKey].exchange(0) != 0;
    const bool down = controlState.keys[virtualKey].load() != 0 || pressed;
    if (down) tickInput.heldKeys |= keyBit(virtualKey);
    return down;
}

void sampleMouse() {
    int x = kCursorHomeX;
    int y = kCursorHomeY;
    // An unreadable cursor counts as unmoved; it is still put back.
    if (controlsCursor == nullptr || !controlsCursor->position(x, y)) {
        x = kCursorHomeX;
        y = kCursorHomeY;
    }
    tickInput.mouseSampled = true;
    tickInput.cursorX = x;
    tickInput.cursorY = y;
    if (controlsCursor != nullptr) controlsCursor->moveTo(kCursorHomeX, kCursorHomeY);
    // 32-bit two's complement difference, without signed overflow for far-off readings.
    const auto dx =
        static_cast<int32_t>(static_cast<uint32_t>(kCursorHomeX) - static_cast<uint32_t>(x));
    if (ball.phase == phase::kOnLane) {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) +
                                     static_cast<double>(dx) * static_cast<double>(kMouseScale) *
                                         static_cast<double>(kMouseToVelocity));
    }
}

// Whether any of three keys is held; each is looked at, so that each is seen and recorded.
bool heldAny(int first, int second, int third) {
    const bool a = held(first);
    const bool b = held(second);
    const bool c = held(third);
    return a || b || c;
}

void tiltCamera() {
    if (heldAny(vk::kAdd, vk::kPlus, vk::kPageUp)) {
        float pitch = static_cast<float>(static_cast<double>(controlState.cameraPitch.load()) -
                                         static_cast<double>(kPitchStep));
        if (pitch < kPitchMin) pitch = kPitchMin;
        controlState.cameraPitch = pitch;
    }
    if (heldAny(vk::kSubtract, vk::kMinus, vk::kPageDown)) {
        float pitch = static_cast<float>(static_cast<double>(controlState.cameraPitch.load()) +
                                         static_cast<double>(kPitchStep));
        if (pitch > kPitchMax) pitch = kPitchMax;
        controlState.cameraPitch = pitch;
    }
}

void toggleSpheresOnPress() {
    if (!held(vk::kLetterC)) {
        controlState.sphereKeyLatch = 0;
        return;
    }
    if (controlState.sphereKeyLatch != 0) return;
    controlState.sphereKeyLatch = 1;
    controlState.showCollisionSpheres = controlState.showCollisionSpheres == 0 ? 1 : 0;
}

void resetOnReturnPress() {
    if (!held(vk::kReturn)) {
        controlState.resetKeyLatch = 0;
        return;
    }
    if (controlState.resetKeyLatch != 0) return;
    const bool neverThrown = ball.z == lane::kBallStartZ;  // still on its start spot
    resetRack(lane::kPinStandingHeight, neverThrown ? rack::kFresh : rack::kNextBall);
    controlState.showCollisionSpheres = 0;
    controlState.resetKeyLatch = 1;
}

// One arrow: acts when held with its counter at 0, and keeps the counter running from there.
void stepDivisorOnArrow(int virtualKey, int16_t& repeat, int change) {
    if (!held(virtualKey)) {
        repeat = 0;
        return;
    }
    if (repeat != 0) return;
    int divisor = controlState.stepDivisor + change;
    if (divisor < kDivisorMin) divisor = kDivisorMin;
    if (divisor > kDivisorMax) divisor = kDivisorMax;
    controlState.stepDivisor = static_cast<int16_t>(divisor);
    repeat = 1;
}

// Digits 1..9 then 0: the last held one wins, over the arrows too.
void setDivisorFromDigits() {
    for (int digit = 1; digit <= 9; ++digit) {
        if (held(vk::kDigit0 + digit)) controlState.stepDivisor = static_cast<int16_t>(digit);
    }
    if (held(vk::kDigit0)) controlState.stepDivisor = kDivisorForDigit0;
}

void advanceRepeat(int16_t& repeat) {
    if (repeat > 0) ++repeat;
    if (repeat > kRepeatLimit) repeat = 0;
}

void answerClicks() {
    if (controlState.leftClicked != 0) {
        tickInput.leftClick = true;
        if (ball.z < kBallPastLaneZ) {
            resetRack(lane::kPinStandingHeight, rack::kNextBall);
            controlState.showCollisionSpheres = 0;
        } else {
            ball.vz = kThrowSpeed;
        }
        controlState.leftClicked = 0;
    }
    if (controlState.rightClicked != 0) {
        tickInput.rightClick = true;
        resetRack(lane::kPinStandingHeight, rack::kFresh);
        controlState.showCollisionSpheres = 0;
        controlState.rightClicked = 0;
    }
}

}  // namespace

void setControlsCursor(ScreenCursor* cursor) { controlsCursor = cursor; }
void setControlsObserver(ControlsObserver* observer) { controlsObserver = observer; }

void processControls() {
    tickInput = ControlsInput{};
    // The same test as the tick's physics step, on the values as they are on entry.
    if (controlState.tickCount % controlState.stepDivisor == 0) sampleMouse();
    if (held(vk::kEscape)) controlState.quit = 1;
    tiltCamera();
    toggleSpheresOnPress();
    resetOnReturnPress();
    stepDivisorOnArrow(vk::kUp, controlState.upKeyRepeat, -1);
    stepDivisorOnArrow(vk::kDown, controlState.downKeyRepeat, +1);
    setDivisorFromDigits();
    advanceRepeat(controlState.upKeyRepeat);
    advanceRepeat(controlState.downKeyRepeat);
    answerClicks();
    if (controlsObserver != nullptr) controlsObserver->sawInput(tickInput);
}
