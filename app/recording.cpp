// The recording's writer: drains the tick's ring, formats script lines, writes them whole.
#include "app/recording.h"

#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/recording_target.h"
#include "files/printable.h"
#include "play/game.h"
#include "play/game_hash.h"

namespace {

// How often the writer drains the ring and writes: well within the second a kill may lose,
// and with the ring far from full (a few thousand events at the busiest).
constexpr auto kDrainPeriod = std::chrono::milliseconds(20);

std::string named(const std::string& path) { return files::printable(path); }

}  // namespace

Recording::~Recording() {
    stopping_.store(true, std::memory_order_release);
    if (writer_.joinable()) writer_.join();
}

// Writer thread until joined: the first failure is said at once, and the main thread told.
void Recording::writeLines(const std::string& text) {
    if (file_.failure() != 0 || file_.append(text)) return;
    std::fprintf(
        stderr, "lanebrook: the recording stopped: cannot write %s: %s; its whole lines are kept\n",
        named(file_.temporaryPath()).c_str(), std::strerror(file_.failure()));
    stoppedBy_.store(file_.failure(), std::memory_order_release);
}

// Drained even once stopped. A finished game's copy holds every line before its GameEnd and
// none after it.
void Recording::drain() {
    std::string text;
    ScriptEvent event;
    while (ring_.pop(event)) {
        if (event.kind != ScriptEventKind::GameEnd) {
            text += scriptEventLine(event);
            continue;
        }
        if (!text.empty()) writeLines(text);
        text.clear();
        copyInPlace(scriptEventLine(event));
    }
    if (!text.empty()) writeLines(text);
}

void Recording::runWriter() {
    while (!stopping_.load(std::memory_order_acquire)) {
        drain();
        std::this_thread::sleep_for(kDrainPeriod);
    }
}

// Writer thread: the file so far and `endLine`, as a finished game's whole recording.
void Recording::copyInPlace(const std::string& endLine) {
    std::string error;
    const std::string fault = recordingTargetFault(file_.target(), gameFiles_, programFolder_);
    if (!fault.empty()) error = named(file_.target()) + " " + fault;
    if (fault.empty() && file_.failure() != 0) error = "its writing stopped before the game ended";
    if (fault.empty() && error.empty() && !file_.copyInPlace(endLine, error))
        error = "cannot copy it: " + error;
    if (!error.empty())
        std::fprintf(stderr, "lanebrook: the finished game is only in %s: %s\n",
                     named(file_.temporaryPath()).c_str(), error.c_str());
    copiesTried_.fetch_add(1, std::memory_order_acq_rel);
}

// The file is put in place only when it is a whole recording and the target has not become
// something else meanwhile; else it stays under its temporary name.
bool Recording::putInPlace() {
    std::string error;
    const std::string fault = recordingTargetFault(file_.target(), gameFiles_, programFolder_);
    if (!fault.empty()) {
        error = named(file_.target()) + " " + fault;
    } else if (file_.commit(error)) {
        return true;
    }
    std::fprintf(stderr, "lanebrook: the recording stays in %s: %s\n",
                 named(file_.temporaryPath()).c_str(), error.c_str());
    return false;
}

bool Recording::open(const std::string& path, uint32_t seed,
                     const std::vector<std::string>& players, const GameFiles& files,
                     const std::string& programDir, std::string& error) {
    const std::string fault = recordingTargetFault(path, files, programDir);
    if (!fault.empty()) {
        error = "cannot record to " + named(path) + ": it " + fault;
        return false;
    }
    gameFiles_ = files;
    programFolder_ = programDir;
    // A file-size limit makes a write fail with EFBIG instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!file_.create(path, error)) {
        error = "cannot record to " + error;
        return false;
    }
    // The format and the seed first: a file cut anywhere before the seed line's end is then no
    // script at all. A game of frames says so, with its players, before any event.
    const std::string game = players.empty() ? std::string() : scriptGameLine(players);
    if (!file_.append(scriptFormatLine(kSimulationVersion) + scriptSeedLine(seed) + game +
                      "# A game recorded by lanebrook --record; lanebrook-trace and lanebrook "
                      "--replay read it.\n")) {
        error = "cannot write the recording " + named(file_.temporaryPath()) + ": " +
                std::strerror(file_.failure());
        file_.discard();
        return false;
    }
    std::fprintf(stderr, "lanebrook: recording into %s; it becomes %s when the game ends\n",
                 named(file_.temporaryPath()).c_str(), named(path).c_str());
    return true;
}

void Recording::start() {
    if (file_.isOpen()) writer_ = std::thread([this] { runWriter(); });
}

std::string Recording::takeStop() {
    const int number = stoppedBy_.exchange(0, std::memory_order_acq_rel);
    return number == 0 ? std::string() : std::strerror(number);
}

bool Recording::finish(uint64_t finalHash) {
    if (!file_.isOpen()) return true;
    stopping_.store(true, std::memory_order_release);
    if (writer_.joinable()) writer_.join();
    drain();
    const uint64_t lost = journal_.lost();
    if (lost != 0) {
        writeLines("# " + std::to_string(lost) +
                   " events were lost: the writer fell behind, so this game does not replay\n");
        std::fprintf(stderr,
                     "lanebrook: the recording %s lost %llu events: its writer fell behind\n",
                     named(file_.temporaryPath()).c_str(), static_cast<unsigned long long>(lost));
    }
    writeLines(scriptEndLine(journal_.ticks(), finalHash));
    // Kept whole all the same: the limit guards the readers from files of any size.
    if (file_.size() > kMaxScriptBytes) {
        std::fprintf(stderr,
                     "lanebrook: the recording %s is larger than the %llu MiB that lanebrook-trace "
                     "and --replay read\n",
                     named(file_.temporaryPath()).c_str(),
                     static_cast<unsigned long long>(kMaxScriptBytes >> 20));
    }
    if (lost != 0 || file_.failure() != 0) {
        std::fprintf(stderr, "lanebrook: the unfinished recording stays in %s\n",
                     named(file_.temporaryPath()).c_str());
        return false;
    }
    return putInPlace();
}
