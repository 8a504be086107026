/// Registers the round's components under their content names.
#pragma once

/// The clock, the score and the round's own objects.
void registerRoundGameComponents();
/// Rufus, his movement, animations, weapons, controls and the camera.
void registerPlayerComponents();
/// Pickups, coins, power-ups, letters, the mystery box, combos, frenzy and star mode.
void registerPickupComponents();
