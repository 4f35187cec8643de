// The recording in memory: the journal's events turned into script lines as they come.
#include "app/memory_recording.h"

#include "play/game_hash.h"
#include "session/script.h"

// The ring is built before the journal, which is bound to it, so record and afterTick work even
// before begin.
MemoryRecording::MemoryRecording()
    : ring_(std::make_unique<JournalRing>()), journal_(std::make_unique<ScriptJournal>(*ring_)) {}

void MemoryRecording::begin(uint32_t seed, const std::vector<std::string>& players) {
    // A fresh ring and a fresh journal bound to it drop the previous game's events, lost count and
    // ticks.
    ring_ = std::make_unique<JournalRing>();
    journal_ = std::make_unique<ScriptJournal>(*ring_);
    text_ = scriptFormatLine(kSimulationVersion) + scriptSeedLine(seed);
    if (!players.empty()) text_ += scriptGameLine(players);
    text_ += "# A game recorded in the browser; lanebrook-trace and lanebrook --replay read it.\n";
    open_ = true;
}

void MemoryRecording::drain() {
    ScriptEvent event;
    while (ring_->pop(event)) text_ += scriptEventLine(event);
}

// The end line goes on a copy of text_, so later ticks keep adding to the same text. `whole` is
// true only when the journal lost nothing.
std::string MemoryRecording::textEndingWith(const Game& game, bool& whole) {
    drain();
    const uint64_t lost = journal_->lost();
    whole = lost == 0;
    std::string text = text_;
    if (!whole) {
        text += "# " + std::to_string(lost) +
                " events were lost: the ring filled, so this game does not replay\n";
    }
    return text + scriptEndLine(journal_->ticks(), hashGame(game));
}
