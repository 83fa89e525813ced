// SPDX-License-Identifier: GPL-3.0-or-later
// A text for the player as a value: its English source text, the key of its translations, with
// the arguments to fill in, so that the rules never hand the windows a finished sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a source text where it is written. lupdate reads these three as QT_TRANSLATE_NOOP,
// QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP (its option -tr-function-alias), so a translator
// comment (//:) on the line before reaches the translator.
#define ZORBALO_TEXT(context, source) (::zorbalo::TextKey{context, source, nullptr, false})
#define ZORBALO_TEXT3(context, source, disambiguation)                                             \
    (::zorbalo::TextKey{context, source, disambiguation, false})
#define ZORBALO_TEXT_N(context, source) (::zorbalo::TextKey{context, source, nullptr, true})

namespace zorbalo {

struct TextKey {
    const char* Context = "";
    const char* Source = "";
    const char* Disambiguation = nullptr;
    bool Counted = false; // the first number among the arguments chooses the plural form

    bool operator==(const TextKey& other) const {
        return Counted == other.Counted && Same(Context, other.Context) &&
               Same(Source, other.Source) && Same(Disambiguation, other.Disambiguation);
    }

private:
    static bool Same(const char* a, const char* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return std::string_view(a) == std::string_view(b);
    }
};

class Text {
public:
    enum class Kind : std::uint8_t { Keyed, Verbatim, Number };

    Text() : Kind_(Kind::Verbatim) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a key alone is a text without arguments
    Text(TextKey key, std::vector<Text> args = {})
        : Kind_(Kind::Keyed), Key_(key), Args_(std::move(args)) {}

    // Shown as it is in every language: a file's name, the system's reason, a player's name.
    static Text Verbatim(std::string text) {
        Text shown;
        shown.Verbatim_ = std::move(text);
        return shown;
    }
    static Text Number(std::int64_t value) {
        Text shown;
        shown.Kind_ = Kind::Number;
        shown.Number_ = value;
        return shown;
    }

    Kind Type() const { return Kind_; }
    const TextKey& Key() const { return Key_; }
    const std::vector<Text>& Args() const { return Args_; }
    const std::string& VerbatimText() const { return Verbatim_; }
    std::int64_t NumberValue() const { return Number_; }
    bool Empty() const { return Kind_ == Kind::Verbatim && Verbatim_.empty(); }

    // The number that chooses the plural form, or -1 for a text without one.
    std::int64_t Count() const {
        if (Kind_ != Kind::Keyed || !Key_.Counted) return -1;
        for (const auto& arg : Args_)
            if (arg.Kind_ == Kind::Number) return arg.Number_;
        return -1;
    }

    // The text as an English game shows it, and as the files keep it.
    std::string English() const {
        switch (Kind_) {
        case Kind::Verbatim:
            return Verbatim_;
        case Kind::Number:
            return std::to_string(Number_);
        case Kind::Keyed:
            break;
        }
        std::vector<std::string> args;
        args.reserve(Args_.size());
        for (const auto& arg : Args_)
            args.push_back(arg.English());
        return Fill(Key_.Source, args);
    }

    // source with each %1..%9 replaced by its argument, in one pass, so that an argument that
    // holds a % sign itself stays as it is.
    static std::string Fill(std::string_view source, const std::vector<std::string>& args) {
        std::string filled;
        filled.reserve(source.size());
        for (std::size_t at = 0; at < source.size(); ++at) {
            const char c = source[at];
            if (c == '%' && at + 1 < source.size() && source[at + 1] >= '1' &&
                source[at + 1] <= '9') {
                const auto index = static_cast<std::size_t>(source[at + 1] - '1');
                if (index < args.size()) {
                    filled += args[index];
                    ++at;
                    continue;
                }
            }
            filled += c;
        }
        return filled;
    }

    bool operator==(const Text& other) const {
        if (Kind_ != other.Kind_) return false;
        switch (Kind_) {
        case Kind::Verbatim:
            return Verbatim_ == other.Verbatim_;
        case Kind::Number:
            return Number_ == other.Number_;
        case Kind::Keyed:
            break;
        }
        return Key_ == other.Key_ && Args_ == other.Args_;
    }

private:
    Kind Kind_;
    TextKey Key_;
    std::vector<Text> Args_;
    std::string Verbatim_;
    std::int64_t Number_ = 0;
};

} // namespace zorbalo
