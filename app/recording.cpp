// The recording's writer: drains the tick's ring, formats script lines, writes them whole.
#include "app/recording.h"

#include <csignal>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/recording_target.h"
#include "files/line_file.h"
#include "files/printable.h"
#include "play/controls.h"
#include "play/world_hash.h"
#include "tools/lanebrook-trace/trace_record.h"

namespace {

// How often the writer drains the ring and writes: well within the second a kill may lose,
// and with the ring far from full (a few thousand events at the busiest).
constexpr auto kDrainPeriod = std::chrono::milliseconds(20);

RecordRing ring;
RecordingTap tap(ring);
std::thread writer;
std::atomic<bool> stopping{false};
files::LineFile file;
GameFiles gameFiles;  // what the file may not become, checked again before it does
std::string programFolder;
std::atomic<int> stoppedBy{0};  // errno of the failed write, until the main thread takes it

std::string named(const std::string& path) { return files::printable(path); }

// Writer thread until joined: the first failure is said at once, and the main thread told.
void writeLines(const std::string& text) {
    if (file.failure() != 0 || file.append(text)) return;
    std::fprintf(
        stderr, "lanebrook: the recording stopped: cannot write %s: %s; its whole lines are kept\n",
        named(file.temporaryPath()).c_str(), std::strerror(file.failure()));
    stoppedBy.store(file.failure(), std::memory_order_release);
}

void drain() {
    std::string text;
    ScriptEvent event;
    while (ring.pop(event)) text += scriptEventLine(event);  // drained even once stopped
    if (!text.empty()) writeLines(text);
}

void runWriter() {
    while (!stopping.load(std::memory_order_acquire)) {
        drain();
        std::this_thread::sleep_for(kDrainPeriod);
    }
}

// The file is put in place only when it is a whole recording and the target has not become
// something else meanwhile; else it stays under its temporary name.
bool putInPlace() {
    std::string error;
    const std::string fault = recordingTargetFault(file.target(), gameFiles, programFolder);
    if (!fault.empty()) {
        error = named(file.target()) + " " + fault;
    } else if (file.commit(error)) {
        return true;
    }
    std::fprintf(stderr, "lanebrook: the recording stays in %s: %s\n",
                 named(file.temporaryPath()).c_str(), error.c_str());
    return false;
}

}  // namespace

bool openRecording(const std::string& path, uint32_t seed, const GameFiles& files,
                   const std::string& programDir, std::string& error) {
    const std::string fault = recordingTargetFault(path, files, programDir);
    if (!fault.empty()) {
        error = "cannot record to " + named(path) + ": it " + fault;
        return false;
    }
    gameFiles = files;
    programFolder = programDir;
    // A file-size limit makes a write fail with EFBIG instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!file.create(path, error)) {
        error = "cannot record to " + error;
        return false;
    }
    // The seed first: a file cut anywhere in its first line is then no script at all.
    if (!file.append(scriptSeedLine(seed) +
                     "# A game recorded by lanebrook --record; lanebrook-trace and lanebrook "
                     "--replay read it.\n")) {
        error = "cannot write the recording " + named(file.temporaryPath()) + ": " +
                std::strerror(file.failure());
        file.discard();
        return false;
    }
    std::fprintf(stderr, "lanebrook: recording into %s; it becomes %s when the game ends\n",
                 named(file.temporaryPath()).c_str(), named(path).c_str());
    return true;
}

void startRecording() {
    if (!file.isOpen()) return;
    setControlsObserver(&tap);
    writer = std::thread(runWriter);
}

std::string takeRecordingStop() {
    const int number = stoppedBy.exchange(0, std::memory_order_acq_rel);
    return number == 0 ? std::string() : std::strerror(number);
}

bool finishRecording() {
    if (!file.isOpen()) return true;
    setControlsObserver(nullptr);
    stopping.store(true, std::memory_order_release);
    if (writer.joinable()) writer.join();
    drain();
    const uint64_t lost = tap.lost();
    if (lost != 0) {
        writeLines("# " + std::to_string(lost) +
              " events were lost: the writer fell behind, so this game does not replay\n");
        std::fprintf(stderr,
                     "lanebrook: the recording %s lost %llu events: its writer fell behind\n",
                     named(file.temporaryPath()).c_str(), static_cast<unsigned long long>(lost));
    }
    writeLines(scriptEndLine(tap.ticks(), finalWorldHash()));
    // Kept whole all the same: the limit guards the readers from files of any size.
    if (file.size() > kMaxTraceScriptBytes) {
        std::fprintf(stderr,
                     "lanebrook: the recording %s is larger than the %llu MiB that lanebrook-trace "
                     "and --replay read\n",
                     named(file.temporaryPath()).c_str(),
                     static_cast<unsigned long long>(kMaxTraceScriptBytes >> 20));
    }
    if (lost != 0 || file.failure() != 0) {
        std::fprintf(stderr, "lanebrook: the unfinished recording stays in %s\n",
                     named(file.temporaryPath()).c_str());
        return false;
    }
    return putInPlace();
}

void discardRecording() { file.discard(); }
