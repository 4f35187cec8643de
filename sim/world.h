// The simulated world: one ball, ten pins and the gutter path, as global records.
//
// Axes: x across the lane, y up, z along the lane; the ball starts at (10, 4, 20) and the
// pins stand toward negative z. One unit is about an inch (ball radius 4, pin 15 tall).
// Positions, velocities, angles and rates are float32, flags int16, orientations doubles;
// arithmetic is double and a result is rounded to float32 where it is stored. Angles are in
// degrees. Velocities are distances per physics step: the simulation has no clock.
#pragma once

#include <cstdint>

#include "math/quaternion.h"

constexpr int kPinCount = 10;
constexpr int kSpheresPerPin = 4;
constexpr int kGutterPathStages = 90;

struct BallState {
    float x;
    float z;
    float y;
    int16_t phase;       // 0 on the lane, 1 dropping off its end, 2 in the pit
    int16_t live;        // takes part in contacts and is drawn only while 1
    float dropSpeed;
    Quaternion orientation;
    float vx;            // the step moves x by -vx / 4
    float vz;            // the step moves z by -vz / 4: positive rolls toward the pins
    int16_t gutter;      // 0 on the lane, 1 the +x gutter, 2 the -x gutter
    int16_t atBackWall;
    float gutterTilt;    // 0..89; its integer part indexes the gutter path
};

struct PinState {
    float x;             // centre of the base
    float z;
    float y;             // standing height of the model origin (7.5)
    float vx;            // the step moves x by +vx
    float vz;
    int16_t offDeck;     // 0 on the deck, 1 dropping into the pit, 2 gone
    int16_t fall;        // how far the pin hangs over the deck edge: 0, 1, 2
    float dropSpeed;
    int16_t yaw;         // whole degrees about its own axis, for the look only
    int16_t active;
    float drop;          // vertical offset while dropping into the pit
    float tiltX;
    float tiltZ;
    float tiltRateX;
    float tiltRateZ;
    int16_t touched;     // in a pin-pin contact during the last step
    float lift;          // height of the pivot: 0 upright, 2.5 lying
    Quaternion orientation;
    // Sphere k's centre is (x + sphere[k].x, sphere[k].y, z + sphere[k].z); w is not read.
    Quaternion sphere[kSpheresPerPin];
};

struct GutterPathTable {
    Quaternion entry[kGutterPathStages];
};

extern BallState ball;
extern PinState pins[kPinCount];
extern GutterPathTable gutterPathTable;

void buildGutterPathTable();
// freshRack 1: ten new pins; anything else: the next ball, keeping the pins that stand.
void resetRack(float pinHeight, int16_t freshRack);
void placeCollisionSpheres();
