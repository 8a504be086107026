/// Registers the school world's components under their content names.
#pragma once

/// Rooms, doors, props, health, damage points, debris, vending machines, placeholders, area
/// impacts, scene effects, particle pools and effects.
void registerWorldComponents();
