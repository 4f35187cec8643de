// glRotateQuat: one fixed-function rotation equal to a quaternion.
#include "math/gl_rotate_quat.h"

#include <GL/gl.h>

namespace {
constexpr float kRadiansToDegrees = 57.295776f;
}

void glRotateQuat(const Quaternion& q) {
    float ax, ay, az, angle;
    quatToAxisAngle(q, ax, ay, az, angle);
    glRotatef(static_cast<float>(static_cast<double>(angle) * kRadiansToDegrees), ax, ay, az);
}
