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
#include "tests/support/Fakes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace zorbalo;
using zorbalo::testing::FakePorts;
using zorbalo::testing::MemoryFiles;
using zorbalo::testing::Require;

// The checks on one file's bytes.
void Check(const std::string& bytes) {
    const auto record = store::DecodeTableRecord(bytes);
    if (!record) return;
    Require(store::EncodeTableRecord(*record) == bytes, "what decodes encodes to its bytes");
    const auto state = TableStateOf(*record);
    if (!IsReachableTable(state)) return;
    Require(TableRecordOf(state) == *record, "a table the engine takes is the file's");

    FakePorts fakes;
    fakes.Dice.Source = [] { return 1; };
    fakes.Dialogs.Answer = [] { return true; };
    // Only the table's file, in memory.
    MemoryFiles files;
    files.Table = record;
    Ports ports = fakes.Ports();
    ports.Files = &files;
    Game game(ports, "/nonexistent");
    game.LoadGame();
    Require(fakes.Dialogs.LastShown() == "game loaded!", "a table the engine takes loads");
    Require(game.State() == state, "the load gives the file's table");
    files.Table.reset();
    game.SaveGame();
    Require(files.Table && store::EncodeTableRecord(*files.Table) == bytes,
            "a loaded table saves the same bytes");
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
