// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the engine's ports: dice from a list, recorded dialogs, pictures that can
// fail, files in memory.
#pragma once

#include "EnglishText.h"
#include "engine/Ports.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorbalo::testing {

class ScriptedDice : public DicePort {
public:
    void Push(std::initializer_list<std::int32_t> faces) { Faces.insert(Faces.end(), faces); }
    void Reseed() override { ++Reseeds; }
    std::int32_t Roll() override {
        if (Faces.empty() && Source) return Source();
        // A computer player throws as often as it likes: past the script, seeded dice.
        if (Faces.empty() && Endless)
            return std::uniform_int_distribution<std::int32_t>(1, 6)(Random);
        if (Faces.empty()) throw std::logic_error("the dice script ran out");
        auto face = Faces.front();
        Faces.pop_front();
        return face;
    }
    std::deque<std::int32_t> Faces;
    // Past the script, where given: faces worked out at each roll, as a fuzzer reads its input.
    std::function<std::int32_t()> Source;
    int Reseeds = 0;
    bool Endless = false;
    std::mt19937 Random{1};
};

// Knows the fifteen picture files; a name outside them, or one told to fail, cannot be loaded.
class FakePictures : public PicturePort {
public:
    std::shared_ptr<const Picture> Load(const std::string& file) override {
        Loaded.push_back(file);
        if (Failing.count(file) || !Known(file))
            throw PictureError(Text::Verbatim("Cannot load picture file \"" + file + "\""));
        return std::make_shared<Picture>();
    }
    static bool Known(const std::string& file) {
        static const std::set<std::string> names = [] {
            std::set<std::string> all{"black.bmp", "becher.bmp", "schloss.bmp"};
            for (char face = '1'; face <= '6'; ++face) {
                all.insert(std::string("wurf") + face + ".bmp");
                all.insert(std::string("wurfx") + face + ".bmp");
            }
            return all;
        }();
        return names.count(file) > 0;
    }
    std::set<std::string> Failing;
    std::vector<std::string> Loaded;
};

struct DialogCall {
    std::string Kind; // "ask", "message" or "information"
    std::string Text;
    std::string Title;
    bool operator==(const DialogCall&) const = default;
};

class RecordingDialogs : public DialogPort {
public:
    // The texts as an English game shows them.
    bool AskYesNo(const zorbalo::Text& text, const zorbalo::Text& title) override {
        Calls.push_back({"ask", text.English(), title.English()});
        if (Answers.empty() && Answer) return Answer();
        if (Answers.empty()) throw std::logic_error("unexpected question: " + title.English());
        bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }
    void Message(const zorbalo::Text& text, const zorbalo::Text& title) override {
        Calls.push_back({"message", text.English(), title.English()});
        if (OnMessage) OnMessage();
    }
    void Information(const zorbalo::Text& text) override {
        Calls.push_back({"information", text.English(), "Informationen"});
    }
    // The text of the last message or information box recorded; empty when there is none.
    std::string LastShown() const {
        for (auto call = Calls.rbegin(); call != Calls.rend(); ++call)
            if (call->Kind != "ask") return call->Text;
        return {};
    }
    std::deque<bool> Answers;
    // Past the listed answers, where given: an answer worked out at each question.
    std::function<bool()> Answer;
    std::vector<DialogCall> Calls;
    std::function<void()> OnMessage;
};

class RecordingWindows : public WindowPort {
public:
    void ShowNameEntry() override { Shown.push_back("name entry"); }
    void ShowHighscores() override { Shown.push_back("highscores"); }
    std::vector<std::string> Shown;
};

// The four scripted ports together, as a game is wired to them.
struct FakePorts {
    ScriptedDice Dice;
    FakePictures Pictures;
    RecordingDialogs Dialogs;
    RecordingWindows Windows;
    zorbalo::Ports Ports() { return {Pictures, Dialogs, Windows, Dice}; }
};

// Files kept in memory: a game wired to them touches no disk. A clock of their own says which
// saved game was written last.
class MemoryFiles : public FilePort {
public:
    store::HighscoreLines ReadHighscores() override { return Highscores; }
    void ResetHighscores(store::HighscoreLines& list) override { list = Highscores; }
    store::HighscoreLines EnterHighscore(const std::string& name, std::int32_t score) override {
        store::InsertHighscore(Highscores, store::NameForEntry(name), score);
        return Highscores;
    }
    bool SavedGameExists() override { return Saved.has_value(); }
    std::optional<store::SaveRecord> ReadSavedGame() override { return Saved; }
    void WriteSavedGame(const store::SaveRecord& record) override {
        Saved = record;
        SavedAt = ++Clock;
    }
    bool TableSaveExists() override { return Table.has_value(); }
    std::optional<store::TableRecord> ReadTableSave() override { return Table; }
    void WriteTableSave(const store::TableRecord& record) override {
        Table = record;
        TableAt = ++Clock;
    }
    std::optional<std::filesystem::file_time_type> SavedGameTime() override {
        return Saved ? std::optional(Time(SavedAt)) : std::nullopt;
    }
    std::optional<std::filesystem::file_time_type> TableSaveTime() override {
        return Table ? std::optional(Time(TableAt)) : std::nullopt;
    }

    store::HighscoreLines Highscores{"Anselm", "100"};
    std::optional<store::SaveRecord> Saved;
    std::optional<store::TableRecord> Table;

private:
    static std::filesystem::file_time_type Time(int tick) {
        return std::filesystem::file_time_type{std::chrono::seconds(tick)};
    }
    int Clock = 0, SavedAt = 0, TableAt = 0;
};

} // namespace zorbalo::testing
