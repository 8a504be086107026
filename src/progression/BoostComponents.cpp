/*
 * Ties the boost, outfit and coin gift classes to the names content knows them by, one call per
 * class. The names are plain strings that the compiler cannot check against the classes, so
 * renaming a class must leave its string as it is.
 */
#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"
#include "progression/boosts/BoostButton.h"
#include "progression/boosts/BoostsMenu.h"
#include "progression/gift/CoinGift.h"
#include "progression/outfits/AvatarOutfit_ROVAN.h"
#include "progression/outfits/OutfitPlayerCard.h"
#include "progression/outfits/OutfitView.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"

void registerBoostComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<BoostsMenu>("BoostsMenu");
    ComponentTypes::add<BoostButton>("BoostButton");
    ComponentTypes::add<PlayerOutfit_ROVAN>("PlayerOutfit_ROVAN");
    ComponentTypes::add<OutfitPlayerCard>("OutfitPlayerCard");
    ComponentTypes::add<OutfitView>("OutfitView");
    ComponentTypes::add<AvatarOutfit_ROVAN>("AvatarOutfit_ROVAN");
    ComponentTypes::add<CoinGift>("CoinGift");
}
