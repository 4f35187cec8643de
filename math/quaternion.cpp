// Quaternion operations (placeholder until the implementation lands).
#include "math/quaternion.h"
