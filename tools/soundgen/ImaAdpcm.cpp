#include "ImaAdpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace soundgen {

namespace {

constexpr std::array<int, 8> kIndexStep{-1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::array<int, 89> kStep{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

struct State {
    int predictor = 0;
    int index = 0;

    // Decodes one code, as every IMA ADPCM decoder does.
    void apply(int code) {
        const int step = kStep[std::size_t(index)];
        int diff = step >> 3;
        if (code & 4)
            diff += step;
        if (code & 2)
            diff += step >> 1;
        if (code & 1)
            diff += step >> 2;
        predictor += (code & 8) ? -diff : diff;
        predictor = std::clamp(predictor, -32768, 32767);
        index = std::clamp(index + kIndexStep[std::size_t(code & 7)], 0, 88);
    }
};

long long squared(int x) {
    return static_cast<long long>(x) * x;
}

// Searches the codes of one block as a trellis: after each sample it keeps the `kPaths`
// cheapest distinct decoder states, and finally follows the cheapest back to the start.
// Codes that would decode past the ceiling are never taken.
constexpr std::size_t kPaths = 16;

struct Path {
    State state;
    long long error = 0;
    std::uint16_t parent = 0;
    std::uint8_t code = 0;
};

std::vector<int> searchBlock(State start, std::span<const int> targets, int ceiling, State& end) {
    std::vector<Path> paths{Path{start}};
    std::vector<std::vector<Path>> steps;
    steps.reserve(targets.size());
    std::vector<Path> next;
    for (int target : targets) {
        next.clear();
        for (std::size_t p = 0; p < paths.size(); ++p) {
            for (int code = 0; code < 16; ++code) {
                Path candidate{paths[p].state, paths[p].error, std::uint16_t(p),
                               std::uint8_t(code)};
                candidate.state.apply(code);
                if (std::abs(candidate.state.predictor) > ceiling)
                    continue;
                candidate.error += squared(candidate.state.predictor - target);
                next.push_back(candidate);
            }
        }
        // Only the cheapest few can be kept; twice as many leave room for duplicates.
        const auto cheaper = [](const Path& a, const Path& b) { return a.error < b.error; };
        const std::size_t considered = std::min(next.size(), 2 * kPaths);
        std::partial_sort(next.begin(), next.begin() + std::ptrdiff_t(considered), next.end(),
                          cheaper);
        next.resize(considered);
        paths.clear();
        for (const Path& candidate : next) {
            const bool seen = std::any_of(paths.begin(), paths.end(), [&](const Path& kept) {
                return kept.state.predictor == candidate.state.predictor &&
                       kept.state.index == candidate.state.index;
            });
            if (!seen)
                paths.push_back(candidate);
            if (paths.size() == kPaths)
                break;
        }
        steps.push_back(paths);
    }
    std::vector<int> codes(targets.size());
    std::size_t at = 0;
    end = steps.empty() ? start : steps.back()[0].state;
    for (std::size_t i = targets.size(); i-- > 0;) {
        codes[i] = steps[i][at].code;
        at = steps[i][at].parent;
    }
    return codes;
}

} // namespace

int imaSamplesPerBlock(int blockAlign) {
    return (blockAlign - 4) * 2 + 1;
}

ImaAdpcm encodeImaAdpcm(std::span<const std::int16_t> samples, int blockAlign, int ceiling) {
    const std::size_t perBlock = std::size_t(imaSamplesPerBlock(blockAlign));
    ImaAdpcm out;
    State state;
    for (std::size_t first = 0; first < samples.size(); first += perBlock) {
        state.predictor = std::clamp<int>(samples[first], -ceiling, ceiling);
        const auto header = static_cast<std::uint16_t>(static_cast<std::int16_t>(state.predictor));
        out.data.push_back(static_cast<std::uint8_t>(header & 0xFF));
        out.data.push_back(static_cast<std::uint8_t>(header >> 8));
        out.data.push_back(static_cast<std::uint8_t>(state.index));
        out.data.push_back(0);
        // The last block stops after the group of eight codes that holds the last sample
        // (decoders read codes in such groups): readers that ignore the sample count then
        // still hear the right length, give or take a millisecond.
        const std::size_t count = std::min(perBlock, samples.size() - first);
        std::vector<int> targets((count + 6) / 8 * 8, 0);
        for (std::size_t i = 1; i < count; ++i)
            targets[i - 1] = samples[first + i];
        State end;
        const std::vector<int> codes = searchBlock(state, targets, ceiling, end);
        out.decoded.push_back(static_cast<std::int16_t>(state.predictor));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            state.apply(codes[i]);
            if (first + 1 + i < samples.size())
                out.decoded.push_back(static_cast<std::int16_t>(state.predictor));
            if (i % 2)
                out.data.push_back(static_cast<std::uint8_t>(codes[i - 1] | (codes[i] << 4)));
        }
    }
    return out;
}

} // namespace soundgen
