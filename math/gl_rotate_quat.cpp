// glRotateQuat (placeholder until the implementation lands).
#include "math/gl_rotate_quat.h"
