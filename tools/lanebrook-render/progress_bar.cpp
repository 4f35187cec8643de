// The progress bar: "[#####.....]  512/1024 frames", redrawn in place with a carriage return.
#include "tools/lanebrook-render/progress_bar.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

// Forty cells, so each cell of the bar stands for 25 thousandths of the run.
constexpr int kBarWidth = 40;

}  // namespace

// Whether stderr is a terminal is asked once, here; a log or a pipe then gets no bar at all, and
// finish adds no newline.
ProgressBar::ProgressBar(uint64_t total) : total_(total), shown_(isatty(STDERR_FILENO) == 1) {}

void ProgressBar::update(uint64_t done) {
    if (!shown_ || total_ == 0) return;
    // Progress is kept in thousandths, so the bar is redrawn at most 1001 times: 512 of 1024 gives
    // 500, which fills 20 of the 40 cells.
    const int perMille = static_cast<int>(done * 1000 / total_);
    if (perMille == drawn_) return;
    drawn_ = perMille;
    const int filled = perMille * kBarWidth / 1000;
    std::string bar(kBarWidth, '.');
    bar.replace(0, filled, filled, '#');
    std::fprintf(stderr, "\r[%s] %" PRIu64 "/%" PRIu64 " frames", bar.c_str(), done, total_);
    std::fflush(stderr);
}

void ProgressBar::finish() {
    if (shown_ && drawn_ >= 0) std::fputc('\n', stderr);
}
