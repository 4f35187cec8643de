// The run's figures: wall and CPU clocks at the start, frames counted by the main loop, the
// ticks' lateness from the timer.
#include "app/run_stats.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returns the clock's reading as seconds in a double, with nanoseconds scaled by 1e-9.
double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double milliseconds(int64_t ns) { return static_cast<double>(ns) * 1e-6; }

}  // namespace

bool statsWanted() {
    const char* wanted = std::getenv("LANEBROOK_STATS");
    // Only the exact text "1" asks for the figures; "true" or "2" do not.
    return wanted != nullptr && std::strcmp(wanted, "1") == 0;
}

void RunStats::begin() {
    wallStart_ = seconds(CLOCK_MONOTONIC);
    cpuStart_ = seconds(CLOCK_PROCESS_CPUTIME_ID);
    frames_ = 0;
}

void RunStats::countFrame() {
    // The post-increment makes only the first frame after begin record the wall-clock time.
    if (frames_++ == 0) firstFrameAt_ = seconds(CLOCK_REALTIME);
}

void RunStats::print(const TickLateness& lateness) const {
    if (!statsWanted()) return;
    const double run = seconds(CLOCK_MONOTONIC) - wallStart_;
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_;
    // Every rate is a count times 1/run. For example, 120 ticks over a 2 s run gives 60 ticks/s,
    // and 1.5 s of CPU gives 75% of a core. A zero run gives zero rates instead of dividing by
    // zero.
    const double perSecond = run > 0.0 ? 1.0 / run : 0.0;
    std::fprintf(stderr,
                 "lanebrook stats: run %.3f s, ticks %llu, %.2f ticks/s, "
                 "tick lateness p50 %.3f ms p99 %.3f ms max %.3f ms, "
                 "%llu ticks caught up late, %llu dropped, "
                 "frames %llu, %.1f fps, cpu %.3f s (%.1f %% of a core), "
                 "first frame at %.6f\n",
                 run, static_cast<unsigned long long>(lateness.ticks),
                 static_cast<double>(lateness.ticks) * perSecond,
                 milliseconds(lateness.percentileNs(0.50)),
                 milliseconds(lateness.percentileNs(0.99)), milliseconds(lateness.maxNs),
                 static_cast<unsigned long long>(lateness.caughtUp),
                 static_cast<unsigned long long>(lateness.dropped),
                 static_cast<unsigned long long>(frames_), static_cast<double>(frames_) * perSecond,
                 cpu, 100.0 * cpu * perSecond, firstFrameAt_);
}
