// The simulation tick, run by the timer thread once per millisecond (and by the replay tool).
#include "play/tick.h"

#include <cstdint>

#include "play/control_state.h"
#include "play/controls.h"
#include "sim/step.h"
#include "sim/world_snapshot.h"

void onTimerTick() {
    processControls();
    // The controls may have changed the divisor: this tick already obeys the new one.
    if (controlState.tickCount % controlState.stepDivisor == 0) stepSimulation();
    // A signed counter that wraps to negative after 2^31 ticks (about 24.8 days), without
    // the undefined behaviour of signed overflow.
    controlState.tickCount =
        static_cast<int32_t>(static_cast<uint32_t>(controlState.tickCount.load()) + 1u);
    worldExchange.publish(ball, pins);
}
