/*
 * Dresses the menu avatar in answer to game events. The stored outfit number becomes an
 * EyewearType, that becomes a template name, and setAccessory clones the template, hangs it on the
 * head and records it in accessoryObjects under its category. The removal methods work from that
 * same map, so a clone that is not recorded there cannot be taken off again. The head is looked up
 * when needed, because the avatar may not exist yet when this module starts.
 */
#include "progression/avatar/AvatarAccessoryModule.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "progression/avatar/AvatarHead.h"
#include "progression/outfits/AvatarOutfit_ROVAN.h"
#include "toolkit/facade3d/T3D.h"

namespace {

// Compared with the number a Fanfare event carries. AvatarModule::fanfare picks its clip by the
// same values, 5 for menuFanfareHighscore and 3 for menuFanfareRich, so the two places have to
// change together.
constexpr int HighScoreFanfare = 5;
constexpr int CoinFanfare = 3;
constexpr std::string_view PartyHat = "Partyhat";
constexpr std::string_view TopHat = "Tophat";

} // namespace

std::string_view AvatarAccessoryModule::getEyewearStringForType(EyewearType _type) {
    switch (_type) {
    case EyewearType::DEFAULT:
        return EYEWEAR_DEFAULT;
    case EyewearType::Jock:
        return EYEWEAR_JOCK;
    case EyewearType::Disco:
        return EYEWEAR_DISCO;
    case EyewearType::Star:
        return EYEWEAR_STAR;
    case EyewearType::Dean:
        return EYEWEAR_DEAN;
    default:
        // An empty name makes setAccessory return before it removes anything, so the glasses
        // already on stay on.
        return {};
    }
}

EyewearType AvatarAccessoryModule::eyewearOfStoredOutfit() {
    const auto stored = outfitFromNumber(SaveManager::loadValueInt(DataKeys::OUTFIT_SELECTED));
    return AvatarOutfit_ROVAN::eyewearFor(stored.value_or(CharacterOutfit::Nerd));
}

engine::Transform* AvatarAccessoryModule::head() {
    // Keeps asking until the avatar is there and then remembers the joint, so callers must expect
    // nullptr before that.
    if (!headTransform)
        if (AvatarHead* avatar = AvatarHead::instance()) headTransform = avatar->headTransform;
    return headTransform ? &headTransform->transform() : nullptr;
}

void AvatarAccessoryModule::start() {
    // Only an early try; a miss does no harm, since setAccessory calls head() again.
    head();
}

engine::Object* AvatarAccessoryModule::setAccessory(AccessoryCategory _accessoryCategory,
                                                    std::string_view _prefabName) {
    if (_prefabName.empty() || _accessoryCategory == AccessoryCategory::Hat) return nullptr;
    // Glasses only make sense on a head: without the avatar nothing is put on.
    engine::Transform* parent = _accessoryCategory == AccessoryCategory::Glasses ? head() : nullptr;
    if (_accessoryCategory == AccessoryCategory::Glasses && !parent) return nullptr;
    // The clone is made before the old accessory goes. A missing template therefore ends here with
    // the avatar still wearing what he had.
    engine::Object* accessory = T3D::instantiate(_prefabName);
    if (!accessory) return nullptr;
    engine::Transform& pose = accessory->transform();
    // The template's local pose is read before the change of parent and written back after it, so
    // the same numbers become offsets from the head.
    const engine::vec3 scale = pose.localScale();
    const engine::vec3 position = pose.localPosition();
    const engine::quat rotation = pose.localRotation();
    removeAccessory(_accessoryCategory);
    accessoryObjects[_accessoryCategory] = engine::Ref<engine::Object>(accessory);
    if (parent) pose.setParent(parent, false);
    pose.setLocalScale(scale);
    pose.setLocalPose(position, rotation);
    return accessory;
}

