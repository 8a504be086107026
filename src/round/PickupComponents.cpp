/*
 * Ties the classes behind pickups, coins, power-ups, letters, combos, frenzy and star mode to text
 * names in the engine's ComponentTypes registry. Nothing is registered until
 * registerPickupComponents is called, and the behaviour itself stays in the classes. A further
 * class needs both its header among the includes and a line in that function.
 */
#include "engine/scene/ComponentTypes.h"
#include "round/RoundComponents.h"
#include "round/coins/CoinMagnet.h"
#include "round/coins/CoinMagnetCoinCast.h"
#include "round/combos/ComboPip.h"
#include "round/combos/ComboPropDestruction.h"
#include "round/combos/SceneComboMeter.h"
#include "round/frenzy/Frenzy.h"
#include "round/frenzy/FrenzyWeaponCollideAttack.h"
#include "round/letters/Letter.h"
#include "round/letters/LetterAnimations.h"
#include "round/mysterybox/MysteryBoxBreakEffect.h"
#include "round/pickups/BoostPickups.h"
#include "round/pickups/CoinCollector.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/CollectableLetter.h"
#include "round/pickups/PowerUpPickups.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpawner.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/powerups/SpawnQueue.h"
#include "round/starmode/StarMode.h"

// The compiler checks the class in the angle brackets but not the quoted name, so a misspelt
// string still builds. Content goes by the string, so after renaming a class either keep its old
// string or change the content with it.
void registerPickupComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<CoinCollector>("CoinCollector");
    // No header above bears this class's name, so it arrives through one that holds several
    // classes; the same goes for most of the Collectable lines.
    ComponentTypes::add<CollectableBonusTime>("CollectableBonusTime");
    ComponentTypes::add<CollectableDiamond>("CollectableDiamond");
    ComponentTypes::add<CollectableDoubleSize>("CollectableDoubleSize");
    ComponentTypes::add<CollectableDoubleSpeed>("CollectableDoubleSpeed");
    ComponentTypes::add<CollectableFrenzy>("CollectableFrenzy");
    ComponentTypes::add<CollectableBoost>("CollectableBoost");
    ComponentTypes::add<CollectableBoostSunClock>("CollectableBoostSunClock");
    ComponentTypes::add<CollectableBouncyCoin>("CollectableBouncyCoin");
    ComponentTypes::add<CollectableCoin>("CollectableCoin");
    ComponentTypes::add<CollectableCoinExploder>("CollectableCoinExploder");
    ComponentTypes::add<CollectableLetter>("CollectableLetter");
    ComponentTypes::add<CoinMagnetCoinCast>("CoinMagnetCoinCast");
    ComponentTypes::add<CoinMagnet>("CoinMagnet");
    ComponentTypes::add<SpawnQueue>("SpawnQueue");
    ComponentTypes::add<PowerupSpawner>("PowerupSpawner");
    ComponentTypes::add<PowerupFreeze>("PowerupFreeze");
    ComponentTypes::add<PowerupSpeed>("PowerupSpeed");
    ComponentTypes::add<Frenzy>("Frenzy");
    ComponentTypes::add<FrenzyWeaponCollideAttack>("FrenzyWeaponCollideAttack");
    ComponentTypes::add<StarMode>("StarMode");
    ComponentTypes::add<Letter>("Letter");
    ComponentTypes::add<LetterAnimations>("LetterAnimations");
    ComponentTypes::add<MysteryBoxBreakEffect>("MysteryBoxBreakEffect");
    ComponentTypes::add<ComboPropDestruction>("ComboPropDestruction");
    ComponentTypes::add<SceneComboMeter>("SceneComboMeter");
    ComponentTypes::add<ComboPip>("ComboPip");
}
