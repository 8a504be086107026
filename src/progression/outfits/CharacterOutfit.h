/// The outfits Rufus can wear. `DEFAULT` is never worn: wherever an outfit is read or set it
/// stands for the Nerd, whom every player owns.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <optional>
#include <string_view>

enum class CharacterOutfit { DEFAULT = 0, Nerd = 1, Jock = 2, Punk = 3, Teacher = 4, Disco = 5, Zeus = 6 };

template <> struct engine::EnumNames<CharacterOutfit> {
    static constexpr std::array<std::string_view, 7> names{"DEFAULT", "Nerd",  "Jock", "Punk",
                                                           "Teacher", "Disco", "Zeus"};
};

/// The outfit a stored number names; none for a number that names no outfit.
constexpr std::optional<CharacterOutfit> outfitFromNumber(int number) {
    if (number < static_cast<int>(CharacterOutfit::DEFAULT) ||
        number > static_cast<int>(CharacterOutfit::Zeus))
        return std::nullopt;
    return static_cast<CharacterOutfit>(number);
}

/// The one of six things that goes with an outfit, in the outfits' order; `none` for `DEFAULT`.
template <class T>
T pickForOutfit(CharacterOutfit outfit, T nerd, T jock, T punk, T teacher, T disco, T zeus, T none = {}) {
    switch (outfit) {
    case CharacterOutfit::Nerd:
        return nerd;
    case CharacterOutfit::Jock:
        return jock;
    case CharacterOutfit::Punk:
        return punk;
    case CharacterOutfit::Teacher:
        return teacher;
    case CharacterOutfit::Disco:
        return disco;
    case CharacterOutfit::Zeus:
        return zeus;
    case CharacterOutfit::DEFAULT:
        break;
    }
    return none;
}
