/*
 * Fills a static map of weapon names from the card template; initialize() has to run before
 * getName(), which does not call it.
 */
#include "progression/shop/WeaponManager.h"

#include "core/resources/ResourcesHelper.h"
#include "progression/shop/WeaponCard.h"
#include "progression/shop/WeaponView.h"

void WeaponManager::initialize() {
    if (isInitialized) return;
    // Set before loading, so a missing template is not tried again.
    isInitialized = true;
    const WeaponView* view = ResourcesHelper::LoadPrefabComponent<WeaponView>(WeaponView::PREFAB_PATH);
    if (!view) return;
    for (const engine::Ref<WeaponCard>& card : view->weaponCards)
        if (const WeaponCard* c = card.get()) names[c->getWeaponType()] = c->getName();
}

std::string WeaponManager::getName(WeaponType _weaponType) {
    const auto found = names.find(_weaponType);
    return found == names.end() ? UNKNOWN_NAME : found->second;
}
