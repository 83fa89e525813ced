// SPDX-License-Identifier: GPL-3.0-or-later
// What a follower of the game hears: each step that changed the game once, a refused one never.
#include "GameFixture.h"
#include "tests/support/CaseName.h"

#include <functional>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// Writes each event as a short line, with what the event says of the game before and after.
class EventLog : public GameEvents {
public:
    // Reads the card after the start, so a start that cleared the card prints "filled 0" and a
    // start that kept a card shows its count.
    void GameStarted(const Game& game) override {
        Lines.push_back("started, filled " + Filled(game.State()));
    }
    // The count from the state passed in is set beside the count after the step, so a first throw
    // prints "thrown 0 -> 1".
    void Thrown(const Game& game, const GameState& before) override {
        Lines.push_back("thrown " + std::to_string(before.Turn.ThrowCount) + " -> " +
                        std::to_string(game.State().Turn.ThrowCount));
    }
    // The die is logged by the number the caller passed, so ToggleHold(2) is heard as "die 2".
    void HoldToggled(const Game&, int die, bool held) override {
        Lines.push_back("die " + std::to_string(die) + (held ? " held" : " released"));
    }
    // Uses the category's spoken name and the filled count before and after the entry, e.g. a
    // first full house prints "entered full house, filled 0 -> 1".
    void Entered(const Game& game, CategoryId c, const GameState& before) override {
        Lines.push_back("entered " + std::string(CategoryOf(c).SpokenName.Source) + ", filled " +
                        Filled(before) + " -> " + Filled(game.State()));
    }
    // Counts the card after the undo, so undoing the only entry prints "filled 0".
    void Undone(const Game& game, CategoryId c) override {
        Lines.push_back("undone " + std::string(CategoryOf(c).SpokenName.Source) + ", filled " +
                        Filled(game.State()));
    }
    void Loaded(const Game& game) override {
        Lines.push_back("loaded, filled " + Filled(game.State()));
    }
    // Only where this line falls among the others is checked.
    void GameEnded(const Game&) override { Lines.push_back("ended"); }

    // Counts the entries on the state's current card only.
    static std::string Filled(const GameState& state) {
        return std::to_string(state.Card().Counters.FilledCount);
    }
    // One line per event, in the order heard, compared whole with the case's Heard.
    std::vector<std::string> Lines;
};

// The fixture's helpers, for the table's steps.
class EventsTest : public GameFixture {
public:
    // Makes the fixture's protected helpers public so the table's lambdas, which get an
    // EventsTest&, can call them.
    void Throw(std::initializer_list<std::int32_t> faces) { GameFixture::Throw(faces); }
    void Turn(const Dice5& dice, CategoryId c) { GameFixture::Turn(dice, c); }
    // One single-throw turn of {1, 2, 3, 4, 6} per category except last; with 13 categories this
    // leaves 12 filled, the "filled 12 -> 13" of the last-entry cases.
    void FillAllBut(CategoryId last) {
        for (const auto& category : Categories)
            if (category.Id != last) Turn({1, 2, 3, 4, 6}, category.Id);
    }
    Game& Played() { return G; }
    // The fixture inherits the ports protectedly; this hands the lambdas the scripted dice,
    // pictures and dialogs.
    FakePorts& Fakes() { return *this; }
};

// One row of the table: Before runs unfollowed, Step runs followed, and Heard lists every line
// expected, in order.
struct EventCase {
    std::string Name;
    std::function<void(EventsTest&)> Before; // sets the game up, unheard
    std::function<void(EventsTest&)> Step;
    std::vector<std::string> Heard;
};

class EventsCaseTest : public EventsTest, public ::testing::WithParamInterface<EventCase> {};

// Runs a step that may fail on a picture, as the window's event boundary would.
void Quietly(const std::function<void()>& step) {
    try {
        step();
    } catch (const PictureError&) {
    }
}

TEST_P(EventsCaseTest, EachStepIsHeardOnce) {
    const auto& row = GetParam();
    // Eleven places of 1000 points fill the highscore list before the game starts, so no game here
    // reaches it.
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
    G.ReadHighscoresAtStartUp();
    G.NewGame();
    row.Before(*this);
    EventLog log;
    // Following starts after Before, so the setup's events are never logged.
    G.Follow(log);
    // Each message box adds "box" to the same list, which checks where the box falls among the
    // events.
    Dialogs.OnMessage = [&] { log.Lines.push_back("box"); };
    row.Step(*this);
    EXPECT_EQ(log.Lines, row.Heard);
}

