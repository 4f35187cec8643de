// Test helpers for the controls and the tick: a game at its start, fed as the window feeds it,
// through an input mailbox, with a pointer that each reading puts back home.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "play/controls.h"
#include "play/game.h"
#include "play/input_mailbox.h"
#include "play/tick.h"
#include "play/tick_input.h"
#include "sim/world.h"

class ControlsTest : public ::testing::Test {
protected:
    void hold(int virtualKey) { mailbox.keyChanged(virtualKey, true); }
    void release(int virtualKey) { mailbox.keyChanged(virtualKey, false); }
    void click(MouseButton button) {
        mailbox.buttonChanged(button, true);
        mailbox.buttonChanged(button, false);
    }
    // Where the pointer stands: a reading takes it and puts it back home.
    void movePointerTo(int32_t x, int32_t y) {
        pointer.x = x;
        pointer.y = y;
    }

    // The next tick's input, as the game's window gives it.
    TickInput nextInput() {
        TickInput input = mailbox.take();
        pointer.readInto(input, game);
        if (input.pointerRead) ++pointerReads;
        return input;
    }
    void runControls(int times) {
        for (int i = 0; i < times; ++i) processControls(game, nextInput());
    }
    void runTicks(int times) {
        for (int i = 0; i < times; ++i) tick(game, nextInput());
    }

    Game game = startGame(1);
    BallState& ball = game.world.ball;
    PinState (&pins)[kPinCount] = game.world.pins;
    InputMailbox mailbox;
    HomedPointer pointer;
    int pointerReads = 0;
};
