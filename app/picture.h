// What the tick hands the drawing and takes from the window, the same in the desktop's game
// (app/main.cpp, across threads) and the browser's (app/web_main.cpp, on one).
#pragma once

#include "play/game.h"
#include "play/input_mailbox.h"
#include "play/score_sheet_view.h"
#include "play/tick_input.h"
#include "render/frame_view.h"

// One tick's picture: the scene, and over it a game of frames' score sheet (none in free play).
struct Picture {
    FrameView scene;
    ScoreSheetView sheet{};
};

bool samePicture(const Picture& a, const Picture& b);

// The picture of `game` as its tick left it; `sheets` keeps the sheet between ticks. In a
// recording's replay the clicks and R of the game recorded do nothing, so the sheet's sign
// shows the replay's own keys instead.
Picture pictureOf(const Game& game, SheetOfGame& sheets, bool replaying = false);

// The tick's input from the window: keys and clicks from the mailbox, and the captured
// pointer's movement since its last reading, on the ticks that read it. Without the capture
// nothing moves it.
TickInput windowInputOf(InputMailbox& mailbox, const Game& game);
