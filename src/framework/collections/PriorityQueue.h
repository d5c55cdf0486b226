/*
 * Keeps its elements in an ArrayList, where the children of index i sit at 2i + 1 and 2i + 2 and
 * no parent compares lower than its child. Push and Pop restore that order along a single path
 * between leaf and root. PriorityAction supplies the CompareTo that such a queue needs.
 */
#pragma once

#include "framework/collections/ArrayList.h"

#include <functional>

namespace Cordial::RoverAvizuv::Collections {

/// A binary max-heap over `int T::CompareTo(const T&)`. Equal elements do not come out in the order they went in.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(int capacity = ArrayList<T>::DefaultCapacity) : buffer(capacity) {}

    int Count() const { return buffer.Count(); }
    bool Any() const { return Count() != 0; }
    const T& Top() const { return buffer[0]; }

    void Push(T elem) {
        buffer.InsertLast(std::move(elem));
        // Climbs to the root: an element pushed at index 5 meets index 2, then 0. Once a parent is
        // not lower, the remaining steps swap nothing.
        for (int i = Count() - 1; i != 0; i = (i - 1) / 2) {
            if (T& parent = buffer[(i - 1) / 2]; buffer[i].CompareTo(parent) > 0) {
                std::swap(buffer[i], parent);
            }
        }
    }

    /// Throws a std::out_of_range when it is empty.
    void Pop() {
        // The last element takes the root's place and then sinks. On an empty queue the index -1
        // turns into a huge size_t, so the checked access throws before anything changes.
        buffer[0] = buffer[Count() - 1];
        buffer.EraseLast();
        for (int parent = 0, child = 1; child < Count(); parent = child, child = 2 * child + 1) {
            // The larger child must rise, or it would end up below its smaller sibling: with 5
            // above 7 and 9, the 9 goes up.
            if (child + 1 < Count() && buffer[child].CompareTo(buffer[child + 1]) < 0) {
                ++child;
            }
            if (buffer[parent].CompareTo(buffer[child]) < 0) {
                std::swap(buffer[parent], buffer[child]);
            }
        }
    }

    void Enqueue(T elem) { Push(std::move(elem)); }
    T Dequeue() {
        T top = Top();
        Pop();
        return top;
    }

private:
    ArrayList<T> buffer;
};

/// An action that is queued by its importance.
struct PriorityAction {
    PriorityAction() = default;
    PriorityAction(int priority, std::function<void()> action) : Priority(priority), Action(std::move(action)) {}

    int Priority = 0;
    std::function<void()> Action;

    static PriorityAction Create(int priority, std::function<void()> action) { return {priority, std::move(action)}; }

    void Invoke() const {
        if (Action) {
            Action();
        }
    }
    int CompareTo(const PriorityAction& other) const {
        // Gives 1, 0 or -1; subtracting the priorities instead could overflow.
        return (Priority > other.Priority) - (Priority < other.Priority);
    }
};

}  // namespace Cordial::RoverAvizuv::Collections
