// SPDX-License-Identifier: GPL-3.0-or-later
// The table's saved game, written and read field by field, each checked as it is read.
#include "TableSave.h"

#include "Highscores.h"
#include "SafeFile.h"
#include "StoreError.h"
#include "Utf8.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace zorbalo::store {
namespace {

// The CRC-32 takes the last four bytes of the file.
constexpr std::size_t ChecksumSize = 4;
// A name's bytes: NameLength characters of at most four bytes each.
constexpr std::size_t MaxNameBytes = NameLength * 4;
constexpr std::size_t MaxStrengthBytes = 16;
// The longest file the decoder can accept: tag, version, seat count and current seat; then for
// each seat the kind and two length bytes, the longest name and strength, and the fixed-size card
// fields; then nine turn bytes and the checksum. ReadTableFile reads at most one byte more, and
// DecodeTableRecord refuses anything longer.
constexpr std::size_t MaxFileSize =
    TableSaveTag.size() + 3 +
    TableSeatsMax * (3 + MaxNameBytes + MaxStrengthBytes + CategoryCount * 4 + DiceCount * 4 + 2) +
    9 + ChecksumSize;

// Keeps only the low 8 bits, so a count above 255 wraps. EncodeTableRecord's decode comparison
// then refuses the record.
void PutByte(std::string& out, std::uint32_t value) {
    out += static_cast<char>(static_cast<std::uint8_t>(value));
}

// Little-endian, lowest byte first, matching Reader::Int.
void PutUint(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        PutByte(out, value >> (8 * i));
}

void PutInt(std::string& out, std::int32_t value) {
    PutUint(out, static_cast<std::uint32_t>(value));
}

// The length prefix is one byte, so text longer than 255 bytes cannot be written faithfully.
void PutText(std::string& out, const std::string& text) {
    PutByte(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// Bit i is set for flag i: {true, false, true, false, false} gives 0b00101 = 5.
std::uint32_t Bits(const std::array<bool, 5>& flags) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) bits |= 1u << i;
    return bits;
}

// Reads from the front of the bytes; every read fails once one has run past the end.
class Reader {
public:
    // Holds a view, not a copy, so the caller's bytes must outlive the Reader.
    explicit Reader(std::string_view bytes) : Bytes_(bytes) {}
    bool Done() const { return Bytes_.empty(); }

    std::optional<std::uint8_t> Byte() {
        if (Bytes_.empty()) return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(Bytes_.front());
        Bytes_.remove_prefix(1);
        return byte;
    }
    // The byte is consumed even when it is refused. This causes no harm because any refusal ends
    // the whole decode.
    std::optional<std::uint8_t> ByteUpTo(std::uint8_t max) {
        auto byte = Byte();
        if (!byte || *byte > max) return std::nullopt;
        return byte;
    }
    // Only 0 or 1 is accepted; 2 is refused, unlike the solo record's GetFlag.
    std::optional<bool> Flag() {
        auto byte = ByteUpTo(1);
        if (!byte) return std::nullopt;
        return *byte == 1;
    }
    // Checks that four bytes remain before consuming any, so a short tail consumes nothing.
    std::optional<std::int32_t> Int() {
        if (Bytes_.size() < 4) return std::nullopt;
        std::uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i)
            u |= std::uint32_t{static_cast<std::uint8_t>(Bytes_[i])} << (8 * i);
        Bytes_.remove_prefix(4);
        return static_cast<std::int32_t>(u);
    }
    // 0x1F allows only the five low bits; a byte with any higher bit set is refused.
    std::optional<std::array<bool, 5>> Bits() {
        auto byte = ByteUpTo(0x1F);
        if (!byte) return std::nullopt;
        std::array<bool, 5> flags{};
        for (std::size_t i = 0; i < flags.size(); ++i)
            flags[i] = ((*byte >> i) & 1) != 0;
        return flags;
    }
    // Reads a one-byte length and then that many bytes. A length above maxBytes, or one running
    // past the end, is refused after the length byte has been consumed.
    std::optional<std::string> Text(std::size_t maxBytes) {
        auto size = Byte();
        if (!size || *size > maxBytes || *size > Bytes_.size()) return std::nullopt;
        std::string text(Bytes_.substr(0, *size));
        Bytes_.remove_prefix(*size);
        return text;
    }

private:
    std::string_view Bytes_;
};

