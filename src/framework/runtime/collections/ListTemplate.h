#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Zeph::DataStructures {

/// The plain growable array under the scene-object pools.
template <class T>
class ListTemplate {
public:
    int Count() const { return size; }
    int Capacity() const { return static_cast<int>(array.size()); }

    /// The bound is the capacity, not the count.
    T& operator[](int index) { return array.at(index); }

    void Add(T item) {
        if (size == Capacity()) SetCapacity(size == 0 ? _defaultCapacity : 2 * size);
        array[size++] = std::move(item);
    }

    void Clear() { std::fill_n(array.begin(), std::exchange(size, 0), T{}); }

    /// Gives up the spare capacity when it is more than a tenth.
    void TrimExcess() {
        if (size < static_cast<int>(Capacity() * WorthTrimmingBelow)) Trim();
    }

    void Trim() { SetCapacity(size); }

protected:
    std::vector<T> array;
    int size = 0;

private:
    static constexpr int _defaultCapacity = 4;
    static constexpr double WorthTrimmingBelow = 0.9;

    void SetCapacity(int capacity) {
        array.resize(capacity);
        array.shrink_to_fit();
    }
};

} // namespace Zeph::DataStructures
