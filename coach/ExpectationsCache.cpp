// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding, checking, reading and writing the cached points per category.
#include "ExpectationsCache.h"

#include "CachedResult.h"
#include "DiceSets.h"
#include "TableCache.h"

#include <algorithm>
#include <vector>

namespace zorbalo::coach {
namespace {

constexpr std::size_t FigureCount = CategoryCount + 2;

std::vector<double> Figures(const CategoryExpectations& expected) {
    std::vector<double> figures(expected.Points.begin(), expected.Points.end());
    figures.push_back(expected.UpperBonus);
    figures.push_back(expected.ExtraBonus);
    return figures;
}

// The most each figure can be in a single game, in the order of Figures.
const std::array<double, FigureCount>& MostPerGame() {
    static const auto most = [] {
        std::array<double, FigureCount> all{};
        for (const auto& category : Categories) {
            std::int32_t best = 0;
            for (const auto& dice : Sets().Dice)
                best = std::max(best, category.Score(dice));
            all[IndexOf(category.Id)] = best;
        }
        all[CategoryCount] = UpperBonusPoints;
        // Every extra zorbalo after the first fills another category.
        all[CategoryCount + 1] = ExtraZorbaloBonus * (CategoryCount - 1);
        return all;
    }();
    return most;
}

// Nothing unless each figure is at most what its category or bonus scores in one game; that they
// are finite and not below 0 the table's decoder has checked.
std::optional<CategoryExpectations> FromFigures(const std::optional<std::vector<double>>& figures) {
    if (!figures) return std::nullopt;
    for (std::size_t i = 0; i < FigureCount; ++i)
        if ((*figures)[i] > MostPerGame()[i]) return std::nullopt;
    CategoryExpectations expected;
    std::copy_n(figures->begin(), CategoryCount, expected.Points.begin());
    expected.UpperBonus = (*figures)[CategoryCount];
    expected.ExtraBonus = (*figures)[CategoryCount + 1];
    return expected;
}

} // namespace

std::filesystem::path ExpectationsCachePath(const std::filesystem::path& tableCache) {
    if (tableCache.empty()) return {};
    return tableCache.parent_path() / "category-expectations.bin";
}

std::string EncodeExpectations(const CategoryExpectations& expected) {
    return EncodeValues(Figures(expected));
}

std::optional<CategoryExpectations> DecodeExpectations(std::string_view bytes) {
    return FromFigures(DecodeValues(bytes, FigureCount));
}

std::optional<CategoryExpectations> ReadExpectations(const std::filesystem::path& file) {
    return FromFigures(ReadValues(file, FigureCount));
}

void WriteExpectations(const std::filesystem::path& file, const CategoryExpectations& expected) {
    WriteValues(file, Figures(expected));
}

std::optional<CategoryExpectations> LoadOrCount(const std::filesystem::path& file,
                                                const ValueTable& table, std::stop_token stop,
                                                const std::function<void(double)>& progress) {
    return ReadOrWorkOut(file, ReadExpectations, WriteExpectations, progress,
                         [&] { return ExpectedPoints(table, {}, stop, progress); });
}

} // namespace zorbalo::coach