// As the name field leaves it: valid UTF-8, no control, at most NameLength characters.
bool IsSeatName(std::string_view name) {
    // Counts characters, not bytes: a four-character name may take up to 16 bytes. An empty name
    // passes with zero characters. Each DecodeUtf8 call starts below name.size(), as the loop
    // requires.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const auto c = DecodeUtf8(name, at);
        if (!c.Valid || IsControlCharacter(c.CodePoint)) return false;
        at += c.Length;
    }
    return characters <= NameLength;
}

// A human must have an empty strength. A computer's strength must match one of StrengthNames
// exactly.
bool FitsSeat(const TableSeatRecord& seat) {
    if (!IsSeatName(seat.Name)) return false;
    if (!seat.Computer) return seat.Strength.empty();
    return std::find(StrengthNames.begin(), StrengthNames.end(), seat.Strength) !=
           StrengthNames.end();
}

// All three fields are read before any is checked, in the order EncodeTableRecord writes them:
// kind, name, strength.
std::optional<TableSeatRecord> ReadSeat(Reader& in) {
    TableSeatRecord seat;
    auto computer = in.Flag();
    auto name = in.Text(MaxNameBytes);
    auto strength = in.Text(MaxStrengthBytes);
    if (!computer || !name || !strength) return std::nullopt;
    seat.Computer = *computer;
    seat.Name = std::move(*name);
    seat.Strength = std::move(*strength);
    if (!FitsSeat(seat)) return std::nullopt;
    return seat;
}

// Reads 13 points and then the counters in the order EncodeTableRecord writes them. The points are
// not range-checked; only the two flags must be 0 or 1.
std::optional<TableCardRecord> ReadCard(Reader& in) {
    TableCardRecord card;
    for (auto& points : card.Points) {
        auto read = in.Int();
        if (!read) return std::nullopt;
        points = *read;
    }
    auto& counters = card.Counters;
    auto extra = in.Int();
    auto zorbalo = in.Flag();
    auto upperSum = in.Int();
    auto total = in.Int();
    auto upperFilled = in.Int();
    auto filled = in.Int();
    auto bonus = in.Flag();
    if (!extra || !zorbalo || !upperSum || !total || !upperFilled || !filled || !bonus)
        return std::nullopt;
    // This aggregate initialisation depends on ScoreCounters declaring its members in this same
    // order.
    counters = {*extra, *zorbalo, *upperSum, *total, *upperFilled, *filled, *bonus};
    return card;
}

// Faces must be 0..6 and the throw count 0..3, the ranges TableRecord documents. The held and
// rolled bytes may use only their five low bits.
bool ReadTurn(Reader& in, TableRecord& record) {
    for (auto& face : record.Dice) {
        auto read = in.ByteUpTo(6);
        if (!read) return false;
        face = *read;
    }
    auto held = in.Bits();
    auto throws = in.ByteUpTo(3);
    auto locked = in.Flag();
    auto rolled = in.Bits();
    if (!held || !throws || !locked || !rolled) return false;
    record.Held = *held;
    record.ThrowCount = *throws;
    record.ThrowLocked = *locked;
    record.Rolled = *rolled;
    return true;
}

// substr on a body shorter than the tag returns fewer bytes, so the comparison fails and nothing
// is read out of range.
std::optional<TableRecord> DecodeBody(std::string_view body) {
    if (body.substr(0, TableSaveTag.size()) != TableSaveTag) return std::nullopt;
    Reader in(body.substr(TableSaveTag.size()));
    auto version = in.Byte();
    auto seats = in.Byte();
    auto current = in.Byte();
    // The seat count must lie within TableSeatsMin..TableSeatsMax, and the current seat must be
    // below it: three seats allow current 0, 1 or 2.
    if (!version || *version != TableSaveVersion || !seats || *seats < TableSeatsMin ||
        *seats > TableSeatsMax || !current || *current >= *seats)
        return std::nullopt;
    TableRecord record;
    record.Current = *current;
    for (std::size_t i = 0; i < *seats; ++i) {
        auto seat = ReadSeat(in);
        // A card is read only after its seat has been read. A failed seat therefore leaves card
        // empty and ends the decode.
        auto card = seat ? ReadCard(in) : std::nullopt;
        if (!card) return std::nullopt;
        record.Seats.push_back(std::move(*seat));
        record.Cards.push_back(*card);
    }
    // Done requires that no bytes trail the turn, so a body with extra bytes is refused even with
    // a good checksum.
    if (!ReadTurn(in, record) || !in.Done()) return std::nullopt;
    return record;
}

} // namespace

