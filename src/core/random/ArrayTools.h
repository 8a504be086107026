/// Random picks and in-place shuffles over the game's one random generator; a seeded shuffle
/// leaves the game's random sequence as if it had not run.
#pragma once

#include "engine/base/Random.h"

#include <cstdint>
#include <span>
#include <vector>

class ArrayTools {
public:
    /// An element at a uniform random index; the type's default (0, none) when empty.
    template <class T> static T getRandomFromArray(std::span<const T> _array) {
        if (_array.empty()) return T{};
        return _array[static_cast<size_t>(engine::Random::range(0, static_cast<int>(_array.size())))];
    }
    template <class T> static T getRandomFromList(const std::vector<T>& _list) {
        return getRandomFromArray(std::span<const T>(_list));
    }

    /// Shuffles in place: for i = length down to 2, swap element i - 1 with a random k below i.
    template <class T> static std::vector<T>& shuffleArray(std::vector<T>& _array) {
        for (size_t i = _array.size(); i >= 2; --i) {
            const size_t k = static_cast<size_t>(engine::Random::range(0, static_cast<int>(i)));
            std::swap(_array[k], _array[i - 1]);
        }
        return _array;
    }
    template <class T> static std::vector<T>& shuffle(std::vector<T>& _array) { return shuffleArray(_array); }
    /// The same shuffle under a temporary seed; the generator's state is restored afterwards.
    template <class T> static std::vector<T>& shuffle(std::vector<T>& _array, int32_t _tempRandomSeed) {
        const engine::Random::State saved = engine::Random::state();
        engine::Random::seed(static_cast<uint32_t>(_tempRandomSeed));
        shuffleArray(_array);
        engine::Random::setState(saved);
        return _array;
    }

    /// Scans from the last element to the first; false for an empty array.
    template <class T> static bool arrayContains(std::span<const T> _array, const T& _lookupValue) {
        for (size_t i = _array.size(); i-- > 0;)
            if (_lookupValue == _array[i]) return true;
        return false;
    }

    /// A typed copy, filled from the last element to the first.
    template <class T, class From>
    static std::vector<T> getArrayFromSystemArray(std::span<const From> _systemArray) {
        std::vector<T> typed(_systemArray.size());
        for (size_t i = _systemArray.size(); i-- > 0;)
            typed[i] = static_cast<T>(_systemArray[i]);
        return typed;
    }
};
