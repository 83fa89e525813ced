// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a table's saved file decoded in memory, checked, and loaded into a game.
//
// Whatever decodes encodes to the same bytes, and whatever the engine takes loads into a game
// that saves the same bytes again.
#include "engine/Game.h"
#include "engine/SavedGameCheck.h"
#include "engine/SavedTable.h"
#include "store/TableSave.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace zorbalo;
using zorbalo::testing::Require;

class Pictures : public PicturePort {
public:
    std::shared_ptr<const Picture> Load(const std::string&) override {
        return std::make_shared<Picture>();
    }
};

class Dialogs : public DialogPort {
public:
    bool AskYesNo(const Text&, const Text&) override { return true; }
    void Message(const Text& text, const Text&) override { Last = text.English(); }
    void Information(const Text& text) override { Last = text.English(); }
    std::string Last;
};

class Windows : public WindowPort {
public:
    void ShowNameEntry() override {}
    void ShowHighscores() override {}
};

class Dice : public DicePort {
public:
    void Reseed() override {}
    std::int32_t Roll() override { return 1; }
};

// Only the table's file, in memory.
class Files : public FilePort {
public:
    store::HighscoreLines ReadHighscores() override { return {}; }
    void ResetHighscores(store::HighscoreLines&) override {}
    store::HighscoreLines EnterHighscore(const std::string&, std::int32_t) override { return {}; }
    bool SavedGameExists() override { return false; }
    std::optional<store::SaveRecord> ReadSavedGame() override { return std::nullopt; }
    void WriteSavedGame(const store::SaveRecord&) override {}
    bool TableSaveExists() override { return true; }
    std::optional<store::TableRecord> ReadTableSave() override {
        return store::DecodeTableRecord(Bytes);
    }
    void WriteTableSave(const store::TableRecord& record) override {
        Bytes = store::EncodeTableRecord(record);
    }
    std::optional<std::filesystem::file_time_type> SavedGameTime() override { return std::nullopt; }
    std::optional<std::filesystem::file_time_type> TableSaveTime() override {
        return std::filesystem::file_time_type{};
    }
    std::string Bytes;
};

// The checks on one file's bytes.
void Check(const std::string& bytes) {
    const auto record = store::DecodeTableRecord(bytes);
    if (!record) return;
    Require(store::EncodeTableRecord(*record) == bytes, "what decodes encodes to its bytes");
    const auto state = TableStateOf(*record);
    if (!IsReachableTable(state)) return;
    Require(TableRecordOf(state) == *record, "a table the engine takes is the file's");

    Pictures pictures;
    Dialogs dialogs;
    Windows windows;
    Dice dice;
    Files files;
    files.Bytes = bytes;
    Ports ports{pictures, dialogs, windows, dice};
    ports.Files = &files;
    Game game(ports, "/nonexistent");
    game.LoadGame();
    Require(dialogs.Last == "game loaded!", "a table the engine takes loads");
    Require(game.State() == state, "the load gives the file's table");
    files.Bytes.clear();
    game.SaveGame();
    Require(files.Bytes == bytes, "a loaded table saves the same bytes");
}

} // namespace

// The input as it is, and with its last four bytes made its right checksum: without that, hardly
// a change would get past the checksum to the fields behind it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    if (bytes.size() < 4) return 0;
    bytes.resize(bytes.size() - 4);
    const auto crc = store::Crc32(bytes);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(crc >> (8 * i));
    Check(bytes);
    return 0;
}
