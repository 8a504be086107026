/// What kind of thing a prop is, for missions, the tutorial and combos, and its display name.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <array>
#include <string>
#include <string_view>

enum class PropType {
    DEFAULT = 0,
    RoomDoor = 1,
    Computer = 2,
    Monitor = 3,
    Copier = 4,
    Table = 5,
    Chair = 6,
    FireExtinguisher = 7,
    Plant = 8,
    Shelf = 9,
    Locker = 10,
    Sink = 11,
    Chalkboard = 12,
    Clock = 13,
    TrashBin = 14,
};

template <> struct engine::EnumNames<PropType> {
    static constexpr std::array<std::string_view, 15> names{
        "DEFAULT", "RoomDoor", "Computer", "Monitor", "Copier",     "Table", "Chair",   "FireExtinguisher",
        "Plant",   "Shelf",    "Locker",   "Sink",    "Chalkboard", "Clock", "TrashBin"};
};

/// The kind of the prop it sits on; a prop may lack it.
class PropTypeComponent : public engine::Component {
public:
    PropType myType = PropType::DEFAULT;
    void describe(engine::Fields& f) override { f.add("myType", myType); }
};

class PropNames {
public:
    /// The singular when `amountForPlurality` is 1, else the plural ("Shelves", else the
    /// singular and "s"). DEFAULT and TrashBin have no name: an empty text.
    static std::string getName(PropType type, int amountForPlurality);
};
