// The pins' share of the physics step (sub-steps 5 to 7): every pin alike, whatever `active`.
#pragma once

#include "sim/world.h"

// Sliding, side walls and the back of the pit, the deck's edge, dropping, turning back.
void slidePin(PinState& p);
// Growth of the tilt rates, the tilt angles and their +-90 limit, orientation and lift.
void tiltPin(PinState& p);

// The sub-steps over all ten pins in index order.
void slidePins(World& world);
void tiltPins(World& world);
void clearContactFlags(World& world);
