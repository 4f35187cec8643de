// The simulation tick: what the timer thread runs once per millisecond.
#pragma once

// processControls(); then one physics step if tickCount % stepDivisor is 0 (both read
// again after the controls); then tickCount + 1; then the world is published for drawing.
void onTimerTick();
