/// The game's named colours: what model recipes and content files mean by "warmWood" or "ink".
///
/// A colour is a palette name or a "#RRGGBB" / "#RRGGBBAA" text. Names are case-sensitive.
#pragma once

#include "engine/base/Maths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Palette {
public:
    /// The colour a name or "#hex" text stands for; nothing when it is neither.
    static std::optional<Color> find(std::string_view nameOrHex);
    /// Adds a name or changes what it stands for.
    static void set(std::string name, Color color);
    static std::vector<std::string> names();
};

} // namespace engine
