// Turns each tick's input into script events for a recording.
#include "session/journal.h"

#include "play/game_hash.h"

void ScriptJournal::queue(ScriptEventKind kind, int32_t a, int32_t b) {
    if (!ring_.push(ScriptEvent{tick_, kind, a, b})) lost_.fetch_add(1, std::memory_order_relaxed);
}

void ScriptJournal::queueHash(ScriptEventKind kind, const Game& game) {
    const uint64_t hash = hashGame(game);
    queue(kind, static_cast<int32_t>(static_cast<uint32_t>(hash >> 32)),
          static_cast<int32_t>(static_cast<uint32_t>(hash)));
}

void ScriptJournal::afterTick(const Game& game) {
    // The event's tick is where a replay's check stands: once that many ticks have run.
    if (tick_ != 0 && tick_ % kCheckpointTicks == 0) queueHash(ScriptEventKind::Checkpoint, game);
}

void ScriptJournal::gameFinished(const Game& game) { queueHash(ScriptEventKind::GameEnd, game); }

void ScriptJournal::record(const TickInput& input) {
    // A replay's pointer is back home after every reading, so only a move is news.
    if (input.pointerRead && (input.pointerX != kPointerHomeX || input.pointerY != kPointerHomeY))
        queue(ScriptEventKind::Cursor, input.pointerX, input.pointerY);
    const uint32_t changed = input.heldKeys ^ held_;
    for (int i = 0; i < kControlKeyCount; ++i) {
        const uint32_t bit = uint32_t{1} << i;
        if ((changed & bit) == 0) continue;
        const bool down = (input.heldKeys & bit) != 0;
        queue(down ? ScriptEventKind::KeyDown : ScriptEventKind::KeyUp, kControlKeys[i], 0);
    }
    held_ = input.heldKeys;
    if (input.leftClick) queue(ScriptEventKind::LeftClick, 0, 0);
    if (input.rightClick) queue(ScriptEventKind::RightClick, 0, 0);
    ++tick_;
    ticks_.store(tick_, std::memory_order_release);
}
