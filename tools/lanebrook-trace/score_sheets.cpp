// Score sheets as lanebrook-trace prints them.
#include "tools/lanebrook-trace/score_sheets.h"

#include <cstdint>

#include "play/score_card.h"
#include "session/script.h"

namespace {

// Far past any count: the scorer names anything from 11 up as no count of pins.
constexpr uint64_t kLargestNumber = 1000;

}  // namespace

// Splits at each comma and scores the pieces in order: "10,7,3" gives 10, 7 and 3. An empty list
// gives no balls and no error. A leading '-' is taken off before parsing and put back after, so
// "-3" reaches the scorer as -3 for it to refuse. Only a piece that parseDecimal refuses against
// kLargestNumber fails here, named by its place from 1: "10,x" pushes 10, then reports ball 2.
std::string readRollList(std::string_view list, std::vector<int>& pins) {
    pins.clear();
    if (list.empty()) return {};
    for (size_t start = 0;;) {
        size_t comma = list.find(',', start);
        // The last piece runs to the end of the list, and this same value ends the loop once that
        // piece is pushed.
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view item = list.substr(start, comma - start);
        const bool negative = !item.empty() && item[0] == '-';
        uint64_t value = 0;
        if (!parseDecimal(negative ? item.substr(1) : item, kLargestNumber, value)) {
            return "ball " + std::to_string(pins.size() + 1) + ": " + quoted(item) +
                   " is not a count of pins, 0 to 10";
        }
        pins.push_back(negative ? -static_cast<int>(value) : static_cast<int>(value));
        if (comma == list.size()) return {};
        start = comma + 1;
    }
}

// refusal is always overwritten, so an empty refusal after the call means the sheet came back.
std::string rollsSheet(const std::vector<int>& pins, std::string& refusal) {
    const ScoreCard card = scoreBalls(pins.data(), nullptr, static_cast<int>(pins.size()));
    refusal = card.refusal;
    return refusal.empty() ? sheetText(card) : std::string();
}

std::string playerSheets(const Game& game) {
    std::string text;
    // Players come in their frames order, each as a "player NAME" line and its sheet, joined with
    // nothing between them.
    for (int i = 0; i < game.frames.playerCount; ++i) {
        const Bowler& bowler = game.frames.bowlers[i];
        text += "player " + std::string(bowler.name) + "\n" + sheetText(bowlerCard(bowler));
    }
    return text;
}

// The finished game's sheets are turned into text on the tick watch_ reports a finish, so
// finished_ keeps the games in the order they ended.
void GameSheets::afterTick(const Game& game) {
    if (watch_.justFinished(game.frames)) finished_.push_back(playerSheets(game));
}

// finished_ is copied so that this const method can add the game still on the lane. That game is
// added only when it is not over and either a ball of it was counted or no game has finished. So
// an untouched game after a finished one is left out, while a replay with no balls still prints
// its empty sheets. For example, two finished games plus a third with one ball give three sheets
// under "game 1" to "game 3".
std::string GameSheets::text(const Game& last) const {
    std::vector<std::string> games = finished_;
    bool begun = false;
    for (int i = 0; i < last.frames.playerCount; ++i) begun |= last.frames.bowlers[i].ballCount > 0;
    // A finished game stays on the lane, over, until the next one begins.
    const bool over = last.frames.on == flag::kOn && framesOver(last.frames);
    if (!over && (begun || games.empty())) games.push_back(playerSheets(last));
    if (games.size() == 1) return games[0];
    std::string text;
    for (size_t i = 0; i < games.size(); ++i)
        text += "game " + std::to_string(i + 1) + "\n" + games[i];
    return text;
}
