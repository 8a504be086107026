/// The state of a weapon card in the shop's list.
#pragma once

enum class WeaponState { DEFAULT = 0, Locked = 1, Purchaseable = 2, Available = 3, Selected = 4 };
