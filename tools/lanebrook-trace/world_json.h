// A game's state as one JSON line, the output format of lanebrook-trace.
//
// float32 fields with %.9g and doubles with %.17g (both round-trip exactly), integers as
// integers, non-finite values as the strings "nan", "inf" and "-inf".
#pragma once

#include <string>

#include "play/game.h"

class GameJson {
public:
    // Replaces `out` with the line for the game's settings, ball and pins (newline included).
    void format(const Game& game, std::string& out);

private:
    void appendPin(std::string& out, const PinState& pin, int i);

    // A pin's text, kept with the bytes it was made from: most pins stand still (or lie in
    // the pit) through most ticks, and formatting their 24 doubles again is most of a line's
    // cost. Equal bytes give equal text, so the line is the same either way.
    struct PinText {
        PinState from{};
        std::string text;
        bool made = false;
    };
    PinText pinTexts_[kPinCount];
};
