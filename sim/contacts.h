// Contacts between the ball and the pins and between pins, through the pins' collision spheres.
//
// Sphere k of a pin is centred at (pin x + sphere[k].x, sphere[k].y, pin z + sphere[k].z).
// The ball answers spheres 0 and 1 with radius 2.5 and spheres 2 and 3 with 1.5; between pins
// only sphere 2 counts as 1.5, the other three as 2.5.
#pragma once

#include <cstdint>

#include "sim/sound_events.h"
#include "sim/world.h"

// Penetration depth of two spheres: ar + br - d when the centres are d < ar + br apart, else
// exactly 0 (touching spheres do not overlap).
double sphereOverlap(float ax, float ay, float az, float ar, float bx, float by, float bz,
                     float br);

// 1 to 4: the sphere with the largest positive overlap, the lowest-numbered on a tie; 0 for none.
int deepestSphere(float o0, float o1, float o2, float o3);

// The ball strikes sphere (cx, cy, cz) of radius r on pin p: pushes pin and ball apart
// across the lane (only the pin along it), gives the pin a velocity of the speed factor
// `speed` pointing away from the ball, deflects the ball, and tips a pin that is not lying
// when a body sphere (r 2.5) was struck. Returns the overlap, 0 when there was none.
double applyBallPinContact(BallState& ball, PinState& p, float cx, float cy, float cz, float r,
                           double speed);

// The ball against every active pin in index order, each answered at most once; nothing
// while the ball is not live or lies in a gutter. Each contact is added to `heard` if given.
void strikePinsWithBall(World& world, SoundEvents* heard = nullptr);

// Pins a and b (different, both active; not checked) against each other: if any of their
// spheres overlap, pushes them apart, sets both sliding away, marks both touched, and may
// replace their tilt rates with larger ones.
void resolvePinPinContact(PinState& a, PinState& b);

// Every ordered pair of distinct active pins, (j, k) for j then k in index order. Each
// contact is added to `heard` if given.
void resolvePinPairs(PinState (&pins)[kPinCount], SoundEvents* heard = nullptr);
