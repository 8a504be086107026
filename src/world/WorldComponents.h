/// Registers the school world's components under their content names.
#pragma once

/// Rooms, doors, props, health, damage points and debris.
void registerRoadComponents();
/// Vending machines, placeholders, area impacts, scene effects, particle pools and effects.
void registerEffectComponents();
