// Test helpers for the controls and the tick: a cursor that can be scripted and watched, and
// the start-up's world set-up before each test.
#pragma once

#include <gtest/gtest.h>

#include "play/control_state.h"
#include "play/controls.h"
#include "play/screen_cursor.h"
#include "play/world_setup.h"
#include "sim/world.h"

// Reports a position set by the test (or a failed read) and records where it was put back.
class WatchedCursor : public ScreenCursor {
public:
    bool position(int& x, int& y) override {
        ++reads;
        if (!readable) return false;
        x = this->x;
        y = this->y;
        return true;
    }
    void moveTo(int toX, int toY) override {
        ++moves;
        x = toX;
        y = toY;
    }

    int x = 320;
    int y = 240;
    bool readable = true;
    int reads = 0;
    int moves = 0;
};

// The world as the program's start-up leaves it, with no key or click recorded.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& key : controlState.keys) key = 0;
        controlState.leftClicked = 0;
        controlState.rightClicked = 0;
        controlState.quit = 0;
        setUpWorld(1, cursor);
        cursor.moves = 0;  // count only the controls' own moves
        setControlsCursor(&cursor);
    }
    void TearDown() override { setControlsCursor(nullptr); }

    static void hold(int virtualKey) { controlState.keys[virtualKey] = 1; }
    static void release(int virtualKey) { controlState.keys[virtualKey] = 0; }
    static void runControls(int times) {
        for (int i = 0; i < times; ++i) processControls();
    }

    WatchedCursor cursor;
};
