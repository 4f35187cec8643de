// Counts every allocation of the process: a binary that compiles allocation_counter.cpp in
// replaces the global operator new with a counting one.
#pragma once

#include <cstdint>

uint64_t allocationCount();
