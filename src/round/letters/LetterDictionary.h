/// The mesh index of each capital letter: "A" 0 to "Z" 25, the order of the 3D letter's meshes.
#pragma once

#include <optional>
#include <string_view>

class LetterDictionary {
public:
    static constexpr int LetterCount = 26;
    /// The index of a one-letter string of "A" to "Z"; none for anything else.
    static std::optional<int> get(std::string_view _key) {
        if (_key.size() != 1 || _key[0] < 'A' || _key[0] > 'Z') return std::nullopt;
        return _key[0] - 'A';
    }
};
