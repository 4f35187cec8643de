// Whether a pin counts as knocked down: gone into the pit, or tipped at all.
#pragma once

#include "sim/world.h"

inline bool pinIsDown(double active, double tiltX, double tiltZ) {
    return active == flag::kOff || tiltX != 0 || tiltZ != 0;
}

inline bool pinIsDown(const PinState& pin) { return pinIsDown(pin.active, pin.tiltX, pin.tiltZ); }
