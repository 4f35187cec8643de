// The arithmetic the simulation is replayed by, bit for bit on every machine: IEEE double
// and float rounded at each operation, no fused multiply-add, no reassociation. A build that
// would change it stops here, naming what to drop. (Contraction has no macro to test: the
// project's -ffp-contract=off comes after any CMAKE_CXX_FLAGS, and the configure step refuses
// a -ffp-contract other than off.)
#pragma once

#if defined(__FAST_MATH__)
#error "-ffast-math (or -Ofast, -funsafe-math-optimizations) reorders the simulation's arithmetic: build without it"
#endif

#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "the x87 unit keeps excess precision (FLT_EVAL_METHOD != 0): build with -msse2 -mfpmath=sse"
#endif
