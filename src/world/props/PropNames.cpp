/*
 * Looks up a prop kind's display name in a fixed table, with the plural stored or formed by adding
 * an s.
 */
#include "world/props/PropType.h"

namespace {

struct Name {
    PropType type;
    std::string_view singular;
    std::string_view plural; // empty: the singular and "s"
};

// The size must match the rows: a spare row would have type DEFAULT and give it the plural "s".
constexpr std::array<Name, 13> Names{{
    {PropType::RoomDoor, "Room door", {}},
    {PropType::Computer, "Computer", {}},
    {PropType::Monitor, "Monitor", {}},
    {PropType::Copier, "Copier", {}},
    {PropType::Table, "Table", {}},
    {PropType::Chair, "Chair", {}},
    {PropType::FireExtinguisher, "Fire Extinguisher", {}},
    {PropType::Plant, "Plant", {}},
    {PropType::Shelf, "Shelf", "Shelves"},
    {PropType::Locker, "Locker", {}},
    {PropType::Sink, "Sink", {}},
    {PropType::Chalkboard, "Chalkboard", {}},
    {PropType::Clock, "Clock", {}},
}};

} // namespace

std::string PropNames::getName(PropType type, int amountForPlurality) {
    for (const Name& name : Names) {
        if (name.type != type) continue;
        // Zero takes the plural too: Shelf with 0 gives "Shelves", Chair with 2 gives "Chairs".
        if (amountForPlurality == 1) return std::string(name.singular);
        if (!name.plural.empty()) return std::string(name.plural);
        return std::string(name.singular) + "s";
    }
    return {};
}
