// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a saved-game record loaded into a game, then a script of a player's actions, with
// the scorecard checked after every step and every save loaded back.
//
// The input, from its start:
//   104 bytes  the saved-game file (shorter: the file is that short)
//   the rest   the script, one action a byte, some taking the next byte as their argument;
//              the dice take their faces from the script's bytes too
#include "engine/Game.h"
#include "engine/SavedGameCheck.h"
#include "store/SaveRecord.h"
#include "tests/fuzz/Require.h"
#include "tests/support/Fakes.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace zorbalo;

using zorbalo::testing::FakePorts;
using zorbalo::testing::RecordingDialogs;
using zorbalo::testing::Require;

// The script's bytes, shared by the actions, the dice and the answers to questions.
class Script {
public:
    explicit Script(std::string_view bytes) : Bytes_(bytes) {}
    bool Done() const { return Bytes_.empty(); }
    std::uint8_t Next() {
        if (Bytes_.empty()) return Fallback_++;
        const auto byte = static_cast<std::uint8_t>(Bytes_.front());
        Bytes_.remove_prefix(1);
        return byte;
    }

private:
    std::string_view Bytes_;
    std::uint8_t Fallback_ = 0;
};

std::int32_t CellValue(const std::string& cell) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    Require(error == std::errc{} && end == cell.data() + cell.size(), "a filled cell is a number");
    return value;
}

// What play guarantees, worked out again from the cells rather than from the engine's sums.
void CheckScorecard(const Game& game) {
    const auto& state = game.State();
    std::int32_t sum = 0, upperSum = 0, filled = 0, upperFilled = 0;
    for (const auto& category : Categories) {
        const auto& cell = game.View().Cell(category.Id);
        Require(game.IsFilled(category.Id) == (cell != "--"), "a filled category shows points");
        if (cell == "--") continue;
        const auto points = CellValue(cell);
        sum += points;
        ++filled;
        if (category.Upper) {
            upperSum += points;
            ++upperFilled;
        }
    }
    Require(state.Turn.ThrowCount >= 0 && state.Turn.ThrowCount <= MaxThrows,
            "at most three throws");
    Require(state.Card().Counters.FilledCount == filled, "the filled count matches the card");
    Require(state.Card().Counters.UpperFilledCount == upperFilled,
            "the upper count matches the card");
    Require(state.Card().Counters.UpperSum == upperSum, "the upper sum matches the card");
    Require(state.Card().Counters.UpperBonusGiven == (upperSum >= UpperBonusThreshold),
            "the bonus follows the sum");
    Require(state.Card().Counters.ExtraZorbaloCount >= 0 &&
                state.Card().Counters.ExtraZorbaloCount < CategoryCount,
            "extra bonuses stay few");
    Require(state.Card().Counters.TotalScore ==
                sum + (state.Card().Counters.UpperBonusGiven ? UpperBonusPoints : 0) +
                    state.Card().Counters.ExtraZorbaloCount * ExtraZorbaloBonus,
            "the total is the card's points and bonuses");
    if (state.Turn.ThrowCount > 0)
        for (auto face : state.Turn.Dice)
            Require(face >= 1 && face <= 6, "thrown dice show faces");
}

// A save followed by a load gives back the game, less what the file does not hold.
void CheckSaveLoads(Game& game, RecordingDialogs& dialogs) {
    auto expected = game.State();
    const auto board = game.View();
    // A load asks before it gives up a game under way; here it must go ahead.
    auto fromScript = std::exchange(dialogs.Answer, [] { return true; });
    game.LoadGame();
    dialogs.Answer = std::move(fromScript);
    Require(dialogs.LastShown() == "game loaded!", "what the game saved loads");
    expected.Turn.Held = {};
    expected.UndoAllowed = false;
    if (expected.Turn.ThrowCount == 0) expected.Turn.Dice = {};
    expected.Turn.Rolled.fill(expected.Turn.ThrowCount != 0);
    Require(game.State() == expected, "a load gives back the saved state");
    Require(game.View().PointsCells == board.PointsCells, "a load gives back the card");
}

const fs::path& PlayDirectory() {
    static const fs::path dir = [] {
        const char* base = std::getenv("TMPDIR");
        fs::path path =
            fs::path(base ? base : "/tmp") / ("fuzz_savegame." + std::to_string(getpid()));
        fs::create_directories(path);
        std::ofstream table(path / "khighs.dat", std::ios::binary);
        for (int place = 0; place < 11; ++place)
            table << "Anselm\r\n" << 400 - 10 * place << "\r\n";
        return path;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto recordBytes = input.substr(0, store::SaveRecordSize);
    Script script(input.substr(recordBytes.size()));

    const fs::path& dir = PlayDirectory();
    {
        std::ofstream save(dir / store::SaveFileName, std::ios::binary | std::ios::trunc);
        save.write(recordBytes.data(), static_cast<std::streamsize>(recordBytes.size()));
    }

    // The dice and the answers to questions read the script as the actions do.
    FakePorts fakes;
    fakes.Dice.Source = [&script] { return script.Next() % 6 + 1; };
    fakes.Dialogs.Answer = [&script] { return (script.Next() & 1) != 0; };
    auto& dialogs = fakes.Dialogs;
    Game game(fakes.Ports(), dir);
    game.ReadHighscoresAtStartUp();

    const auto before = game.State();
    game.LoadGame();
    if (dialogs.LastShown() != "game loaded!") {
        Require(game.State() == before, "a refused record changes nothing");
    } else {
        auto record = store::ReadSaveFile(game.SaveFile());
        Require(record && IsReachableRecord(*record), "only a reachable record loads");
    }
    CheckScorecard(game);

    for (int step = 0; step < 400 && !script.Done(); ++step) {
        dialogs.Calls.clear();
        switch (script.Next() % 8) {
        case 0:
        case 1: // a disabled button takes no click
            if (game.View().ThrowButtonEnabled) game.Throw();
            break;
        case 2:
            game.ToggleHold(script.Next() % 7);
            break; // 0 and 6 are no die
        case 3:
            game.Enter(static_cast<CategoryId>(script.Next() % CategoryCount + 1));
            break;
        case 4:
            game.Undo();
            break;
        case 5:
            game.Restart();
            break;
        case 6:
            game.SaveGame();
            if (dialogs.LastShown() == "game saved!") CheckSaveLoads(game, dialogs);
            break;
        case 7:
            game.LoadGame();
            break;
        }
        CheckScorecard(game);
    }
    return 0;
}
