// The game's recording (--record FILE): the tick's input goes through a lock-free ring to a
// writer thread, which writes it as lanebrook-trace's script, a whole line at a time, into a
// temporary file beside FILE; the finished game's file then takes FILE's place. A kill leaves
// the temporary file, which replays up to its last whole line; a failed write stops the
// recording at once and keeps every whole line.
#pragma once

#include <cstdint>
#include <string>

#include "settings/game_files.h"

// Before any window: checks that FILE is none of the game's files (`files`, the programs in
// `programDir`) and holds nothing or a recording, creates the temporary file and writes the
// seed line into it, so that a target that takes no write is refused now. False with the
// reason, which names the file.
bool openRecording(const std::string& path, uint32_t seed, const GameFiles& files,
                   const std::string& programDir, std::string& error);
// Starts the writer and has the controls report to the recording. Before the timer starts.
void startRecording();
// Main thread: the reason the recording stopped (a write failed), once; else nothing.
std::string takeRecordingStop();
// Once the timer has stopped: the last events and the end line with the tick count and the
// final world's hash; then the file takes FILE's place. Says on stderr when events were lost
// or the file could not be written whole (it then stays under its temporary name, named), and
// then returns false.
bool finishRecording();
// A start-up that failed before the game began: the temporary file is removed.
void discardRecording();
