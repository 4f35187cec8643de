// The ball's share of the physics step (sub-steps 1 to 4), in the order the step runs them.
#pragma once

#include "sim/world.h"

// Clamps vx to [-0.4, 0.4], then damps vx and vz.
void dampBall(BallState& ball);
// Moves the ball by minus a quarter of its velocity, or sinks it further into its gutter.
void advanceBall(BallState& ball);
// Turns the ball's orientation by its velocity.
void spinBall(BallState& ball);
// Gutters, end of the lane, back wall, dropping into and rolling in the pit.
void limitBall(BallState& ball);
