/// Registers the components of progression and the economy under their content names.
#pragma once

/// Coins, the rank score multiplier and the round's feedback word.
void registerEconomyComponents();
/// The first-round tutorial.
void registerTutorialComponents();
/// Missions, their view and the daily word's list.
void registerMissionComponents();
/// The gear shop and the room packs; also points the room chain at the selected packs.
void registerShopComponents();
/// Boosts, outfits and the coin gift.
void registerBoostComponents();
