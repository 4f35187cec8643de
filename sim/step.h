// One physics step of the world: ball, pins, and their contacts.
#pragma once

#include "sim/world.h"

// Ten sub-steps in a fixed order: ball damping, advance, spin, limits; pin sliding,
// tilting, contact flags; collision spheres; ball-pin contacts; pin-pin contacts.
// Deterministic to the bit; allocates nothing.
void stepSimulation(World& world);
