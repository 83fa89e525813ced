// SPDX-License-Identifier: GPL-3.0-or-later
// Solving the table backwards, one number of filled categories at a time, split over threads.
#include "ValueTable.h"

#include "TurnMath.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace zorbalo::coach {
namespace {

const std::vector<std::uint32_t>& CanonicalIndices() {
    static const auto indices = [] {
        std::vector<std::uint32_t> all;
        for (std::uint32_t index = 0; index < PositionCount; ++index)
            if (IsCanonical(index)) all.push_back(index);
        return all;
    }();
    return indices;
}

// The canonical positions of one set of filled categories; a layer holds all sets with the same
// number filled, which depend only on the layer above and so can be solved in any order.
using Run = std::span<const std::uint32_t>;

std::vector<std::vector<Run>> Layers() {
    std::vector<std::vector<Run>> layers(CategoryCount + 1);
    const auto& all = CanonicalIndices();
    for (auto from = all.begin(); from != all.end();) {
        const auto filled = Unpack(*from).Filled;
        auto to = std::find_if(from, all.end(),
                               [&](std::uint32_t index) { return Unpack(index).Filled != filled; });
        layers[static_cast<std::size_t>(std::popcount(filled))].emplace_back(from, to);
        from = to;
    }
    return layers;
}

// A run shares its filled categories; its positions go through the lanes in groups, the last
// group padded with the run's last position.
void SolveRun(std::span<const std::uint32_t> run, double* values,
              KeptValues<SolverLanes>& scratch) {
    for (std::size_t from = 0; from < run.size(); from += SolverLanes) {
        std::array<std::uint32_t, SolverLanes> index;
        std::array<Position, SolverLanes> group;
        for (std::size_t lane = 0; lane < SolverLanes; ++lane) {
            index[lane] = run[std::min(from + lane, run.size() - 1)];
            group[lane] = Unpack(index[lane]);
        }
        const auto solved = SolvePositions(values, group, scratch);
        for (std::size_t lane = 0; lane < SolverLanes; ++lane)
            values[index[lane]] = solved[lane];
    }
}

} // namespace

std::optional<ValueTable> ValueTable::Solve(const SolveOptions& options) {
    ValueTable table;
    const auto layers = Layers();
    const double total = static_cast<double>(CanonicalIndices().size());
    const int threads = options.Threads > 0
                            ? options.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::size_t done = 0;
    for (const auto& run : layers[CategoryCount])
        done += run.size();
    // The full card is worth nothing more; solve the layers below it from the top down.
    for (int filled = CategoryCount - 1; filled >= 0; --filled) {
        const auto& layer = layers[static_cast<std::size_t>(filled)];
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            KeptValues<SolverLanes> scratch;
            for (std::size_t i; (i = next.fetch_add(1)) < layer.size();) {
                if (options.Stop.stop_requested()) return;
                SolveRun(layer[i], table.Values_.data(), scratch);
            }
        };
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
        helpers.clear();
        if (options.Stop.stop_requested()) return std::nullopt;
        for (const auto& run : layer)
            done += run.size();
        if (options.Progress) options.Progress(static_cast<double>(done) / total);
    }
    return table;
}

std::vector<double> ValueTable::Canonical() const {
    std::vector<double> values;
    values.reserve(CanonicalIndices().size());
    for (auto index : CanonicalIndices())
        values.push_back(Values_[index]);
    return values;
}

std::optional<ValueTable> ValueTable::FromCanonical(std::span<const double> values) {
    const auto& indices = CanonicalIndices();
    if (values.size() != indices.size()) return std::nullopt;
    ValueTable table;
    for (std::size_t i = 0; i < indices.size(); ++i)
        table.Values_[indices[i]] = values[i];
    return table;
}

std::size_t ValueTable::CanonicalCount() {
    return CanonicalIndices().size();
}

} // namespace zorbalo::coach
