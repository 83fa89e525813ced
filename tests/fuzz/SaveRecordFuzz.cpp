// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a saved game's 104 bytes decoded and checked in memory, without a game or a disk.
//
// A record decodes to the same record after a round through its bytes, and the check that a game
// could have written it gives the same answer each time.
#include "engine/SavedGameCheck.h"
#include "store/SaveRecord.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using zorbalo::testing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbalo::store;
    SaveBytes bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const SaveRecord record = DecodeSaveRecord(bytes);
    const SaveBytes written = EncodeSaveRecord(record);
    Require(DecodeSaveRecord(written) == record, "a record survives its bytes");
    Require(EncodeSaveRecord(DecodeSaveRecord(written)) == written, "written bytes are stable");
    const bool reachable = zorbalo::IsReachableRecord(record);
    Require(zorbalo::IsReachableRecord(DecodeSaveRecord(written)) == reachable,
            "the check sees the record, not its padding");
    if (reachable) {
        Require(record.ThrowCount >= 0 && record.ThrowCount <= 3,
                "a reachable record has 0..3 throws");
        Require(record.Counters.FilledCount >= 0 && record.Counters.FilledCount <= 13,
                "a reachable record fills 0..13 categories");
    }
    return 0;
}
