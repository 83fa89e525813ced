// SPDX-License-Identifier: GPL-3.0-or-later
// A game nobody watches: for simulations and generated histories played through the engine.
#pragma once

#include "Game.h"
#include "Ports.h"
#include "store/StoreError.h"

#include <memory>

namespace zorbalo {

// Blank pictures, every question answered no, messages and windows not shown.
class SilentPorts : public PicturePort, public DialogPort, public WindowPort {
public:
    std::shared_ptr<const Picture> Load(const std::string&) override { return Blank_; }
    bool AskYesNo(const Text&, const Text&) override { return false; }
    void Message(const Text&, const Text&) override {}
    void Information(const Text&) override {}
    void ShowNameEntry() override {}
    void ShowHighscores() override {}

    Ports With(DicePort& dice) { return {*this, *this, *this, dice}; }

private:
    std::shared_ptr<const Picture> Blank_ = std::make_shared<Picture>();
};

// An entry in a game that never read a highscore list: the last entry's offer to the list fails
// after the card and the score are complete, and is of no interest to a game nobody watches.
inline void EnterUnwatched(Game& game, CategoryId c) {
    try {
        game.Enter(c);
    } catch (const store::StoreError&) {
        if (!game.State().AllCardsFull()) throw;
    }
}

} // namespace zorbalo
