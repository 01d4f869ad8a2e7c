#pragma once

#include <functional>
#include <span>
#include <vector>

namespace Zeph {

/// A shuffle bag of consecutive numbers: each comes once before any comes again.
class AntiRepeatRandom {
public:
    /// `seed` is the number of values, and `offset` the first. A negative number throws std::length_error.
    AntiRepeatRandom(int seed, int offset);

    /// Throws std::out_of_range for an empty bag.
    int Next();

private:
    /// Those before the index have been drawn in this pass.
    std::vector<int> values;
    int index = 0;
};

/// Draws indices, each with a chance of its share of the weights.
class WeightRandom {
public:
    explicit WeightRandom(std::span<const int> weights);

    /// Draws again for as long as skip rejects the candidate; last is the previous result, or -1. Throws
    /// std::out_of_range when no weight is positive, and std::logic_error when skip rejects everything.
    int Next(const std::function<bool(int candidate, int last)>& skip);

private:
    /// One ticket for each unit of weight.
    std::vector<int> values;
    /// The ticket that was drawn last.
    int index = 0;
    int last = -1;
};

} // namespace Zeph
