/// Registers the components of progression and the economy under their content names.
#pragma once

/// Coins and the rank score multiplier.
void registerEconomyComponents();
/// The first-round tutorial.
void registerTutorialComponents();
/// Missions, their view and the daily word's list.
void registerMissionComponents();
