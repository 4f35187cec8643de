// The controls (placeholder until the implementation lands).
#include "app/controls.h"

void setControlsCursor(ScreenCursor*) {}
void processControls() {}
