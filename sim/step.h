// One physics step of the world: ball, pins, and their contacts.
#pragma once

#include "sim/sound_events.h"
#include "sim/world.h"

// Ten sub-steps in a fixed order: ball damping, advance, spin, limits; pin sliding,
// tilting, contact flags; collision spheres; ball-pin contacts; pin-pin contacts.
// Deterministic to the bit; allocates nothing. With `heard`, also adds to it what the step
// makes heard, and the world comes out exactly as without.
void stepSimulation(World& world, SoundEvents* heard = nullptr);
