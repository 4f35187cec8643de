// The GL half of the quaternions: kept apart so that the rest of math/ needs no GL.
#pragma once

#include "math/quaternion.h"

// Multiplies the current GL matrix by the rotation q (one glRotatef). Main thread only.
void glRotateQuat(const Quaternion& q);
