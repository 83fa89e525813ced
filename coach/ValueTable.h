// SPDX-License-Identifier: GPL-3.0-or-later
// The expected points still to come under optimal play, for every position between turns.
#pragma once

#include "Card.h"
#include "Position.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace zorbalo::coach {

struct SolveOptions {
    int Threads = 0;                      // 0: one per core
    std::function<void(double)> Progress; // 0..1, called from the solving thread
    std::stop_token Stop;                 // a stop request abandons the solve
};

class ValueTable {
public:
    // Works backwards from the full card; nothing when stopped.
    static std::optional<ValueTable> Solve(const SolveOptions& options = {});

    // Points still to come from p, bonuses included.
    double Future(const Position& p) const { return Values_[Pack(p)]; }
    double Future(const Card& card) const { return Future(PositionOf(card)); }
    double ExpectedFinalScore(const Card& card) const { return card.TotalScore + Future(card); }

    // The values of the canonical positions in index order, as the cache stores them.
    std::vector<double> Canonical() const;
    // Nothing when the count does not match.
    static std::optional<ValueTable> FromCanonical(std::span<const double> values);
    static std::size_t CanonicalCount();

    // The whole table by packed position, for the turn arithmetic.
    const double* Data() const { return Values_.data(); }

private:
    ValueTable() : Values_(PositionCount, 0.0) {}
    std::vector<double> Values_;
};

} // namespace zorbalo::coach
