// A script's events as the tick takes them: one TickInput per tick, as the game's window
// would have given it. The game's replay, lanebrook-trace, lanebrook-render, the tests and the
// soak run feed the tick through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/game.h"
#include "play/tick.h"
#include "play/tick_input.h"
#include "session/script.h"

// The input that script events build up between two ticks: where the pointer was put, the
// keys held, the clicks not yet taken.
class EventInput {
public:
    // Key events for `ignoredKey` (-1: none) are passed over.
    explicit EventInput(int ignoredKey = -1) : ignoredKey_(ignoredKey) {}
    // The event's tick is not looked at.
    void apply(const ScriptEvent& event);
    // The next tick's input for `game` as it stands before that tick: the clicks are taken,
    // and the pointer is read, and put back home, when the tick reads it.
    TickInput take(const Game& game);
    bool holds(int virtualKey) const { return (heldKeys_ & controlKeyBit(virtualKey)) != 0; }

private:
    int ignoredKey_;
    HomedPointer pointer_;
    uint32_t heldKeys_ = 0;
    bool leftClick_ = false;
    bool rightClick_ = false;
};

// A whole script's events, tick by tick.
class ScriptInput {
public:
    // `events` must outlive this.
    explicit ScriptInput(const std::vector<ScriptEvent>& events, int ignoredKey = -1)
        : events_(events), input_(ignoredKey) {}
    // The input of the next tick (the first call gives tick 0's), for `game` as it stands
    // before that tick.
    TickInput next(const Game& game);

private:
    const std::vector<ScriptEvent>& events_;
    EventInput input_;
    size_t nextEvent_ = 0;
    uint64_t tick_ = 0;
};
