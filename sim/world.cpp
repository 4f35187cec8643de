// World records and rack reset (placeholder until the implementation lands).
#include "sim/world.h"

BallState ball;
PinState pins[kPinCount];
GutterPathTable gutterPathTable;

void buildGutterPathTable() {}
void resetRack(float, int16_t) {}
void placeCollisionSpheres() {}
