#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zeph {

/// A function of two elements whose answer has exactly this type.
template <class Function, class T, class Answer>
concept Compares = std::same_as<std::invoke_result_t<Function, const T&, const T&>, Answer>;

/// A packed, growable list whose storage is public: per-frame code walks `Buffer[0..Length)` with a plain index.
template <class T>
class BufferedList {
public:
    static constexpr int MinimumBufferSize = 4;
    static constexpr int ApproximateBufferLevels = 17;

    /// Reads the list afresh at every step, so elements that are appended during a walk are visited.
    class Enumerator {
    public:
        explicit Enumerator(const BufferedList& list) : list(&list) {}

        const T& operator*() const { return list->Buffer[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->Length; }

    private:
        const BufferedList* list;
        int index = 0;
    };

    BufferedList() = default;
    explicit BufferedList(int capacity) : Buffer(std::max(capacity, 0)) {}

    /// A collection that knows its size gets a buffer of exactly that size.
    template <std::ranges::input_range Collection>
    explicit BufferedList(Collection&& collection) : Buffer(MinimumBufferSize) {
        if constexpr (std::ranges::sized_range<Collection>) Buffer.resize(std::ranges::size(collection));
        for (auto&& item : collection) {
            Add(item);
        }
    }

    /// The bound is the capacity, not `Length`.
    T& operator[](int index) { return Buffer.at(index); }
    const T& operator[](int index) const { return Buffer.at(index); }
    T& Last() { return Buffer.at(Length - 1); }
    int Capacity() const { return static_cast<int>(Buffer.size()); }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Enumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    void Add(T item) {
        if (Length == Capacity()) Allocate();
        Buffer[Length++] = std::move(item);
    }

    void AddRange(std::span<const T> items) {
        const int count = static_cast<int>(items.size());
        MakeLargerThan(Length + count);
        std::copy(items.begin(), items.end(), Buffer.begin() + Length);
        Length += count;
    }

    void AddRange(std::span<const T> items, int length) {
        if (length < 0 || length > std::ssize(items)) throw std::out_of_range("The range is longer than its array.");
        AddRange(items.first(length));
    }

    /// An index past the end appends.
    void Insert(int index, T item) {
        if (index < 0) throw std::out_of_range("Cannot insert at a negative index.");
        if (Length == Capacity()) Allocate();
        index = std::min(index, Length);
        Shift(index, 1);
        Buffer[index] = std::move(item);
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    /// The first index of the item, or -1.
    int IndexOf(const T& item) const {
        for (int i = 0; i < Length; ++i) {
            if (Buffer[i] == item) return i;
        }
        return -1;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index != -1;
    }

    /// An index outside the list is ignored.
    void RemoveAt(int index) {
        if (index >= 0 && index < Length) Shift(index, -1);
    }

    /// Keeps the order of the survivors and returns how many were removed.
    template <std::predicate<const T&> Match>
    int RemoveAll(Match match) {
        int removed = 0;
        for (int i = 0; i < Length; ++i) {
            if (match(Buffer[i])) {
                ++removed;
            } else if (removed > 0) {
                Buffer[i - removed] = std::move(Buffer[i]);
            }
        }
        Length -= removed;
        ResetSlots(Length, Length + removed);
        return removed;
    }

    /// An unstable sort by a "comes before" test.
    template <Compares<T, bool> Less = std::less<>>
    void Sort(Less comparer = {}) {
        std::sort(Buffer.begin(), Buffer.begin() + Length, comparer);
    }

    /// A stable sort that allocates nothing, by a comparison that is positive for a pair out of order.
    template <Compares<T, int> Comparison>
    void Sort(Comparison comparer) {
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 1; i < Length; ++i) {
                if (comparer(Buffer[i - 1], Buffer[i]) <= 0) continue;
                std::swap(Buffer[i - 1], Buffer[i]);
                swapped = true;
            }
        }
    }

    /// Grows the buffer, to a power of two, until that many elements fit.
    void MakeLargerThan(int numberOfElements) {
        const int needed = std::max({numberOfElements, Length, MinimumBufferSize});
        if (Capacity() < needed) Buffer.resize(std::bit_ceil(static_cast<unsigned>(needed)));
    }

    /// Gives up the spare capacity.
    void Trim() {
        Buffer.resize(std::max(Length, 0));
        Buffer.shrink_to_fit();
    }

    /// Empties the list and keeps the buffer.
    void Clear() {
        ResetSlots(0, Capacity());
        Length = 0;
    }

    /// Empties the list and drops the buffer.
    void Release() {
        Length = 0;
        Trim();
    }

    void Push(T item) { Add(std::move(item)); }

    /// Takes the last element; an empty list gives the default value.
    T Pop() { return Length > 0 ? std::exchange(Buffer[--Length], T{}) : T{}; }

    /// The buffer itself, which may be longer than the list.
    std::span<T> ToArray() { return Buffer; }
    std::vector<T> ToArrayExact() const { return {Buffer.begin(), Buffer.begin() + Length}; }

    /// The elements, padded to a power of two, in an array that the next call of that size overwrites.
    std::span<T> ToApproximateArray() {
        if (Length <= 0) return {};
        const int level = std::max<int>(1, std::bit_width(static_cast<unsigned>(Length - 1)));
        if (level >= ApproximateBufferLevels) return Buffer;

        approximateBuffers.resize(ApproximateBufferLevels);
        std::vector<T>& array = approximateBuffers[level];
        array.resize(std::size_t{1} << level);
        std::fill(std::copy_n(Buffer.begin(), Length, array.begin()), array.end(), T{});
        return array;
    }

    /// Its size is the capacity of the list.
    std::vector<T> Buffer;
    int Length = 0;

private:
    void Allocate() { Buffer.resize(std::max(2 * Capacity(), MinimumBufferSize)); }

    /// Opens a gap of `delta` slots at `start`, or with a negative delta closes one.
    void Shift(int start, int delta) {
        const auto first = Buffer.begin();
        if (delta < 0) {
            std::move(first + (start - delta), first + Length, first + start);
            ResetSlots(Length + delta, Length);
        } else {
            std::move_backward(first + start, first + Length, first + (Length + delta));
        }
        Length += delta;
    }

    void ResetSlots(int from, int to) {
        for (int i = from; i < to; ++i) {
            Buffer[i] = T{};
        }
    }

    std::vector<std::vector<T>> approximateBuffers;
};

} // namespace Zeph
