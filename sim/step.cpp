// The physics step (placeholder until the implementation lands).
#include "sim/step.h"

void stepSimulation() {}