// The standard reflected CRC-32: the register starts at all ones, uses polynomial 0xEDB88320 and
// is inverted at the end. The string "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
    // Bit by bit: the file is a few hundred bytes, read and written once per save or load.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string EncodeTableRecord(const TableRecord& record) {
    std::string out(TableSaveTag);
    PutByte(out, TableSaveVersion);
    PutByte(out, static_cast<std::uint32_t>(record.Seats.size()));
    PutByte(out, static_cast<std::uint32_t>(record.Current));
    // The loop stops at the shorter of Seats and Cards. A mismatch writes a seat count that the
    // body cannot back, so the decode comparison below refuses it.
    for (std::size_t i = 0; i < record.Seats.size() && i < record.Cards.size(); ++i) {
        const auto& seat = record.Seats[i];
        PutByte(out, seat.Computer ? 1 : 0);
        PutText(out, seat.Name);
        PutText(out, seat.Strength);
        const auto& card = record.Cards[i];
        for (const auto points : card.Points)
            PutInt(out, points);
        const auto& counters = card.Counters;
        PutInt(out, counters.ExtraZorbaloCount);
        PutByte(out, counters.ZorbaloScored ? 1 : 0);
        PutInt(out, counters.UpperSum);
        PutInt(out, counters.TotalScore);
        PutInt(out, counters.UpperFilledCount);
        PutInt(out, counters.FilledCount);
        PutByte(out, counters.UpperBonusGiven ? 1 : 0);
    }
    for (const auto face : record.Dice)
        PutByte(out, static_cast<std::uint32_t>(face));
    PutByte(out, Bits(record.Held));
    PutByte(out, static_cast<std::uint32_t>(record.ThrowCount));
    PutByte(out, record.ThrowLocked ? 1 : 0);
    PutByte(out, Bits(record.Rolled));
    // The checksum covers everything written so far and is appended after it.
    PutUint(out, Crc32(out));
    // One rule for what the file holds: the decoder's.
    if (DecodeTableRecord(out) != record)
        throw std::invalid_argument("the saved table cannot hold this game");
    return out;
}

std::optional<TableRecord> DecodeTableRecord(std::string_view bytes) {
    // Fewer than four bytes cannot hold a checksum, and more than MaxFileSize cannot be a file.
    // The bounds also keep body from being formed from a too-short input.
    if (bytes.size() < ChecksumSize || bytes.size() > MaxFileSize) return std::nullopt;
    const auto body = bytes.substr(0, bytes.size() - ChecksumSize);
    Reader checksum(bytes.substr(body.size()));
    // The checksum reader always holds exactly four bytes here, so Int() has a value to
    // dereference.
    if (static_cast<std::uint32_t>(*checksum.Int()) != Crc32(body)) return std::nullopt;
    return DecodeBody(body);
}

bool TableFileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::status(file, error));
}

// A missing, unopenable or non-regular path throws StoreError, which becomes nothing, as with the
// solo save.
std::optional<TableRecord> ReadTableFile(const std::filesystem::path& file) {
    std::string bytes;
    try {
        // One byte beyond the longest file, so that a longer one is refused, not cut.
        bytes = ReadFileBytes(file, MaxFileSize + 1);
    } catch (const StoreError&) {
        return std::nullopt;
    }
    return DecodeTableRecord(bytes);
}

void WriteTableFile(const std::filesystem::path& file, const TableRecord& record) {
    // Encoding comes first, so a record that throws std::invalid_argument leaves the existing file
    // untouched.
    ReplaceFileBytes(file, EncodeTableRecord(record));
}

} // namespace zorbalo::store
