// The rules of a game of frames in the tick: the throw, the count, the turn and the rack.
#include "play/ten_frames.h"

#include <cmath>
#include <cstring>

#include "sim/lane_geometry.h"

namespace {

// Slower than this (units a step) a pin has under 0.2 units left to slide, its damping
// being 0.995 a step: it is at rest.
constexpr float kRestSlide = 0.001f;

// The pins standing next to each, head pin first (bit i is pin i + 1): those diagonally
// before and behind it, and the one straight behind it two rows back, with no spot between.
// Two pins side by side in a row are not next to each other: the spot in front of them is.
constexpr uint16_t kNextTo[kPinCount] = {
    0b0000010110,  // 1: 2, 3, 5
    0b0010011001,  // 2: 1, 4, 5, 8
    0b0100110001,  // 3: 1, 5, 6, 9
    0b0011000010,  // 4: 2, 7, 8
    0b0110000111,  // 5: 1, 2, 3, 8, 9
    0b1100000100,  // 6: 3, 9, 10
    0b0000001000,  // 7: 4
    0b0000011010,  // 8: 2, 4, 5
    0b0000110100,  // 9: 3, 5, 6
    0b0000100000,  // 10: 6
};

uint16_t standingPins(const World& world) {
    uint16_t standing = 0;
    for (int i = 0; i < kPinCount; ++i)
        if (!sweptByRack(world.pins[i])) standing = static_cast<uint16_t>(standing | 1u << i);
    return standing;
}

int pinCount(uint16_t pins) {
    int count = 0;
    for (; pins != 0; pins = static_cast<uint16_t>(pins & (pins - 1))) ++count;
    return count;
}

bool pinAtRest(const PinState& p) {
    if (p.active == flag::kOff) return true;
    return p.offDeck == off_deck::kOnDeck && std::fabs(p.vx) < kRestSlide &&
           std::fabs(p.vz) < kRestSlide && p.tiltRateX == 0.0f && p.tiltRateZ == 0.0f;
}

bool pinsAtRest(const World& world) {
    for (const PinState& p : world.pins)
        if (!pinAtRest(p)) return false;
    return true;
}

// The player's frame is complete: the next player's turn, at a fresh rack.
void endFrame(TenFrames& frames) {
    frames.turn = static_cast<int16_t>((frames.turn + 1) % frames.playerCount);
    frames.nextRack = rack::kFresh;
}

void countBall(TenFrames& frames, const World& world) {
    const uint16_t standing = standingPins(world);
    int count = frames.standingAtThrow - pinCount(standing);
    if (count < 0) count = 0;  // a pin never rises, but a count must not go below none
    Bowler& bowler = frames.bowlers[frames.turn];
    // A split is left by a ball at a fresh rack: not by a second ball after a miss.
    const bool splitLeft = bowlerCard(bowler).freshRack && isSplit(standing);
    bowler.pins[bowler.ballCount] = static_cast<int8_t>(count);
    bowler.split[bowler.ballCount] = splitLeft ? flag::kOn : flag::kOff;
    ++bowler.ballCount;
    frames.watch = ball_watch::kCounted;
    const ScoreCard card = bowlerCard(bowler);
    if (card.over || card.nextBall == 0)
        endFrame(frames);
    else
        frames.nextRack = card.freshRack ? rack::kFresh : rack::kNextBall;
}

void clearBowlers(TenFrames& frames) {
    for (Bowler& bowler : frames.bowlers) {
        std::memset(bowler.pins, 0, sizeof bowler.pins);
        std::memset(bowler.split, 0, sizeof bowler.split);
        bowler.ballCount = 0;
    }
    frames.turn = 0;
}

}  // namespace

std::string playerNameFault(std::string_view name) {
    if (name.empty()) return "a player's name must not be empty";
    if (name.size() >= kNameBytes)
        return "a player's name has at most " + std::to_string(kNameBytes - 1) + " bytes";
    for (char c : name) {
        if (c < ' ' || c > '~' || c == '"' || c == ',' || c == '#')
            return "a player's name is printable ASCII without '\"', ',' or '#'";
    }
    return {};
}

std::string newPlayerNameFault(std::string_view name) {
    const std::string fault = playerNameFault(name);
    if (!fault.empty()) return fault;
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return "a player's name must not be blank";
    return {};
}

TenFrames startFrames(const std::string* names, int count) {
    TenFrames frames{};
    frames.on = count > 0 ? flag::kOn : flag::kOff;
    frames.playerCount = static_cast<int16_t>(count);
    for (int i = 0; i < count && i < kMostPlayers; ++i)
        std::memcpy(frames.bowlers[i].name, names[i].data(),
                    names[i].size() < kNameBytes ? names[i].size() : kNameBytes - 1);
    frames.watch = ball_watch::kAwaitingThrow;
    frames.nextRack = rack::kFresh;
    return frames;
}

ScoreCard bowlerCard(const Bowler& bowler) {
    int pins[kMostBallsInGame];
    bool splits[kMostBallsInGame];
    for (int i = 0; i < bowler.ballCount; ++i) {
        pins[i] = bowler.pins[i];
        splits[i] = bowler.split[i] == flag::kOn;
    }
    return scoreBalls(pins, splits, bowler.ballCount);
}

bool framesOver(const TenFrames& frames) {
    return frames.playerCount > 0 && bowlerCard(frames.bowlers[frames.playerCount - 1]).over;
}

void watchPinfall(TenFrames& frames, const World& world) {
    if (frames.on != flag::kOn) return;
    if (frames.watch == ball_watch::kAwaitingThrow) {
        if (world.ball.z == lane::kBallStartZ) return;  // not thrown yet
        frames.watch = ball_watch::kRolling;
        frames.standingAtThrow = static_cast<int16_t>(pinCount(standingPins(world)));
        frames.stepsSinceThrow = 0;
        frames.stepsAtRest = 0;
        return;
    }
    if (frames.watch != ball_watch::kRolling) return;
    ++frames.stepsSinceThrow;
    frames.stepsAtRest = pinsAtRest(world) ? frames.stepsAtRest + 1 : 0;
    const bool ballPastPins = world.ball.phase != phase::kOnLane;
    if ((ballPastPins && frames.stepsAtRest >= kRestStepsBeforeCount) ||
        frames.stepsSinceThrow >= kMostStepsBeforeCount)
        countBall(frames, world);
}

bool countTaken(const TenFrames& frames) { return frames.watch == ball_watch::kCounted; }

int16_t rackForNextBall(TenFrames& frames) {
    if (framesOver(frames)) {
        clearBowlers(frames);
        frames.nextRack = rack::kFresh;
    }
    frames.watch = ball_watch::kAwaitingThrow;
    return frames.nextRack;
}

bool isSplit(uint16_t standing) {
    if ((standing & 1u) != 0 || standing == 0) return false;
    // The group of the lowest standing pin, grown along kNextTo until it takes in no more.
    uint16_t group = static_cast<uint16_t>(standing & -standing);
    for (uint16_t grown = 0; grown != group;) {
        grown = group;
        for (int i = 0; i < kPinCount; ++i)
            if ((group & 1u << i) != 0)
                group = static_cast<uint16_t>(group | (kNextTo[i] & standing));
    }
    return group != standing;
}
