// A one-line progress bar on standard error, drawn only when standard error is a terminal (a
// log or a pipe gets nothing).
#pragma once

#include <cstdint>

class ProgressBar {
public:
    explicit ProgressBar(uint64_t total);
    // `done` of the total finished; redraws only when the bar would change.
    void update(uint64_t done);
    // Ends the bar's line (a finished bar stays on screen).
    void finish();

private:
    uint64_t total_;
    bool shown_;
    int drawn_ = -1;  // the per-mille last drawn
};
