// The periodic 1 ms timer over 10 s, at normal and at real-time priority: ticks per second
// from the first tick to the last, how late each tick starts against an ideal schedule of one
// tick every 1 ms (50th, 99th percentile, max), and against the tick before it (gap - 1 ms).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/periodic_timer.h"

namespace {

constexpr int64_t kPeriodNs = 1000000;
constexpr int kSeconds = 10;

int64_t nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Tick start times, written by the timer's thread only, read after it stopped.
struct TickLog {
    explicit TickLog(size_t capacity) : starts(capacity) {}
    void record() {
        const size_t k = count.load(std::memory_order_relaxed);
        if (k < starts.size()) starts[k] = nowNs();
        count.store(k + 1, std::memory_order_release);
    }
    std::vector<int64_t> starts;
    std::atomic<size_t> count{0};
};

double percentileUs(std::vector<int64_t> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
    return values[i] / 1000.0;
}

void report(benchmark::State& state, const TickLog& log, int64_t begin, int64_t end) {
    state.SetIterationTime((end - begin) / 1e9);
    const size_t n = std::min(log.count.load(std::memory_order_acquire), log.starts.size());
    if (n < 2) {
        state.SkipWithError("fewer than two ticks");
        return;
    }
    // The ideal schedule's phase: the earliest any tick's start allows, so no tick is early.
    int64_t first = log.starts[0];
    for (size_t k = 1; k < n; ++k)
        first = std::min(first, log.starts[k] - static_cast<int64_t>(k) * kPeriodNs);
    std::vector<int64_t> late;
    std::vector<int64_t> gapLate;
    for (size_t k = 0; k < n; ++k) {
        late.push_back(log.starts[k] - (first + static_cast<int64_t>(k) * kPeriodNs));
        if (k > 0) gapLate.push_back(log.starts[k] - log.starts[k - 1] - kPeriodNs);
    }
    state.counters["ticks_per_s"] = (n - 1) / ((log.starts[n - 1] - log.starts[0]) / 1e9);
    state.counters["late_p50_us"] = percentileUs(late, 0.50);
    state.counters["late_p99_us"] = percentileUs(late, 0.99);
    state.counters["late_max_us"] = percentileUs(late, 1.0);
    state.counters["gap_p99_us"] = percentileUs(gapLate, 0.99);
    state.counters["gap_max_us"] = percentileUs(gapLate, 1.0);
}

// Argument 0: normal priority; 1: real-time when allowed (the game's choice).
void PeriodicTimer_1ms(benchmark::State& state) {
    const TimerPriority priority =
        state.range(0) == 0 ? TimerPriority::Normal : TimerPriority::RealtimeIfAllowed;
    for (auto _ : state) {
        TickLog log(kSeconds * 1000 + 1000);
        PeriodicTimer timer;
        const int64_t begin = nowNs();
        timer.start([&log] { log.record(); }, std::chrono::nanoseconds(kPeriodNs), 10, priority);
        std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
        timer.stop();
        report(state, log, begin, nowNs());
        state.counters["realtime"] = timer.realtime() ? 1 : 0;
    }
}

}  // namespace

BENCHMARK(PeriodicTimer_1ms)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext(
        "goal", "1000 ticks_per_s within 0.05 %, late_p99_us under 1000 at real-time priority");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
