// Replays a recording in the window: the recorded ticks through the game's own tick, paced by
// the window's slow-motion keys.
#include "app/replay.h"

#include <cstdio>
#include <utility>

#include "play/controls.h"
#include "play/game_hash.h"
#include "play/tick.h"
#include "session/script_file.h"

namespace {
constexpr int kSlowest = 100;  // timer ticks per recorded tick, as the game's slowest motion
constexpr int kFastest = 20;   // recorded ticks per timer tick
}  // namespace

// Reading and parsing can each fail. An unreadable file gives the reader's own error text, and a
// fault in the script is prefixed with the file's name. The notes below only warn on stderr; they
// never make the load fail.
bool Replay::load(const std::string& path, std::string& error) {
    ScriptFile file = readScriptFile(path);
    if (!file.read) {
        error = "cannot read the recording " + file.readError;
        return false;
    }
    name_ = file.name;
    if (!file.script.ok) {
        error = name_ + ": " + file.script.error;
        return false;
    }
    const std::string cut = cutShortNote(file.script);
    if (!cut.empty()) std::fprintf(stderr, "lanebrook: %s: %s\n", name_.c_str(), cut.c_str());
    const std::string otherSimulation = otherSimulationNote(file.script);
    if (!otherSimulation.empty())
        std::fprintf(stderr, "lanebrook: %s: %s\n", name_.c_str(), otherSimulation.c_str());
    // From a default request, the plan supplies the seed, the tick count, the recorded end hash
    // and whether checkpoints and that hash are checked.
    plan_ = planReplay(ReplayRequest{}, file.script);
    // A replay plays at the recorded pace, so its length is news worth a line.
    std::fprintf(stderr, "lanebrook: replaying %s: %s of play at its own pace\n", name_.c_str(),
                 playTime(plan_.ticks).c_str());
    const std::string longIdle = longIdleNote(plan_, file.script);
    if (!longIdle.empty())
        std::fprintf(stderr, "lanebrook: %s %s\n", name_.c_str(), longIdle.c_str());
    // These moves empty parts of file.script, so they come after every note and the plan, which
    // still read it.
    check_ = CheckpointCheck(std::move(file.script.checkpoints), plan_.checkCheckpoints);
    events_ = std::move(file.script.events);
    players_ = std::move(file.script.players);
    return true;
}

// At most one of slow_ and fast_ is above 1. Up lowers slow_ to 1 before raising fast_ toward 20,
// and down does the reverse toward 100. For example, slow_ 2 becomes 1 on one step up, and the
// next step makes fast_ 2.
void Replay::readPaceKeys(const TickInput& window) {
    auto held = [&](int virtualKey) { return (window.heldKeys & controlKeyBit(virtualKey)) != 0; };
    if (actsWhileHeld(held(vk::kUp), upRepeat_)) {  // faster
        if (slow_ > 1) {
            --slow_;
        } else if (fast_ < kFastest) {
            ++fast_;
        }
    }
    if (actsWhileHeld(held(vk::kDown), downRepeat_)) {  // slower
        if (fast_ > 1) {
            --fast_;
        } else if (slow_ < kSlowest) {
            ++slow_;
        }
    }
    // Digits are read after up and down, so a held digit overrides them on that tick. If several
    // digits are held, the highest one wins because it comes last.
    for (int digit = 0; digit <= 9; ++digit) {
        if (!held(vk::kDigit0 + digit)) continue;
        slow_ = divisorForDigit(digit);
        fast_ = 1;
    }
}

// One recorded tick; false once the recording has none left, or the replay has left it.
bool Replay::runRecordedTick(Game& game, SoundPlayback* sound) {
    // The first call at the end hashes the game once. Storing ended_ with release after endHash_
    // and diverged_ lets takeEnd's acquire see both. Later calls return false without hashing
    // again.
    if (nextTick_ >= plan_.ticks || diverged_) {
        if (!ended_.load(std::memory_order_relaxed)) {
            endHash_.store(hashGame(game), std::memory_order_relaxed);
            ended_.store(true, std::memory_order_release);
        }
        return false;
    }
    tick(game, input_.next(game), heard_);
    if (sound != nullptr) sound->hand(heard_);
    ++nextTick_;
    // The checkpoint is looked up by the number of ticks run so far. A mismatch ends the replay on
    // the next call, leaving this tick's picture.
    if (!check_.holds(nextTick_, game)) diverged_ = true;
    return true;
}

void Replay::onTimerTick(Game& game, const TickInput& window, SoundPlayback* sound) {
    readPaceKeys(window);
    // Keys are read on every timer tick, even one that then waits. With slow_ at 3, waited_ goes 1
    // and 2 with no tick run, then reaches 3, resets and runs one.
    if (slow_ > 1 && ++waited_ < slow_) return;
    waited_ = 0;
    for (int i = 0; i < fast_; ++i)
        if (!runRecordedTick(game, sound)) return;
}

std::string Replay::takeEnd() {
    if (endTaken_ || !ended_.load(std::memory_order_acquire)) return {};
    endTaken_ = true;
    if (diverged_) {
        std::fprintf(stderr, "lanebrook: the replay of %s %s\n", name_.c_str(),
                     check_.divergence().c_str());
        // The title gets the divergence text up to its first colon; stderr gets the whole text.
        return "replay " + check_.divergence().substr(0, check_.divergence().find(':'));
    }
    const uint64_t hash = endHash_.load(std::memory_order_relaxed);
    // otherWorld_ is set only here, so exitStatus reports another world only after takeEnd.
    otherWorld_ = plan_.checkHash && hash != plan_.recordedHash;
    if (!otherWorld_)
        return plan_.checkHash ? "replay ended in the recorded world" : "replay ended";
    std::fprintf(stderr, "lanebrook: the replay of %s ends in world %s, the recording in %s\n",
                 name_.c_str(), gameHashText(hash).c_str(),
                 gameHashText(plan_.recordedHash).c_str());
    return "replay ended in another world than recorded";
}

int Replay::exitStatus() const {
    constexpr int kExitOtherWorld = 3;  // as lanebrook-trace's
    constexpr int kExitDiverged = 4;
    // A divergence outranks a wrong end hash.
    if (diverged_) return kExitDiverged;
    return otherWorld_ ? kExitOtherWorld : 0;
}
