// The one ControlState, zero until start-up gives it its start values.
#include "app/control_state.h"

ControlState controlState;
