// The game's recording (--record FILE): the tick's input goes through a lock-free ring to a
// writer thread, which writes it as lanebrook-trace's script and flushes it several times a
// second, so that a crash or a kill loses at most the last fraction of a second.
#pragma once

#include <cstdint>
#include <string>

// Opens (creates or empties) the file, before anything is shown; false with the reason, which
// names the file.
bool openRecording(const std::string& path, std::string& error);
// Writes the seed line, starts the writer and has the controls report to the recording. Before
// the timer starts.
void startRecording(uint32_t seed);
// Once the timer has stopped: the last events, then the end line with the tick count and the
// final world's hash. Says on stderr when events were lost or the file could not be written
// whole, and then returns false.
bool finishRecording();
