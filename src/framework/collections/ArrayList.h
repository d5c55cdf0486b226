#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Cordial::RoverAvizuv::Collections {

/// An array that doubles when it is full. A position that does not exist is a std::out_of_range, and changes nothing.
template <class T>
class ArrayList {
public:
    static constexpr int DefaultCapacity = 256;

    /// Reads the count afresh at every step, so the list may change during a loop.
    struct Iterator {
        const ArrayList* list;
        int position;

        const T& operator*() const { return (*list)[position]; }
        void operator++() { ++position; }
        bool operator==(std::default_sentinel_t) const { return position >= list->Count(); }
    };

    explicit ArrayList(int capacity = DefaultCapacity) : data(static_cast<size_t>(capacity)) {}

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(data.size()); }

    /// Checked against the capacity, not the count.
    T& operator[](int i) { return data.at(static_cast<size_t>(i)); }
    const T& operator[](int i) const { return data.at(static_cast<size_t>(i)); }

    void Extend() { data.resize(data.size() * 2); }

    void Insert(int i, T elem) {
        if (count == Capacity()) {
            Extend();
        }
        Check(i >= 0 && i <= count && count < Capacity());
        std::move_backward(data.begin() + i, data.begin() + count, data.begin() + count + 1);
        data[i] = std::move(elem);
        ++count;
    }
    void InsertLast(T elem) { Insert(count, std::move(elem)); }

    void Erase(int i) {
        Check(i >= 0 && i < count);
        std::copy(data.begin() + i + 1, data.begin() + count, data.begin() + i);
        --count;
    }
    void EraseLast() { Erase(count - 1); }

    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static void Check(bool isInRange) {
        if (!isInRange) {
            throw std::out_of_range("ArrayList: the index is out of range");
        }
    }

    std::vector<T> data;
    int count = 0;
};

}  // namespace Cordial::RoverAvizuv::Collections
