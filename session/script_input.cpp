// Script events into tick inputs.
#include "session/script_input.h"

#include "play/tick.h"

void EventInput::apply(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEventKind::Cursor:
            pointer_.x = event.a;
            pointer_.y = event.b;
            break;
        case ScriptEventKind::KeyDown:
            // Each control key is one bit of heldKeys_; events for the ignored key change nothing,
            // so its bit keeps whatever it held.
            if (event.a != ignoredKey_) heldKeys_ |= controlKeyBit(event.a);
            break;
        case ScriptEventKind::KeyUp:
            if (event.a != ignoredKey_) heldKeys_ &= ~controlKeyBit(event.a);
            break;
        case ScriptEventKind::LeftClick:
            // A click stays set until take(), so two clicks between the same two ticks reach the
            // tick as one.
            leftClick_ = true;
            break;
        case ScriptEventKind::RightClick:
            rightClick_ = true;
            break;
        case ScriptEventKind::Checkpoint:
        case ScriptEventKind::GameEnd:
            break;  // no input
    }
}

TickInput EventInput::take(const Game& game) {
    TickInput input;
    input.heldKeys = heldKeys_;
    input.leftClick = leftClick_;
    input.rightClick = rightClick_;
    // Clicks are cleared once taken so each reaches one tick only, while held keys and the pointer
    // carry over to later ticks.
    leftClick_ = rightClick_ = false;
    pointer_.readInto(input, game);
    return input;
}

TickInput ScriptInput::next(const Game& game) {
    // The parser keeps ticks from decreasing, so this stops at the first event of a later tick.
    // For events at ticks 0, 0 and 2, the first call applies two, the second applies none, and the
    // third applies the last.
    for (; nextEvent_ < events_.size() && events_[nextEvent_].tick == tick_; ++nextEvent_)
        input_.apply(events_[nextEvent_]);
    ++tick_;
    return input_.take(game);
}
