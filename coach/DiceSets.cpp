// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the numbering of the kept multisets and the links between them.
#include "DiceSets.h"

#include <stdexcept>

namespace zorbalo::coach {
namespace {

// Reads the counts as a base-6 number with face 6 as the most significant digit. For example, two
// 1s and three 6s give 3·7776 + 2 = 23330. Counts of at most five per face keep each key below
// 46656.
int Key(const Counts& counts) {
    int key = 0;
    for (int f = FaceCount - 1; f >= 0; --f)
        key = key * FaceCount + counts[static_cast<std::size_t>(f)];
    return key;
}

int SizeOf(const Counts& counts) {
    int size = 0;
    for (auto n : counts)
        size += n;
    return size;
}

// Every multiset of the given size, faces in ascending lexicographic order of their counts.
void Enumerate(int size, int face, Counts& counts, DiceSets& sets, int& next) {
    // The last face takes all the dice that are left, so every multiset produced has exactly the
    // requested size.
    if (face == FaceCount - 1) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(size);
        auto index = static_cast<std::size_t>(next++);
        sets.Faces[index] = counts;
        sets.Size[index] = static_cast<std::uint8_t>(SizeOf(counts));
        return;
    }
    // The first face takes as many dice as possible first. For size 2 this gives {2,0,…}, then
    // {1,1,0,…}, and so on.
    for (int n = size; n >= 0; --n) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(n);
        Enumerate(size - n, face + 1, counts, sets, next);
    }
}

double Factorial(int n) {
    double result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

DiceSets Build() {
    DiceSets sets;
    // A value of -1 marks keys that belong to no multiset, such as counts totalling more than
    // five; IndexOf rejects them.
    sets.IndexByKey.fill(-1);
    int next = 0;
    // Sizes are enumerated from five down to zero, so the rolls take 0..251 and the empty hold
    // takes the last index.
    for (int size = DiceCount; size >= 0; --size) {
        Counts counts{};
        Enumerate(size, 0, counts, sets, next);
    }
    for (int i = 0; i < KeptCount; ++i)
        sets.IndexByKey[static_cast<std::size_t>(Key(sets.Faces[static_cast<std::size_t>(i)]))] =
            static_cast<std::int16_t>(i);

    // 5!/6^5 divided by the factorials of the counts gives a roll's multinomial probability. For
    // example, 1,1,2,3,4 has 120/2 = 60 orderings, so its chance is 60/7776.
    const double outcomes = Factorial(DiceCount) / 7776.0; // 6^5 ordered throws
    for (std::size_t i = 0; i < KeptCount; ++i) {
        const auto& counts = sets.Faces[i];
        int distinct = 0;
        for (std::size_t f = 0; f < FaceCount; ++f) {
            Counts more = counts;
            ++more[f];
            // Full multisets get EmptyKept as a placeholder, because IndexOf of six dice would
            // throw.
            sets.Child[i][f] = static_cast<std::uint16_t>(
                sets.Size[i] < DiceCount ? sets.IndexOf(more) : EmptyKept);
            if (counts[f] == 0) continue;
            Counts less = counts;
            --less[f];
            sets.Parent[i][static_cast<std::size_t>(distinct++)] =
                static_cast<std::uint16_t>(sets.IndexOf(less));
        }
        // Parent slots beyond the number of distinct faces are filled with the empty hold.
        for (auto p = static_cast<std::size_t>(distinct); p < DiceCount; ++p)
            sets.Parent[i][p] = EmptyKept;
        // Only rolls get Dice and Chance entries.
        if (i >= RollCount) continue;
        double ways = outcomes;
        std::size_t die = 0;
        for (std::size_t f = 0; f < FaceCount; ++f) {
            ways /= Factorial(counts[f]);
            for (int n = 0; n < counts[f]; ++n)
                sets.Dice[i][die++] = static_cast<std::int32_t>(f + 1);
        }
        sets.Chance[i] = ways;
    }
    return sets;
}

} // namespace

int DiceSets::IndexOf(const Counts& counts) const {
    // A count above five would carry into the next base-6 digit and could index past IndexByKey,
    // so it is rejected before the key is formed.
    for (auto n : counts)
        if (n > DiceCount) throw std::invalid_argument("more than five dice");
    int index = IndexByKey[static_cast<std::size_t>(Key(counts))];
    // Each count may be at most five while the total is still more than five, for example
    // {3,3,0,0,0,0}; such counts have no index.
    if (index < 0) throw std::invalid_argument("more than five dice");
    return index;
}

const DiceSets& Sets() {
    // Built on first use; C++ guarantees that this static is initialised only once, even across
    // threads.
    static const DiceSets sets = Build();
    return sets;
}

// Only dice selected by the mask are counted and checked for a face of 1 to 6; the default mask
// selects all five dice.
Counts CountsOf(const Dice5& dice, unsigned mask) {
    Counts counts{};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        if (!(mask >> i & 1u)) continue;
        if (dice[i] < 1 || dice[i] > FaceCount)
            throw std::invalid_argument("a die shows no face of 1 to 6");
        ++counts[static_cast<std::size_t>(dice[i] - 1)];
    }
    return counts;
}

} // namespace zorbalo::coach
