// The ten-pin scoring rules for one player's balls.
#include "play/score_card.h"

#include <cstdio>

namespace {

constexpr int kLastFrame = kFramesInGame - 1;

ScoreCard emptyCard() {
    ScoreCard card{};
    for (FrameScore& frame : card.frames) frame.total = -1;
    card.total = -1;
    card.pinsStanding = kPinsInRack;
    card.freshRack = true;
    return card;
}

// Why `pins` cannot be the card's next ball (ball number `number`, from 1), or false.
bool refuse(ScoreCard& card, int number, int pins) {
    const int size = static_cast<int>(sizeof card.refusal);
    if (card.over) {
        std::snprintf(card.refusal, size, "ball %d: the game is over after ball %d", number,
                      number - 1);
    } else if (pins < 0 || pins > kPinsInRack) {
        std::snprintf(card.refusal, size, "ball %d: %d is not a count of pins, 0 to 10", number,
                      pins);
    } else if (pins > card.pinsStanding) {
        std::snprintf(card.refusal, size, "ball %d: %d + %d is more than the 10 pins of frame %d",
                      number, kPinsInRack - card.pinsStanding, pins, card.nextFrame + 1);
    } else {
        return false;
    }
    return true;
}

// The tenth frame racks afresh after a strike or a spare, and ends after two balls without.
void advanceInTenth(ScoreCard& card, const FrameScore& tenth, int pins) {
    if (tenth.ballCount == 3 || (tenth.ballCount == 2 && tenth.pins[0] + pins < kPinsInRack)) {
        card.over = true;
        card.pinsStanding = 0;
        card.freshRack = false;
        return;
    }
    card.nextBall = tenth.ballCount;
    card.freshRack = card.pinsStanding == pins;  // a strike or a spare
    card.pinsStanding =
        static_cast<int16_t>(card.freshRack ? kPinsInRack : card.pinsStanding - pins);
}

void addBall(ScoreCard& card, int pins, bool split) {
    FrameScore& frame = card.frames[card.nextFrame];
    frame.pins[frame.ballCount] = static_cast<int8_t>(pins);
    frame.split[frame.ballCount] = split;
    ++frame.ballCount;
    card.framesBegun = static_cast<int16_t>(card.nextFrame + 1);
    if (card.nextFrame == kLastFrame) {
        advanceInTenth(card, frame, pins);
    } else if (pins == kPinsInRack || frame.ballCount == 2) {
        ++card.nextFrame;
        card.nextBall = 0;
        card.pinsStanding = kPinsInRack;
        card.freshRack = true;
    } else {
        card.nextBall = 1;
        card.pinsStanding = static_cast<int16_t>(kPinsInRack - pins);
        card.freshRack = false;
    }
}

// A frame's own pins and the bonus balls it needs, or -1 while they are still to come:
// `first` is the index of its first ball in `pins`, of `count`.
int frameScore(const int* pins, int count, int first, bool tenth, bool over) {
    if (tenth) {
        if (!over) return -1;
        int sum = 0;
        for (int i = first; i < count; ++i) sum += pins[i];
        return sum;
    }
    const bool strike = pins[first] == kPinsInRack;
    const bool spare = !strike && first + 1 < count && pins[first] + pins[first + 1] == kPinsInRack;
    const int ballsCounted = strike || spare ? 3 : 2;
    if (first + ballsCounted > count) return -1;
    int sum = 0;
    for (int i = first; i < first + ballsCounted; ++i) sum += pins[i];
    return sum;
}

// The running totals, as far as each frame's bonus balls have come in.
void addUpTotals(ScoreCard& card, const int* pins, int count) {
    int first = 0;
    int running = 0;
    for (int f = 0; f < card.framesBegun; ++f) {
        const int score = frameScore(pins, count, first, f == kLastFrame, card.over);
        if (score < 0) return;
        running += score;
        card.frames[f].total = static_cast<int16_t>(running);
        first += card.frames[f].ballCount;
    }
    if (card.over) card.total = static_cast<int16_t>(running);
}

}  // namespace

ScoreCard scoreBalls(const int* pins, const bool* splits, int count) {
    ScoreCard card = emptyCard();
    int taken = 0;
    for (; taken < count; ++taken) {
        if (refuse(card, taken + 1, pins[taken])) break;
        addBall(card, pins[taken], splits != nullptr && splits[taken]);
    }
    addUpTotals(card, pins, taken);
    return card;
}

char ballMark(const FrameScore& frame, int ball) {
    // The rack is fresh for a frame's first ball, and again after a strike or a rack's second
    // ball; `before` is what the rack's earlier ball took.
    bool freshRack = true;
    int before = 0;
    for (int b = 0; b < ball; ++b) {
        const int pins = frame.pins[b];
        freshRack = !freshRack || pins == kPinsInRack;
        before = freshRack ? 0 : pins;
    }
    const int pins = frame.pins[ball];
    if (freshRack && pins == kPinsInRack) return 'X';
    if (!freshRack && before + pins == kPinsInRack) return '/';
    if (pins == 0) return '-';
    return static_cast<char>('0' + pins);
}

std::string frameMarks(const FrameScore& frame) {
    std::string marks;
    for (int b = 0; b < frame.ballCount; ++b) {
        if (!marks.empty()) marks += ' ';
        const char mark = ballMark(frame, b);
        const bool count = mark >= '1' && mark <= '9';
        marks += count && frame.split[b] ? std::string("(") + mark + ")" : std::string(1, mark);
    }
    return marks;
}

std::string sheetText(const ScoreCard& card) {
    std::string text;
    for (int f = 0; f < card.framesBegun; ++f) {
        const FrameScore& frame = card.frames[f];
        text += "frame " + std::to_string(f + 1) + "  " + frameMarks(frame);
        if (frame.total >= 0) text += "  " + std::to_string(frame.total);
        text += '\n';
    }
    if (card.over) text += "total " + std::to_string(card.total) + "\n";
    return text;
}
