/// Hands out its items in random order without repeating one until all have been handed out,
/// then starts over on the same list. Drawing is lazy: each draw swaps one item to the top.
#pragma once

#include "core/random/ArrayTools.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

template <class T> class ShuffleBag {
public:
    /// An empty bag with room for `_size` items.
    explicit ShuffleBag(int32_t _size = 0) { types.reserve(static_cast<size_t>(std::max(0, _size))); }
    /// A bag of a copy of `_array`, shuffled.
    explicit ShuffleBag(std::span<const T> _array) : types(_array.begin(), _array.end()) { shuffleAll(); }

    void shuffleAll() {
        ArrayTools::shuffleArray(types);
        ResetCursor();
    }
    bool Contains(const T& _object) const {
        return std::find(types.begin(), types.end(), _object) != types.end();
    }
    void remove(const T& _object) {
        const auto found = std::find(types.begin(), types.end(), _object);
        if (found == types.end()) return;
        types.erase(found);
        ResetCursor();
    }
    void Add(const T& _object, int32_t _quantity = 1) {
        for (int32_t i = 0; i < _quantity; ++i)
            types.push_back(_object);
        ResetCursor();
    }
    void setData(std::vector<T> _data) {
        types = std::move(_data);
        shuffleAll();
        ResetCursor();
    }
    void ResetCursor() { cursorCurrent = static_cast<int32_t>(types.size()) - 1; }
    /// The list itself. Remove through it only with a `shuffleAll` or `ResetCursor` before the
    /// next draw, so the cursor stays inside the list.
    std::vector<T>& getData() { return types; }
    bool empty() const { return types.empty(); }

    /// The next item; a default-constructed T (none) from an empty bag.
    T getNext() {
        if (types.empty()) return T{};
        cursorCurrent = std::min(cursorCurrent, static_cast<int32_t>(types.size()) - 1);
        if (cursorCurrent <= 0) {
            // The last item of the cycle; the next draw starts a new one without a reshuffle.
            ResetCursor();
            return types[0];
        }
        // Never the cursor's own slot, so a cycle never starts with the item the last one drew first.
        const int32_t r = engine::Random::range(0, cursorCurrent);
        T taken = types[static_cast<size_t>(r)];
        types[static_cast<size_t>(r)] = types[static_cast<size_t>(cursorCurrent)];
        types[static_cast<size_t>(cursorCurrent)] = taken;
        --cursorCurrent;
        return taken;
    }

private:
    std::vector<T> types;
    int32_t cursorCurrent = 0;
};
