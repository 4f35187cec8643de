// The soak run: many ticks of seeded random play through the game's own tick, checking that
// every field stays finite and that a tick never allocates; prints how far the pins strayed
// and a hash of the final state (two runs with one seed must print the same hash).
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "hash.h"
#include "play/game.h"
#include "play/tick.h"
#include "session/script_input.h"
#include "sim/world.h"
#include "tools/lanebrook-trace/world_json.h"

namespace {

// --- Seeded input, independent of the game's own random generator ------------------------------

class InputRandom {
public:
    // Multiplying the seed and adding 1 spreads nearby seeds apart before the first draw, and seed
    // 0 starts the state at 1 rather than 0.
    explicit InputRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {  // splitmix64
        // Each call moves the state on by a fixed odd step and mixes a copy of it. The sequence
        // therefore depends only on the seed and the number of draws, and the game's state never
        // feeds into it.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // True with a chance of about one in n on each call. n must not be zero, because the remainder
    // divides by it.
    bool oneIn(uint64_t n) { return next() % n == 0; }
    // Inclusive at both ends, so between(-40, 40) draws from 81 values. high must not be below
    // low.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<uint64_t>(high - low + 1));
    }

private:
    uint64_t state_;
};

// A key pressed now and then and released after a while, as a player would.
struct KeyHabit {
    // Also indexes ignoredKeyDown, so it has to stay below 256.
    int virtualKey;
    // With {vk::kReturn, 6000, 50}, Return is pressed about once in 6000 ticks while up and then
    // held about 50 ticks on average.
    uint64_t pressOneIn;    // per tick while up
    uint64_t releaseOneIn;  // per tick while held
};

// Full speed most of the time: the divisor keys are rare and '1' is the likeliest digit.
constexpr KeyHabit kHabits[] = {
    {vk::kReturn, 6000, 50},  {vk::kLetterC, 3000, 100}, {vk::kUp, 4000, 200},
    {vk::kDown, 4000, 200},   {vk::kAdd, 2000, 300},     {vk::kSubtract, 2000, 300},
    {vk::kEscape, 50000, 10}, {'1', 2500, 20},           {'2', 30000, 20},
    {'3', 30000, 20},         {'5', 30000, 20},          {'9', 60000, 20},
    {'0', 60000, 5},          {'A', 5000, 20},
};

// Plays the part of the player. Each tick it draws cursor moves, clicks and key presses, feeds
// them into one EventInput and hands the result to the tick. The click counters feed only the
// report.
struct SoakInput {
    explicit SoakInput(uint64_t seed) : random(seed) {}

    InputRandom random;
    EventInput events;
    // What the keys the controls ignore ('A') are, which the input does not keep.
    bool ignoredKeyDown[256] = {};
    uint64_t leftClicks = 0;
    uint64_t rightClicks = 0;

    // Must be called once per tick: the press and release chances are per-call odds, and every
    // event applied here is taken out at the end.
    TickInput beforeTick(const Game& game) {
        if (random.oneIn(6)) {
            // The cursor lands within 40 px left or right and 8 px up or down of (320, 240), the
            // spot the controls put it back to, so each sample sees a small steer.
            const int dx = random.between(-40, 40);
            apply(ScriptEventKind::Cursor, 320 + dx, 240 + random.between(-8, 8));
        }
        if (random.oneIn(1200)) {
            apply(ScriptEventKind::LeftClick, 0, 0);
            ++leftClicks;
        }
        if (random.oneIn(15000)) {
            apply(ScriptEventKind::RightClick, 0, 0);
            ++rightClicks;
        }
        for (const KeyHabit& habit : kHabits) {
            const int key = habit.virtualKey;
            // For keys the controls act on, the held state is read back from the input itself; for
            // the others the local array supplies it. Each habit key gets at most one press or one
            // release per tick.
            const bool down = controlKeyBit(key) != 0 ? events.holds(key) : ignoredKeyDown[key];
            if (!down && random.oneIn(habit.pressOneIn)) {
                ignoredKeyDown[key] = true;
                apply(ScriptEventKind::KeyDown, key, 0);
            } else if (down && random.oneIn(habit.releaseOneIn)) {
                ignoredKeyDown[key] = false;
                apply(ScriptEventKind::KeyUp, key, 0);
            }
        }
        // Every event applied above becomes this tick's single TickInput.
        return events.take(game);
    }

