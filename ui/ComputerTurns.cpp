// SPDX-License-Identifier: GPL-3.0-or-later
// The computers' turns, played out on the board one readable step at a time.
#include "ComputerTurns.h"

#include "CoachTableSource.h"
#include "SeatNames.h"
#include "ShownText.h"
#include "coach/Card.h"
#include "coach/ComputerPlayer.h"
#include "coach/PlainPlay.h"
#include "coach/TurnValues.h"
#include "coach/WinPlay.h"
#include "engine/EntryGain.h"

#include <QApplication>
#include <QStringList>

namespace zorbalo::ui {

namespace {

// While a box or a dialog is open, the computer waits and looks again this often.
constexpr std::chrono::milliseconds ModalWait{100};

QString Faces(const std::vector<std::int32_t>& faces) {
    QStringList words;
    for (auto face : faces)
        words << QString::number(face);
    return words.join(' ');
}

coach::Strength StrengthOf(const Seat& seat) {
    return coach::StrengthNamed(seat.Strength).value_or(coach::Strength::Perfect);
}

} // namespace

std::chrono::milliseconds FirstStepOf(PlaySpeed speed) {
    switch (speed) {
    case PlaySpeed::Normal:
        return std::chrono::milliseconds(2000);
    case PlaySpeed::Fast:
        return std::chrono::milliseconds(1000);
    case PlaySpeed::Instant:
        break;
    }
    return std::chrono::milliseconds(0);
}

std::chrono::milliseconds PaceOf(PlaySpeed speed) {
    switch (speed) {
    case PlaySpeed::Normal:
        return std::chrono::milliseconds(900);
    case PlaySpeed::Fast:
        return std::chrono::milliseconds(300);
    case PlaySpeed::Instant:
        break;
    }
    return std::chrono::milliseconds(0);
}

ComputerTurns::ComputerTurns(QObject* parent, const Game& game,
                             std::function<CoachTableSource&()> table, ComputerMoves moves,
                             StepClock* clock)
    : QObject(parent), Game_(game), TableSource_(std::move(table)), Moves_(std::move(moves)),
      OwnClock_(clock ? nullptr : std::make_unique<TimerClock>()),
      Clock_(clock ? clock : OwnClock_.get()) {}

CoachTableSource& ComputerTurns::Table() {
    if (!Table_) {
        Table_ = &TableSource_();
        Table_->Follow(
            this, {},
            [this] {
                TableFailed_ = false;
                FailureTold_ = false;
                if (Playing() && !Clock_->Pending()) Schedule();
            },
            [this] {
                // Without the table a computer would wait for ever: it goes on by the plain
                // rule, and the next turn asks for the table again.
                TableFailed_ = true;
                if (Playing() && !Clock_->Pending()) Schedule();
            });
    }
    return *Table_;
}

bool ComputerTurns::Playing() const {
    return Game_.State().ComputerToMove();
}

QString ComputerTurns::Name() const {
    return SeatName(Game_.State(), Game_.State().Current);
}

void ComputerTurns::Begin() {
    Pending_.reset();
    Shown_ = false;
    if (Random_.size() != Game_.State().Seats.size()) {
        std::random_device seed;
        Random_.clear();
        for (std::size_t i = 0; i < Game_.State().Seats.size(); ++i)
            Random_.emplace_back((std::uint64_t{seed()} << 32) | seed());
    }
    // The table is read, or worked out, while the humans play their first turns.
    const auto& seats = Game_.State().Seats;
    if (std::any_of(seats.begin(), seats.end(), [](const Seat& seat) { return seat.Computer; }))
        Table().Start();
    if (!Playing()) {
        Clock_->Cancel();
        if (!LastMove_.isEmpty()) Say({});
        return;
    }
    Say(tr("%1's turn").arg(Name()));
    Clock_->After(FirstStepOf(Speed_), [this] { Step(); });
}

void ComputerTurns::Schedule() {
    if (Playing()) Clock_->After(PaceOf(Speed_), [this] { Step(); });
}

void ComputerTurns::Say(const QString& words) {
    LastMove_ = words;
    emit Moved(words);
}

coach::Choice ComputerTurns::Decide(const coach::ValueTable* table) {
    const auto& state = Game_.State();
    if (!table) return coach::ChoosePlainly(state.Card(), state.Turn.Dice, state.Turn.ThrowCount);
    const coach::TurnValues values(*table, coach::CardOf(state.Card()));
    const auto strength = StrengthOf(state.CurrentSeat());
    // Near the end, perfect plays to finish first rather than to score most.
    if (strength == coach::Strength::Perfect)
        if (const auto win = coach::ChooseToWin(*table, values, state.Cards, state.Current,
                                                state.Turn.Dice, state.Turn.ThrowCount))
            return *win;
    return coach::Choose(strength, values, state.Turn.Dice, state.Turn.ThrowCount,
                         Random_.at(state.Current));
}

void ComputerTurns::Step() {
    if (!Playing()) return;
    // A box the player has open comes first; the move waits behind it.
    if (QApplication::activeModalWidget()) {
        Clock_->After(std::max(ModalWait, PaceOf(Speed_)), [this] { Step(); });
        return;
    }
    const auto& state = Game_.State();
    const auto& turn = state.Turn;
    const auto seat = state.Current;
    const QString name = Name();
    if (turn.ThrowCount == 0) {
        Moves_.Throw();
        Say(tr("%1 throws %2").arg(name, Faces({turn.Dice.begin(), turn.Dice.end()})));
        Schedule();
        return;
    }
    const auto table = Table().Table();
    if (!table && !TableFailed_) {
        // Ready, or the failure, schedules the step again.
        Table().Start();
        return;
    }
    if (!table && !FailureTold_) {
        FailureTold_ = true;
        emit TableFailed();
    }
    if (!coach::HasValue(turn)) {
        // A picture failed during the throw: throw again, or enter where the dice stand.
        if (!turn.ThrowLocked) {
            Moves_.Throw();
        } else {
            for (const auto& category : Categories)
                if (!state.Card().IsFilled(category.Id)) {
                    Moves_.Enter(category.Id);
                    break;
                }
        }
        Schedule();
        return;
    }
    if (!Pending_) Pending_ = Decide(table.get());
    const auto choice = *Pending_;
    if (choice.IsEntry) {
        const auto& category = CategoryOf(choice.Category);
        if (!Shown_) {
            Moves_.Select(choice.Category);
            Shown_ = true;
            const auto points = GainOf(state.Card(), turn.Dice, choice.Category).Points;
            // The caption the board shows for the category, so the words match what the eye finds.
            Say(tr("%1 enters %2: %3")
                    .arg(name, Shown(category.NewGameCaption), QString::number(points)));
            Schedule();
            return;
        }
        Pending_.reset();
        Shown_ = false;
        Moves_.Enter(choice.Category);
        // The entry passed the turn, or ended the game: Begin has spoken for the next seat.
        if (Game_.State().Current == seat && Playing()) Schedule();
        return;
    }
    if (!Shown_) {
        for (int die = 0; die < DiceCount; ++die) {
            const bool keep = (choice.HoldMask >> die & 1u) != 0;
            if (turn.Held[static_cast<std::size_t>(die)] != keep) Moves_.ToggleHold(die + 1);
        }
        Shown_ = true;
        const auto kept = coach::KeptFaces(turn.Dice, choice.HoldMask);
        Say(kept.empty() ? tr("%1 throws all five again").arg(name)
                         : tr("%1 keeps %2").arg(name, Faces(kept)));
        Schedule();
        return;
    }
    Pending_.reset();
    Shown_ = false;
    Moves_.Throw();
    Say(tr("%1 throws %2").arg(name, Faces({turn.Dice.begin(), turn.Dice.end()})));
    Schedule();
}

} // namespace zorbalo::ui
