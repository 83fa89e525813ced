// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the engine's ports: dice from a list, recorded dialogs, pictures that can
// fail.
#pragma once

#include "EnglishText.h"
#include "engine/Ports.h"

#include <deque>
#include <functional>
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
        // A computer player throws as often as it likes: past the script, seeded dice.
        if (Faces.empty() && Endless)
            return std::uniform_int_distribution<std::int32_t>(1, 6)(Random);
        if (Faces.empty()) throw std::logic_error("the dice script ran out");
        auto face = Faces.front();
        Faces.pop_front();
        return face;
    }
    std::deque<std::int32_t> Faces;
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
    std::deque<bool> Answers;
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

} // namespace zorbalo::testing