    void apply(ScriptEventKind kind, int32_t a, int32_t b) {
        events.apply(ScriptEvent{0, kind, a, b});
    }
};

// --- Checks ------------------------------------------------------------------------------------

bool finite(const Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Checks every float the tick can write in the ball, in each pin and its collision spheres, and in
// the camera pitch. One NaN or infinity anywhere makes the result false.
bool gameIsFinite(const Game& game) {
    const BallState& b = game.world.ball;
    bool ok = std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z) &&
              std::isfinite(b.dropSpeed) && std::isfinite(b.vx) && std::isfinite(b.vz) &&
              std::isfinite(b.gutterTilt) && finite(b.orientation) &&
              std::isfinite(game.cameraPitch);
    for (const PinState& p : game.world.pins) {
        ok = ok && std::isfinite(p.x) && std::isfinite(p.z) && std::isfinite(p.y) &&
             std::isfinite(p.vx) && std::isfinite(p.vz) && std::isfinite(p.dropSpeed) &&
             std::isfinite(p.drop) && std::isfinite(p.tiltX) && std::isfinite(p.tiltZ) &&
             std::isfinite(p.tiltRateX) && std::isfinite(p.tiltRateZ) && std::isfinite(p.lift) &&
             finite(p.orientation);
        for (const Quaternion& s : p.sphere) ok = ok && finite(s);
    }
    return ok;
}

// Extremes of the active pins' positions over the whole run. If no pin is ever active, the z range
// stays at infinity to minus infinity.
struct Stray {
    float largestAbsX = 0;
    float lowestZ = INFINITY;
    float highestZ = -INFINITY;

    void take(const World& world) {
        for (const PinState& p : world.pins) {
            if (p.active != flag::kOn) continue;
            largestAbsX = std::fmax(largestAbsX, std::fabs(p.x));
            lowestZ = std::fmin(lowestZ, p.z);
            highestZ = std::fmax(highestZ, p.z);
        }
    }
};

// Accepts only an unsigned decimal that fills the whole text. A missing value, a sign, a leading
// space or trailing letters are refused.
bool parseCount(const char* text, uint64_t& value) {
    char* end = nullptr;
    if (text == nullptr || *text < '0' || *text > '9') return false;
    value = std::strtoull(text, &end, 10);
    return *end == 0;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t ticks = 10'000'000;
    uint64_t seed = 1;
    // Arguments come in name-value pairs. An unknown name, a missing or bad value, or a seed wider
    // than 32 bits prints the usage and exits with 2. Without arguments the run is ten million
    // ticks with seed 1.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const bool ok = (name == "--ticks" && parseCount(value, ticks)) ||
                        (name == "--seed" && parseCount(value, seed) && seed <= UINT32_MAX);
        if (!ok) {
            std::fprintf(stderr, "usage: lanebrook-soak [--ticks N] [--seed S (32-bit)]\n");
            return 2;
        }
    }

    // The same seed starts the game and the input generator, but the two keep separate random
    // states.
    Game game = startGame(static_cast<uint32_t>(seed));
    SoakInput input(seed);
    Stray stray;
    uint64_t steps = 0;
    uint64_t allocatingTicks = 0;
    uint64_t firstNonFiniteTick = UINT64_MAX;
    const auto start = std::chrono::steady_clock::now();
    for (uint64_t t = 0; t < ticks; ++t) {
        const TickInput tickInput = input.beforeTick(game);
        // Only the tick sits between the two counts, so allocations made while building input or
        // checking the state are not charged to it.
        const uint64_t allocationsBefore = allocationCount();
        tick(game, tickInput);
        if (allocationCount() != allocationsBefore) ++allocatingTicks;
        // The tick's own test: the divisor as the controls left it, the count before the +1.
        const auto count = static_cast<int32_t>(static_cast<uint32_t>(game.tickCount) - 1u);
        // The remainder is signed, as it is in the tick, so negative counts after the wrap step on
        // their multiples too. For example, divisor 3 steps at INT32_MIN + 2.
        steps += count % game.stepDivisor == 0 ? 1 : 0;
        // Only the first bad tick is kept; UINT64_MAX means none has been seen so far.
        if (firstNonFiniteTick == UINT64_MAX && !gameIsFinite(game)) firstNonFiniteTick = t;
        stray.take(game.world);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string line;
    // The final state is written out as text and hashed below, so equal seeds and tick counts
    // should give equal text.
    GameJson().format(game, line);
    std::printf("soak: %llu ticks, seed %llu, %.1f s\n", static_cast<unsigned long long>(ticks),
                static_cast<unsigned long long>(seed), seconds);
    std::printf("left clicks %llu, right clicks %llu, physics steps %llu\n",
                static_cast<unsigned long long>(input.leftClicks),
                static_cast<unsigned long long>(input.rightClicks),
                static_cast<unsigned long long>(steps));
    std::printf("largest |x| of an active pin: %.9g\n", stray.largestAbsX);
    std::printf("z range of active pins: %.9g to %.9g\n", stray.lowestZ, stray.highestZ);
    std::printf("ticks that allocated: %llu (allocations outside the ticks: %llu)\n",
                static_cast<unsigned long long>(allocatingTicks),
                static_cast<unsigned long long>(allocationCount()));
    if (firstNonFiniteTick != UINT64_MAX)
        std::printf("first non-finite value after tick %llu\n",
                    static_cast<unsigned long long>(firstNonFiniteTick));
    else
        std::printf("non-finite values: none\n");
    std::printf("final hash: %016llx\n", static_cast<unsigned long long>(fnv1a64(line)));
    // The exit code is 0 only when no tick allocated and every state stayed finite. The other
    // printed figures never fail the run.
    return allocatingTicks == 0 && firstNonFiniteTick == UINT64_MAX ? 0 : 1;
}
