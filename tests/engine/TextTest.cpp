// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a value: its English, with every argument in its place, and its plural count.
#include "base/Text.h"

#include <gtest/gtest.h>

namespace zorbalo::testing {
namespace {

TEST(TextTest, TheEnglishFillsEachArgumentInOnePass) {
    // Each case pairs a text with the English it must give.
    const struct {
        const char* Name;
        Text Source;
        std::string English;
    } cases[] = {
        {"plain", ZORBALO_TEXT("engine", "game saved!"), "game saved!"},
        {"in order",
         {ZORBALO_TEXT("engine", "die %1: %2"), {Text::Number(3), Text::Verbatim("x")}},
         "die 3: x"},
        {"out of order",
         {ZORBALO_TEXT("engine", "%2 before %1"), {Text::Number(1), Text::Number(2)}},
         "2 before 1"},
        {"a nested text",
         {ZORBALO_TEXT("engine", "%1: open"), {ZORBALO_TEXT("engine", "chance")}},
         "chance: open"},
        {"an argument's own % stays",
         {ZORBALO_TEXT("engine", "%1 \"%2\". %3"),
          {ZORBALO_TEXT("engine", "Cannot open file"), Text::Verbatim("a%1b%2.dat"),
           Text::Verbatim("100%")}},
         "Cannot open file \"a%1b%2.dat\". 100%"},
        {"a placeholder without its argument stays",
         {ZORBALO_TEXT("engine", "%1 of %2"), {Text::Number(4)}},
         "4 of %2"},
        {"a number", Text::Number(-12), "-12"},
        {"nothing", Text(), ""},
    };
    // The case name is printed with any failure to show which row broke.
    for (const auto& c : cases)
        EXPECT_EQ(c.Source.English(), c.English) << c.Name;
}

TEST(TextTest, OnlyACountedKeyHasACount) {
    const auto number = Text::Number(7);
    // Only a counted key whose argument is a number has a count, here 7.
    EXPECT_EQ(Text(ZORBALO_TEXT_N("engine", "now: %1 points"), {number}).Count(), 7);
    // A key that is not counted gives -1 even with a number argument.
    EXPECT_EQ(Text(ZORBALO_TEXT("engine", "%1x"), {number}).Count(), -1);
    // A counted key with a verbatim argument gives -1 as well.
    EXPECT_EQ(Text(ZORBALO_TEXT_N("engine", "keep %1"), {Text::Verbatim("6 6")}).Count(), -1);
}

TEST(TextTest, TextsAreEqualByTheirKeysAndArguments) {
    const char kept[] = "keep %1";
    // Keys compare by their characters: a separate array with the same text gives an equal key.
    EXPECT_EQ(Text(ZORBALO_TEXT("engine", "keep %1"), {Text::Number(1)}),
              Text(TextKey{"engine", kept}, {Text::Number(1)}));
    EXPECT_FALSE(Text(ZORBALO_TEXT("engine", "keep %1"), {Text::Number(1)}) ==
                 Text(ZORBALO_TEXT("engine", "keep %1"), {Text::Number(2)}));
    // A keyed text and a verbatim text with the same characters are not equal.
    EXPECT_FALSE(Text(ZORBALO_TEXT("engine", "keep %1")) == Text::Verbatim("keep %1"));
    EXPECT_TRUE(Text().Empty());
}

} // namespace
} // namespace zorbalo::testing
