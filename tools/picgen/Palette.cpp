// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to at most 256 colours for the palettised formats.
#include "Palette.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace picgen {
namespace {

// Reduces a picture to at most 256 colours with one index per pixel. Reduce counts every colour of
// at least half alpha, with alpha forced to full. If they fit the limit they become the palette in
// ascending QRgb order; otherwise MedianCut repeatedly splits the widest range of sorted colours
// at its count-weighted median and averages each range. Each pixel then takes the index of its
// nearest palette colour under a weighted distance, cached per colour. Pixels under half alpha get
// index 0, and reserving black keeps that entry for them alone.
struct Colour {
    QRgb Rgb;
    long long Count;
};

// Channel 0 is red, 1 is green and any other number is blue.
int Channel(QRgb rgb, int channel) {
    return channel == 0 ? qRed(rgb) : channel == 1 ? qGreen(rgb) : qBlue(rgb);
}

struct Box {
    std::size_t Begin;
    std::size_t End;

    // The widest channel and its spread, which decide where a box is cut next.
    std::pair<int, int> Widest(const std::vector<Colour>& colours) const {
        // The spread starts at -1, so even a box of one colour returns channel 0 with spread 0.
        // Ties keep the earlier channel, red before green before blue.
        std::pair<int, int> best{0, -1};
        for (int channel = 0; channel < 3; ++channel) {
            int low = 255;
            int high = 0;
            for (std::size_t i = Begin; i < End; ++i) {
                low = std::min(low, Channel(colours[i].Rgb, channel));
                high = std::max(high, Channel(colours[i].Rgb, channel));
            }
            if (high - low > best.second) {
                best = {channel, high - low};
            }
        }
        return best;
    }
};

// Boxes are index ranges into colours, which is sorted within each range as it is cut. The vector
// is taken by value, so the caller's copy stays in its original order.
QList<QRgb> MedianCut(std::vector<Colour> colours, int limit) {
    std::vector<Box> boxes{{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < limit) {
        int chosen = -1;
        std::pair<int, int> cut{0, 0};
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // A one-colour box cannot be split; once every box is like that, the loop stops with
            // fewer entries than the limit.
            if (boxes[b].End - boxes[b].Begin < 2) {
                continue;
            }
            const auto widest = boxes[b].Widest(colours);
            // The comparison is strict, so among boxes of equal spread the earliest one is cut.
            if (chosen < 0 || widest.second > cut.second) {
                chosen = static_cast<int>(b);
                cut = widest;
            }
        }
        if (chosen < 0) {
            break;
        }
        Box box = boxes[chosen];
        const int channel = cut.first;
        // Full ordering keeps the result the same on every run.
        std::sort(colours.begin() + box.Begin, colours.begin() + box.End,
                  [channel](const Colour& a, const Colour& b) {
                      const int ca = Channel(a.Rgb, channel);
                      const int cb = Channel(b.Rgb, channel);
                      return ca != cb ? ca < cb : a.Rgb < b.Rgb;
                  });
        long long total = 0;
        for (std::size_t i = box.Begin; i < box.End; ++i) {
            total += colours[i].Count;
        }
        long long running = 0;
        // Cuts just after the first colour at which the running count reaches half the total,
        // keeping at least one colour on each side. Counts 10, 1, 1 split after the first colour;
        // counts 1, 1, 10 reach no half before the last colour, so the split comes after the
        // second one.
        std::size_t split = box.Begin + 1;
        for (std::size_t i = box.Begin; i + 1 < box.End; ++i) {
            running += colours[i].Count;
            split = i + 1;
            if (2 * running >= total) {
                break;
            }
        }
        // The chosen box keeps the lower part and the upper part is appended, so the box count
        // grows by one each round.
        boxes[chosen] = {box.Begin, split};
        boxes.push_back({split, box.End});
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        long long sum[3] = {0, 0, 0};
        long long count = 0;
        for (std::size_t i = box.Begin; i < box.End; ++i) {
            for (int channel = 0; channel < 3; ++channel) {
                sum[channel] += Channel(colours[i].Rgb, channel) * colours[i].Count;
            }
            count += colours[i].Count;
        }
        // Count-weighted mean per channel; adding count / 2 before dividing rounds to the nearest
        // value. Each box holds at least one colour with a count of at least 1, so the count is
        // never zero.
        palette << qRgb(static_cast<int>((sum[0] + count / 2) / count),
                        static_cast<int>((sum[1] + count / 2) / count),
                        static_cast<int>((sum[2] + count / 2) / count));
    }
    return palette;
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Weights of 2, 4 and 3 make green differences count most: a difference of 10 costs 200 in
    // red, 400 in green and 300 in blue.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

} // namespace

Palettised Reduce(const QImage& source, bool reserveBlack) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // With black reserved, 255 picture colours plus the prepended black still fit the 256 indices
    // of a byte.
    const int limit = reserveBlack ? 255 : 256;
    std::map<QRgb, long long> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 128) {
                // Setting the alpha byte to full merges colours that differ only in alpha into one
                // count.
                ++counts[pixel | 0xff000000u];
            }
        }
    }
    std::vector<Colour> colours;
    for (const auto& [rgb, count] : counts) {
        colours.push_back({rgb, count});
    }
    Palettised result;
    if (static_cast<int>(colours.size()) <= limit) {
        for (const Colour& colour : colours) {
            result.Colours << colour.Rgb;
        }
    } else {
        result.Colours = MedianCut(colours, limit);
    }
    if (reserveBlack) {
        // Black goes in front even when the picture holds black itself, so an opaque black pixel
        // maps to its own entry among 1 to 255.
        result.Colours.prepend(qRgb(0, 0, 0));
    }
    std::unordered_map<QRgb, std::uint8_t> nearest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Transparent pixels take index 0: the reserved black, or without reservation the
            // first palette colour.
            if (qAlpha(pixel) < 128) {
                result.Indices << 0;
                continue;
            }
            const QRgb rgb = pixel | 0xff000000u;
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                // With black reserved the search starts at 1, so no opaque pixel gets index 0. The
                // strict comparison keeps the lowest index on ties.
                int best = reserveBlack ? 1 : 0;
                for (int i = best; i < result.Colours.size(); ++i) {
                    if (Distance(rgb, result.Colours[i]) < Distance(rgb, result.Colours[best])) {
                        best = i;
                    }
                }
                // Each distinct colour is matched once and cached, since many pixels share a
                // colour; every index fits in a byte because the palette never exceeds 256
                // entries.
                found = nearest.emplace(rgb, static_cast<std::uint8_t>(best)).first;
            }
            // Indices are appended row by row from the top, the order in which IndexRows and
            // IconPng read them.
            result.Indices << found->second;
        }
    }
    return result;
}

} // namespace picgen