const EventCase EventCases[] = {
    {"NewGame",
     [](EventsTest&) {},
     [](EventsTest& t) { t.Played().NewGame(); },
     {"started, filled 0"}},
    {"FirstThrow",
     [](EventsTest&) {},
     [](EventsTest& t) {
         // The fixture's Throw queues the faces and then throws.
         t.Throw({1, 2, 3, 4, 5});
     },
     {"thrown 0 -> 1"}},
    {"HoldAndRelease",
     [](EventsTest& t) {
         t.Throw({1, 2, 3, 4, 5});
     },
     [](EventsTest& t) {
         // The same die twice: the first toggle holds it, the second releases it.
         t.Played().ToggleHold(2);
         t.Played().ToggleHold(2);
     },
     {"die 2 held", "die 2 released"}},
    {"HoldBeforeAThrowIsRefused",
     [](EventsTest&) {},
     [](EventsTest& t) { t.Played().ToggleHold(1); },
     {}},
    {"HoldWhosePictureFails",
     [](EventsTest& t) {
         t.Throw({1, 2, 3, 4, 5});
     },
     [](EventsTest& t) {
         // Holding die 1 needs a picture that fails here; the case expects nothing heard, so a
         // hold that does not take is not reported.
         t.Fakes().Pictures.Failing = {"wurfx1.bmp"};
         Quietly([&] { t.Played().ToggleHold(1); });
     },
     {}},
    {"ThrowWhosePictureFailsIsStillAThrow",
     [](EventsTest&) {},
     [](EventsTest& t) {
         // The picture for face 3 fails partway through the throw, yet the throw is heard, as its
         // count has already risen.
         t.Fakes().Pictures.Failing = {"wurf3.bmp"};
         Quietly([&] { t.Throw({1, 3, 5, 6, 6}); });
     },
     {"thrown 0 -> 1"}},
    {"LockedThrowIsRefused",
     [](EventsTest& t) {
         // Three throws lock the throw, so the throw in Step is refused.
         t.Throw({1, 2, 3, 4, 5});
         t.Throw({1, 2, 3, 4, 5});
         t.Throw({1, 2, 3, 4, 5});
     },
     [](EventsTest& t) { t.Played().Throw(); },
     {}},
    {"Entry",
     [](EventsTest& t) {
         // A full house: three threes and two twos.
         t.Throw({2, 2, 3, 3, 3});
     },
     [](EventsTest& t) { t.Played().Enter(C::FullHouse); },
     {"entered full house, filled 0 -> 1"}},
    {"EntryBeforeAThrowIsRefused",
     [](EventsTest&) {},
     [](EventsTest& t) { t.Played().Enter(C::Chance); },
     {}},
    {"EntryWhoseBlankPictureFails",
     [](EventsTest& t) {
         t.Throw({2, 2, 3, 3, 3});
     },
     [](EventsTest& t) {
         // The blank picture fails after the entry, which is still heard.
         t.Fakes().Pictures.Failing = {"black.bmp"};
         Quietly([&] { t.Played().Enter(C::Chance); });
     },
     {"entered chance, filled 0 -> 1"}},
    {"Undo",
     [](EventsTest& t) {
         // Throw and entry both happen before following, so only the undo is heard.
         t.Turn({2, 2, 3, 3, 3}, C::FullHouse);
     },
     [](EventsTest& t) { t.Played().Undo(); },
     {"undone full house, filled 0"}},
    {"UndoRefused", [](EventsTest&) {}, [](EventsTest& t) { t.Played().Undo(); }, {}},
    // The end comes after the boxes that announce it, the entry before them.
    {"LastEntry",
     [](EventsTest& t) { t.FillAllBut(C::Chance); },
     [](EventsTest& t) {
         // Turn throws and enters in one step, so the throw is heard too.
         t.Turn({6, 6, 6, 6, 6}, C::Chance);
     },
     {"thrown 0 -> 1", "entered chance, filled 12 -> 13", "box", "ended"}},
    {"LastEntryWhoseBlankPictureFails",
     [](EventsTest& t) {
         t.FillAllBut(C::Chance);
         // Throwing here leaves only the entry and the end to be heard.
         t.Throw({6, 6, 6, 6, 6});
     },
     [](EventsTest& t) {
         t.Fakes().Pictures.Failing = {"black.bmp"};
         Quietly([&] { t.Played().Enter(C::Chance); });
     },
     {"entered chance, filled 12 -> 13", "box", "ended"}},
    {"ThrowAfterAFullCardStartsAGame",
     [](EventsTest& t) { t.FillAllBut(C::Chance); },
     [](EventsTest& t) {
         t.Turn({6, 6, 6, 6, 6}, C::Chance);
         // A throw on a full card starts a new game and is heard only as that start, with no throw
         // line.
         t.Played().Throw();
     },
     {"thrown 0 -> 1", "entered chance, filled 12 -> 13", "box", "ended", "started, filled 0"}},
    {"RestartDeclined",
     [](EventsTest& t) {
         t.Turn({2, 2, 3, 3, 3}, C::FullHouse);
     },
     [](EventsTest& t) {
         // Declining the restart question changes nothing; the question adds no line.
         t.Fakes().Dialogs.Answers = {false};
         t.Played().Restart();
     },
     {}},
    {"RestartConfirmed",
     [](EventsTest& t) {
         t.Turn({2, 2, 3, 3, 3}, C::FullHouse);
     },
     [](EventsTest& t) {
         // A confirmed restart is heard once, as a start.
         t.Fakes().Dialogs.Answers = {true};
         t.Played().Restart();
     },
     {"started, filled 0"}},
    {"Load",
     [](EventsTest& t) {
         // A card with one entry is saved and then cleared, so the load brings back "filled 1" and
         // announces it with a box.
         t.Turn({2, 2, 3, 3, 3}, C::FullHouse);
         t.Played().SaveGame();
         t.Played().NewGame();
     },
     [](EventsTest& t) { t.Played().LoadGame(); },
     {"loaded, filled 1", "box"}},
    {"LoadWithoutASavedGame",
     [](EventsTest&) {},
     [](EventsTest& t) { t.Played().LoadGame(); },
     {"box"}},
    // The new game under the load has begun when its blank fails; the card is still there.
    {"LoadWhoseBlankPictureFails",
     [](EventsTest& t) {
         t.Turn({2, 2, 3, 3, 3}, C::FullHouse);
         t.Played().SaveGame();
     },
     [](EventsTest& t) {
         // The question the load asks is answered yes; the blank picture then fails, and the new
         // game is heard as started, already holding the loaded card.
         t.Fakes().Pictures.Failing = {"black.bmp"};
         t.Fakes().Dialogs.Answers = {true};
         Quietly([&] { t.Played().LoadGame(); });
     },
     {"started, filled 1"}},
};

// CaseName gives each instance its row's name.
INSTANTIATE_TEST_SUITE_P(Steps, EventsCaseTest, ::testing::ValuesIn(EventCases), CaseName());

} // namespace
} // namespace zorbalo::testing