void AvatarAccessoryModule::removeAccessory(AccessoryCategory _accessoryCategory) {
    if (_accessoryCategory == AccessoryCategory::None) return;
    const auto it = accessoryObjects.find(_accessoryCategory);
    if (it == accessoryObjects.end()) return;
    // The object may already be gone while its entry remains; the entry is erased either way.
    if (engine::Object* old = it->second.get()) engine::destroy(old);
    accessoryObjects.erase(it);
}

void AvatarAccessoryModule::removeAccessory(std::string_view _prefabName) {
    AccessoryCategory found = AccessoryCategory::None;
    for (const auto& [category, object] : accessoryObjects)
        if (object && object->name() == _prefabName) found = category;
    // Removal waits for the loop to end, because erasing from the map inside it would invalidate
    // the iterator in use. Without a match this passes None, which the other overload ignores.
    removeAccessory(found);
}

void AvatarAccessoryModule::removeAllAccessories() {
    removeAccessory(AccessoryCategory::Hat);
    removeAccessory(AccessoryCategory::Glasses);
}

engine::Object* AvatarAccessoryModule::getCurrentAccessory(AccessoryCategory _accessoryCategory) const {
    const auto it = accessoryObjects.find(_accessoryCategory);
    // Gives nullptr both for a category with no entry and for an entry whose object is gone, so
    // isCategoryFree counts either as free.
    return it == accessoryObjects.end() ? nullptr : it->second.get();
}

bool AvatarAccessoryModule::isCategoryFree(AccessoryCategory _accessoryCategory) const {
    return getCurrentAccessory(_accessoryCategory) == nullptr;
}

void AvatarAccessoryModule::restoreHeadAccessory() {
    const std::string name = SaveManager::loadValueString(DataKeys::SELECTED_ACCESSORY);
    removeAccessory(AccessoryCategory::Hat);
    if (!name.empty()) setAccessory(AccessoryCategory::Hat, name);
}

void AvatarAccessoryModule::putOnOutfitGlasses() {
    // Set even when the glasses cannot be put on, for instance before the head exists: eyewear()
    // tells which glasses were asked for, not which are worn.
    currentEyewear = getEyewearStringForType(eyewearOfStoredOutfit());
    setAccessory(AccessoryCategory::Glasses, currentEyewear);
}

void AvatarAccessoryModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
        if (!keepBuzzGearOn) {
            removeAllAccessories();
            restoreHeadAccessory();
            putOnOutfitGlasses();
        }
        break;
    case PEvent::ExitMenu:
        removeAllAccessories();
        putOnOutfitGlasses();
        restoreHeadAccessory();
        break;
    case PEvent::GameOver:
        keepBuzzGearOn = false;
        break;
    case PEvent::ExitTutorial:
        removeAllAccessories();
        putOnOutfitGlasses();
        break;
    case PEvent::Fanfare:
        if (const auto* level = thisEvent.payload<IntPEventObject>()) {
            // Level 5 changes the glasses to StarShades, level 3 leaves them alone, and other
            // levels do nothing. The star shades last until an event below or above puts the
            // outfit's glasses back on.
            if (level->m_int == HighScoreFanfare) {
                if (isCategoryFree(AccessoryCategory::Hat)) setAccessory(AccessoryCategory::Hat, PartyHat);
                currentEyewear = EYEWEAR_STAR;
                setAccessory(AccessoryCategory::Glasses, currentEyewear);
            } else if (level->m_int == CoinFanfare) {
                if (isCategoryFree(AccessoryCategory::Hat)) setAccessory(AccessoryCategory::Hat, TopHat);
            }
        }
        break;
    case PEvent::AcessorySelected: {
        const std::string name = SaveManager::loadValueString(DataKeys::SELECTED_ACCESSORY);
        removeAccessory(AccessoryCategory::Hat);
        if (!name.empty()) setAccessory(AccessoryCategory::Hat, name);
        break;
    }
    default:
        break;
    }
}

void AvatarAccessoryModule::onDestroy() {
    // Runs before the base class's clean-up, while the map still leads to the clones.
    removeAllAccessories();
    AbstractModule::onDestroy();
}
