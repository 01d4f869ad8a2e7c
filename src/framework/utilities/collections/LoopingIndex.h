#pragma once

#include <string>

namespace Zeph {

/// A position on a ring. It wraps once only, so a step must not be longer than the ring.
struct LoopingIndex {
    explicit LoopingIndex(int capacity) : Capacity(capacity) {}

    int NextIndex(int i = 1) const;
    int PreviousIndex(int i = 1) const;

    /// The neighbouring positions, as fresh rings.
    LoopingIndex next() const;
    LoopingIndex previous() const;

    void Set(int index);
    void Next(int i = 1);
    void Previous();

    operator int() const { return current; }
    int operator+(int i) const { return i > 0 ? NextIndex(i) : PreviousIndex(-i); }
    int operator-(int i) const { return *this + -i; }

    std::string ToString() const;

    int current = 0;
    int Capacity;
    /// Where the steps would have led without wrapping.
    int currentUnclampedIndex = 0;
};

struct IntIntPair {
    int Key = 0;
    int Value = 0;
};

} // namespace Zeph
