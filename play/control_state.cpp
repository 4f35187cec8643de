// The one ControlState, zero until start-up gives it its start values.
#include "play/control_state.h"

ControlState controlState;
