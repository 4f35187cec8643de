// The tests' message-box dismisser: polls the window tree and answers each new box.
//
// No pipe to the helper programs: SDL forks the process that shows a box, and a fork taken
// while a pipe's end is open here would keep that pipe open until the box closes, so that
// reading the window list would wait for the very box it is looking for. The list goes
// through a file instead.
#include "message_box_dismisser.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

std::string makeListFile() {
    char path[] = "/tmp/lanebrook-windows-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    return path;
}

// The ids of windows whose name is exactly title.
std::vector<std::string> windowsNamed(const std::string& title, const std::string& listFile) {
    std::vector<std::string> ids;
    const std::string list = "xwininfo -root -tree >" + listFile + " 2>/dev/null";
    if (std::system(list.c_str()) != 0) return ids;
    std::ifstream tree(listFile);
    const std::string quoted = " \"" + title + "\"";
    std::string text;
    while (std::getline(tree, text)) {
        const size_t id = text.find("0x");
        if (id == std::string::npos) continue;
        const size_t end = text.find(' ', id);
        if (end == std::string::npos || text.compare(end, quoted.size(), quoted) != 0) continue;
        const std::string hex = text.substr(id + 2, end - id - 2);
        // Only an id of hexadecimal digits goes on to a command line.
        if (hex.empty() || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
            continue;
        }
        ids.push_back(text.substr(id, end - id));
    }
    return ids;
}

// The window that window `id` is transient for, as xprop reads it; 0 for none. The box sets
// the hint before its title, and it is found by its title.
unsigned long transientFor(const std::string& id, const std::string& outputFile) {
    const std::string query = "xprop -id " + id + " WM_TRANSIENT_FOR >" + outputFile + " 2>&1";
    if (std::system(query.c_str()) != 0) return 0;
    std::ifstream output(outputFile);
    std::string text;
    std::getline(output, text);  // "WM_TRANSIENT_FOR(WINDOW): window id # 0x1200007"
    const size_t hash = text.find("# 0x");
    return hash == std::string::npos ? 0 : std::stoul(text.substr(hash + 2), nullptr, 16);
}

}  // namespace

MessageBoxDismisser::MessageBoxDismisser(std::string title)
    : title_(std::move(title)), listFile_(makeListFile()), thread_([this] { watch(); }) {}

MessageBoxDismisser::~MessageBoxDismisser() {
    stop_ = true;
    thread_.join();
    unlink(listFile_.c_str());
}

int MessageBoxDismisser::dismissed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(seen_.size());
}

std::vector<unsigned long> MessageBoxDismisser::owners() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return owners_;
}

std::string MessageBoxDismisser::report() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string box = "a box titled \"" + title_ + "\"";
    if (seen_.empty()) return "no " + box.substr(2) + " appeared";
    // A box just answered may be listed once or twice more while it closes.
    constexpr int kPollsOpenAfterReturn = 5;
    int stillOpen = 0;
    for (const auto& [id, polls] : polls_) stillOpen += polls >= kPollsOpenAfterReturn;
    std::string text = std::to_string(seen_.size()) + " appeared";
    if (stillOpen > 0) {
        text += "; " + std::to_string(stillOpen) +
                " of them did not close when Return was pressed (" + box + ")";
    }
    return text;
}

void MessageBoxDismisser::reset() {
    std::unique_lock<std::mutex> lock(mutex_);
    seen_.clear();
    polls_.clear();
    owners_.clear();
    const long reset = ++resets_;
    pollStarted_.wait(lock, [&] { return pollsAfter_ >= reset; });
}

void MessageBoxDismisser::watch() {
    while (!stop_) {
        long poll;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            poll = pollsAfter_ = resets_;
        }
        pollStarted_.notify_all();
        for (const std::string& id : windowsNamed(title_, listFile_)) {
            bool isNew;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                isNew = seen_.count(id) == 0;
            }
            const unsigned long owner = isNew ? transientFor(id, listFile_) : 0;
            {
                // Counted before the key, as the box's owner may go on as soon as it is
                // pressed; and only by a poll that started after the latest reset.
                std::lock_guard<std::mutex> lock(mutex_);
                if (poll == resets_) {
                    if (seen_.insert(id).second) owners_.push_back(owner);
                    ++polls_[id];
                }
            }
            const std::string press = "xdotool key --window " + id + " Return >/dev/null 2>&1";
            if (std::system(press.c_str()) != 0) continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
