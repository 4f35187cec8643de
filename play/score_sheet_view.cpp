// The score sheet's contents from the rules' state.
#include "play/score_sheet_view.h"

#include <cstring>
#include <type_traits>

namespace {

SheetRow sheetRow(const Bowler& bowler) {
    SheetRow row{};
    std::memcpy(row.name, bowler.name, sizeof row.name);
    // The last byte is forced to a terminator, so the row's name ends within its array whatever
    // the bowler's bytes hold.
    row.name[kNameBytes - 1] = '\0';
    const ScoreCard card = bowlerCard(bowler);
    for (int f = 0; f < kFramesInGame; ++f) {
        const FrameScore& frame = card.frames[f];
        SheetFrame& shown = row.frames[f];
        // A frame not yet begun shows -1 whatever its card holds.
        shown.total = f < card.framesBegun ? frame.total : -1;
        // Boxes past the frame's balls stay zero from row{}, which the sheet reads as no ball yet.
        for (int b = 0; b < frame.ballCount; ++b)
            shown.boxes[b] = SheetBox{ballMark(frame, b), frame.split[b]};
    }
    row.gameTotal = card.total;
    return row;
}

// The player whose ball was counted last: the one up, unless the count ended that player's
// frame and moved the turn on (the one before, then).
int16_t lastThrower(const TenFrames& frames) {
    const ScoreCard card = bowlerCard(frames.bowlers[frames.turn]);
    // nextBall 0 means the count closed the frame and the turn moved on; then the player before is
    // found with wrap-around, e.g. turn 0 of 3 players gives (0 + 3 - 1) % 3 = 2.
    if (card.nextBall != 0 && !card.over) return frames.turn;
    return static_cast<int16_t>((frames.turn + frames.playerCount - 1) % frames.playerCount);
}

SheetKeys keysOf(const TenFrames& frames) {
    // A taken count outranks the watch: a click then brings the next ball, or the next game once
    // the frames are over.
    if (countTaken(frames)) return framesOver(frames) ? SheetKeys::NextGame : SheetKeys::NextBall;
    return frames.watch == ball_watch::kAwaitingThrow ? SheetKeys::Throw : SheetKeys::None;
}

}  // namespace

SheetKeyLines sheetKeyLines(SheetKeys keys) {
    switch (keys) {
        case SheetKeys::Throw: return {"click  throw", nullptr};
        case SheetKeys::NextBall: return {"click  next", "R  replay"};
        case SheetKeys::NextGame: return {"click  again", "R  replay"};
        case SheetKeys::LeaveReplay: return {nullptr, "R  back"};
        case SheetKeys::Replaying: return {"Up/Dn  pace", "Esc  end"};
        case SheetKeys::ConfirmQuit: return {"Esc again", "ends game"};
        case SheetKeys::None: break;
    }
    return {nullptr, nullptr};
}

ScoreSheetView scoreSheetViewOf(const TenFrames& frames) {
    ScoreSheetView view{};
    view.countedPlayer = -1;
    view.countedPins = -1;
    // Free play, or a game of frames with no players, leaves the zeroed sheet with both counted
    // fields at -1.
    if (frames.on != flag::kOn || frames.playerCount <= 0) return view;
    view.playerCount = frames.playerCount;
    for (int i = 0; i < frames.playerCount; ++i) view.rows[i] = sheetRow(frames.bowlers[i]);
    view.playerUp = framesOver(frames) ? int16_t{-1} : frames.turn;
    view.keys = keysOf(frames);
    if (countTaken(frames)) {
        view.countedPlayer = lastThrower(frames);
        const Bowler& thrower = frames.bowlers[view.countedPlayer];
        // The count is the player's last recorded ball; a player with none shows 0.
        view.countedPins = thrower.ballCount > 0 ? thrower.pins[thrower.ballCount - 1] : int16_t{0};
    }
    return view;
}

ScoreSheetView scoreSheetViewOf(const Game& game) {
    ScoreSheetView view = scoreSheetViewOf(game.frames);
    if (view.playerCount > 0 && replayShown(game.replay)) view.keys = SheetKeys::LeaveReplay;
    // The armed quit is set after the replay's keys, so it wins when both hold.
    if (view.playerCount > 0 && game.quitArmed) view.keys = SheetKeys::ConfirmQuit;
    return view;
}

// Compared field by field where they hold no padding; a padding byte that differs only
// builds the sheet once more.
const ScoreSheetView& SheetOfGame::of(const Game& game) {
    const TenFrames& now = game.frames;
    // replayShown_ starts at -1, which no bool converts to, so the first call always builds the
    // sheet.
    const auto shown = static_cast<int16_t>(replayShown(game.replay));
    const bool same = now.on == read_.on && now.playerCount == read_.playerCount &&
                      now.turn == read_.turn && now.watch == read_.watch &&
                      shown == replayShown_ && game.quitArmed == quitArmed_ &&
                      std::memcmp(now.bowlers, read_.bowlers, sizeof now.bowlers) == 0;
    if (same) return view_;
    view_ = scoreSheetViewOf(game);
    read_ = now;
    replayShown_ = shown;
    quitArmed_ = game.quitArmed;
    return view_;
}

// Compared byte for byte: no padding may hide in the sheet.
static_assert(std::has_unique_object_representations_v<ScoreSheetView>);

bool sameSheet(const ScoreSheetView& a, const ScoreSheetView& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
