// Watches the X display for message boxes with a given title and presses Return in each,
// so that a test can show real boxes. Uses xwininfo and xdotool; needs $DISPLAY.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class MessageBoxDismisser {
public:
    explicit MessageBoxDismisser(std::string title);
    ~MessageBoxDismisser();
    MessageBoxDismisser(const MessageBoxDismisser&) = delete;
    MessageBoxDismisser& operator=(const MessageBoxDismisser&) = delete;

    // How many different boxes have been found (and answered) since the last reset.
    int dismissed() const;
    // The window each of those boxes was transient for (its WM_TRANSIENT_FOR, read before
    // Return was pressed), 0 for a box with none; in the order they were found.
    std::vector<unsigned long> owners() const;
    // For a failure message: whether no box appeared since the last reset, or which boxes
    // appeared and were still listed after Return was pressed in them.
    std::string report() const;
    // Starts counting afresh. Waits for the poll under way to end, so that no key meant for an
    // earlier box can reach one shown after the reset.
    void reset();

private:
    void watch();

    std::string title_;
    std::string listFile_;  // where each poll's window list goes
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable pollStarted_;
    long resets_ = 0;      // how many resets were asked for
    long pollsAfter_ = 0;  // the reset count when the latest poll started
    std::set<std::string> seen_;
    std::map<std::string, int> polls_;  // how many polls have listed each box found
    std::vector<unsigned long> owners_;
    std::thread thread_;
};
