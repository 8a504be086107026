/*
 * Runs the life of a shop item: `awake` finds its parts and storage key, `start` reads the stored
 * value and adds the button and tags, and `Buy` stores the new value and plays the effects.
 * Weapons and accessories store 1 when bought, while upgrades store the level reached. `Buy`
 * neither checks nor takes coins in any of them. Tags are separate 2D strings placed once from the
 * item's 3D position, so they do not follow it and must be destroyed along with it. Delayed tags
 * and the unlock sweep run as routines, which have to be stopped when the item goes.
 */
#include "progression/shop/GearShopItems.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "progression/shop/GearShopModule.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/motion/MarkerObject.h"
#include "toolkit/strings/T2DString.h"
#include "world/effects/VisualEffects.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr float TagDelaySeconds = 1;
constexpr float SelectedScale = 1.2f;
constexpr float UpgradePunch = 1.2f;
constexpr float UpgradePunchSeconds = 0.7f;
// The sweep runs this far past its end so that the colour, which trails by `SweepColorLag`, can
// catch up: 1.2 - 0.2 = 1.
constexpr float SweepEndShare = 1.2f;
constexpr float SweepColorLag = 0.2f;
constexpr size_t ShortenAbove = 4; // characters

void playFirstParticles(const engine::Object& object) {
    if (auto* particles = object.getComponentInChildren<engine::ParticleSystem>()) particles->play();
}

} // namespace

// ---- the sweep and glow ---------------------------------------------------------------------

void SelectionEffect::awake() {
    // The model to be coloured sits on the parent object. Without a renderer there, the markers
    // are not read and both points stay at the origin. The positions are world positions taken
    // once, so moving the item later does not move the sweep.
    engine::Object* parent = object().parent();
    engine::MeshRenderer* renderer = parent ? parent->getComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    materialToLerp = renderer;
    for (MarkerObject* marker : object().getComponentsInChildren<MarkerObject>(true)) {
        // Any marker that is not `top` sets the bottom point, and with several of a kind the last
        // one found wins.
        if (marker->getPosition() == MarkerObject::MarkerPosition::top)
            topMarker = marker->transform().position();
        else
            bottomMarker = marker->transform().position();
    }
}

void SelectionEffect::startSelected() {
    if (engine::Object* particles = selectedParticles.get()) particles->setActive(true);
}

void SelectionEffect::endSelected() {
    if (engine::Object* particles = selectedParticles.get()) particles->setActive(false);
}

void SelectionEffect::ExecuteUnlockEffect() {
    startRoutine(Fire(topMarker, bottomMarker, UnlockSeconds));
}

engine::vec2 SelectionEffect::getPoint2D(engine::vec3 _position) {
    const engine::Camera* camera = T3D::getCamera();
    // Without a camera the effect falls back to the viewport's zero corner.
    if (!camera) return engine::vec2(0);
    const engine::vec3 viewport = camera->worldToViewportPoint(_position);
    return {viewport.x, viewport.y};
}

// Moves a star burst from one point to the other while the model's colour follows behind. With
// `_time` at 1.5 s, the loop lasts about 1.8 s. At t = 0.6 the stars are 60% of the way and the
// colour is 40% blended.
engine::Routine SelectionEffect::Fire(engine::vec3 _from, engine::vec3 _to, float _time) {
    float t = 0;
    while (t <= SweepEndShare) {
        const engine::vec3 point = glm::mix(_from, _to, std::clamp(t, 0.0f, 1.0f));
        if (engine::MeshRenderer* renderer = materialToLerp.get())
            renderer->material().setColor(
                glm::mix(_fromColor, unlockColor, std::clamp(t - SweepColorLag, 0.0f, 1.0f)));
        // Past t = 1 the point stands still at the end, so no more stars are made there while the
        // colour finishes.
        if (t <= 1) VisualEffects::CreateT2DEffect(OneShotEffectType::weaponStars, getPoint2D(point));
        co_await engine::nextFrame();
        t += engine::Time::deltaTime() / _time;
    }
}

void SelectionEffect::describe(engine::Fields& f) {
    f.add("unlockColor", unlockColor)
        .add("_fromColor", _fromColor)
        .add("selectedParticles", selectedParticles);
}

// ---- weapons and accessories ----------------------------------------------------------------

bool GearShopPricedItem::isBought() const {
    return SaveManager::loadValueInt(itemName) > 0;
}

// Marks the item as owned without sound, sweep or particles; the model's colour is left as it is.
void GearShopPricedItem::setBoughtSilent() {
    SaveManager::saveValue(itemName, 1);
    T2D::safeDestroy(prizeTag);
}

void GearShopPricedItem::setColor(engine::Color _color) {
    if (engine::MeshRenderer* renderer = m_renderer.get()) renderer->material().setColor(_color);
}

// Goes back to `defaultScale`, which must have been filled before, by `setScale` or by a weapon's
// first `Select`.
void GearShopPricedItem::Deselect() {
    transform().setLocalScale(defaultScale);
    if (SelectionEffect* effect = effectObject.get()) effect->endSelected();
}

void GearShopPricedItem::setScale(engine::vec3 _scale) {
    defaultScale = _scale;
    transform().setLocalScale(_scale);
}

// Without a text the item's own price text is used. The animated form waits `TagDelaySeconds`
// before the tag appears, and the other makes it at once at full size.
void GearShopPricedItem::createPrizeTag(std::optional<std::string> _text, bool _ignoreAnimateIn) {
    const std::string text = _text.value_or(defaultTagText());
    if (_ignoreAnimateIn)
        makeTag(text, false);
    else
        startRoutine(tweenInText(text));
}

void GearShopPricedItem::createAndTweentextIn(const std::string& _text) {
    makeTag(_text, true);
}

// The text is taken by value because the routine outlives the caller's local string.
engine::Routine GearShopPricedItem::tweenInText(std::string _text) {
    co_await engine::seconds(TagDelaySeconds);
    createAndTweentextIn(_text);
}

void GearShopPricedItem::makeTag(const std::string& _text, bool _scaleIn) {
    // The old tag goes first, so an item has at most one.
    T2D::safeDestroy(prizeTag);
    const engine::vec3 point =
        Kelvane::ConvertT3DtoT2DPoint(transform().position() + engine::vec3(0, tagOffset(), 0));
    prizeTag = T2D::createString(_text, point, GearShopModule::PRICE_TAG_FONT_SIZE, FAlign::CENTER,
                                 FAlign::CENTER, FontColor::Gold, 1);
    if (T2DString* tag = prizeTag.get(); tag && _scaleIn) tag->tweenIn();
}

void GearShopPricedItem::onDestroy() {
    // Stopped before the tag is destroyed, so that a tag still waiting out its delay cannot appear
    // after the item has gone.
    stopRoutines();
    T2D::safeDestroy(prizeTag);
}

void GearShopPricedItem::describe(engine::Fields& f) {
    f.add("playerPresentableName", playerPresentableName).add("itemName", itemName).add("prize", prize);
    f.add("lockedColor", lockedColor).add("unlockedColor", unlockedColor).add("visualObject", visualObject);
}

void GearShopWeapon::awake() {
    effectObject = getComponentInChildren<SelectionEffect>(true);
    if (engine::Object* visual = visualObject.get())
        m_renderer = visual->getComponentInChildren<engine::MeshRenderer>(true);
    setColor(lockedColor);
    // The object's name replaces any `itemName` set in the scene, so weapons of the same name
    // share one ownership entry.
    itemName = engine::Object::withoutClone(object().name());
    if (SelectionEffect* effect = effectObject.get()) effect->endSelected();
}

void GearShopWeapon::start() {
    myButton = object().addComponent<T3DEventActionButton>();
    // The event carries a reference to the weapon itself, whereas an accessory sends its storage
    // key.
    myButton->setEvent(std::make_shared<WeaponPEventObject>(PEvent::WeaponSelectButtonPressed,
                                                            engine::Ref<GearShopWeapon>(this)));
    if (SaveManager::loadValueInt(itemName) <= 0)
        createPrizeTag(std::nullopt, true);
    else
        setColor(unlockedColor);
}

std::string GearShopWeapon::defaultTagText() const {
    std::string text = std::to_string(prize);
    // The last three digits are cut, not rounded: 12999 reads "12K", while 9500 has four
    // characters and stays whole.
    if (text.size() > ShortenAbove) text = text.substr(0, text.size() - 3) + "K";
    return text;
}

float GearShopWeapon::tagOffset() const {
    // The factor is worked out in `GearShopModule::awake`, so a tag made before that uses its
    // initial value.
    return yoffset * GearShopModule::relativeScaleFactorTM;
}

int GearShopWeapon::getActivationPrize() const {
    // `Buy` stores 1, so a weapon that has just been bought still gives 0 here; a stored 2 or more
    // gives `activatePrize`.
    return SaveManager::loadValueInt(itemName) < 2 ? 0 : activatePrize;
}

void GearShopWeapon::Buy() {
    T2D::safeDestroy(prizeTag);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "WeaponUnlock"});
    if (SelectionEffect* effect = effectObject.get()) effect->ExecuteUnlockEffect();
    // Stops this item's own routines, such as a tag still waiting to appear. The unlock sweep runs
    // on the effect component and carries on.
    stopRoutines();
    SaveManager::saveValue(itemName, 1);
}

void GearShopWeapon::Select() {
    if (SelectionEffect* effect = effectObject.get()) effect->startSelected();
    // The size is captured on the first selection if none was set. Scaling starts from
    // `defaultScale`, not from the current size, so selecting twice still gives 1.2 times and not
    // 1.44.
    if (defaultScale == engine::vec3(0)) defaultScale = transform().localScale();
    transform().setLocalScale(defaultScale * SelectedScale);
}

void GearShopWeapon::describe(engine::Fields& f) {
    f.add("weaponType", weaponType);
    GearShopPricedItem::describe(f);
    f.add("activatePrize", activatePrize).add("yoffset", yoffset);
}

void GearShopAccessory::awake() {
    effectObject = getComponentInChildren<SelectionEffect>(true);
    if (engine::Object* visual = visualObject.get())
        m_renderer = visual->getComponentInChildren<engine::MeshRenderer>(true);
    // A name set in the scene is kept, unlike for weapons.
    if (itemName.empty()) {
        itemName = engine::Object::withoutClone(object().name());
        // Searches from the start after each cut, so a pair that closes up through a cut goes too:
        // "UUii" becomes "Ui" and then an empty string.
        for (size_t at = itemName.find("Ui"); at != std::string::npos; at = itemName.find("Ui"))
            itemName.erase(at, 2);
    }
    if (SelectionEffect* effect = effectObject.get()) effect->endSelected();
}

void GearShopAccessory::start() {
    myButton = object().addComponent<T3DEventActionButton>();
    myButton->setEvent(std::make_shared<MessagePEventObject>(PEvent::BuyAcessoryPressed, itemName));
    if (SaveManager::loadValueInt(itemName) <= 0) {
        createPrizeTag(std::nullopt, true);
        setColor(lockedColor);
    } else {
        setColor(unlockedColor);
    }
}

std::string GearShopAccessory::defaultTagText() const {
    return fmt::format("${}", prize);
}

void GearShopAccessory::Buy() {
    T2D::safeDestroy(prizeTag);
    // The colour changes at once here; accessories have no sweep on purchase.
    setColor(unlockedColor);
    playFirstParticles(object());
    stopRoutines();
    SaveManager::saveValue(itemName, 1);
}

void GearShopAccessory::Select() {
    if (SelectionEffect* effect = effectObject.get()) effect->startSelected();
    transform().setLocalScale(defaultScale * SelectedScale);
}

void GearShopAccessory::describe(engine::Fields& f) {
    GearShopPricedItem::describe(f);
    f.add("myIndex", myIndex);
}

// ---- upgrades -------------------------------------------------------------------------------

void GearShopUpgrade::start() {
    // Each cost is one step, so the list's length is the top level.
    maxLevel = static_cast<int>(costOfLevelUp.size());
    setPosition3D(transform().position());
    if (itemName.empty()) {
        itemName = engine::Object::withoutClone(object().name());
    }
    currentLevel = SaveManager::loadValueInt(itemName);
    // A finished upgrade gets neither a price nor a button and shows just its level.
    if (currentLevel < maxLevel) {
        showPrice();
        myButton = object().addComponent<T3DEventActionButton>();
        myButton->setEvent(std::make_shared<IntPEventObject>(PEvent::UpgradeButtonPressed, myIndex));
    }
    showLevel();
}

void GearShopUpgrade::setPosition3D(engine::vec3 _position) {
    m_position = _position;
    m_T2dPosition = Kelvane::ConvertT3DtoT2DPoint(_position);
}

int GearShopUpgrade::getNextLevelPrice() const {
    // With costs {100, 250}, level 0 gives 100, level 1 gives 250 and level 2 gives 0. The check
    // also keeps the index inside the list.
    if (currentLevel < 0 || currentLevel >= maxLevel) return 0;
    return costOfLevelUp[static_cast<size_t>(currentLevel)];
}

void GearShopUpgrade::showPrice() {
    T2D::safeDestroy(priceTag);
    // The old tag is already gone by now, so at the top level no price is left standing.
    if (currentLevel >= maxLevel) return;
    priceTag = T2D::createString(fmt::format("${}", getNextLevelPrice()), m_T2dPosition + PriceOffset,
                                 GearShopModule::PRICE_TAG_FONT_SIZE, FAlign::CENTER, FAlign::CENTER,
                                 FontColor::Gold, 1);
    if (T2DString* tag = priceTag.get()) tag->tweenIn();
}

void GearShopUpgrade::showLevel() {
    T2D::safeDestroy(levelTag);
    const std::string text =
        currentLevel <= 0 ? std::string("UPGRADE") : fmt::format("LEVEL {}/{}", currentLevel, maxLevel);
    levelTag = T2D::createString(text, m_T2dPosition + LevelOffset, LevelTextSize, FAlign::CENTER,
                                 FAlign::CENTER, FontColor::Silver, 1);
    if (T2DString* tag = levelTag.get()) tag->tweenIn();
}

void GearShopUpgrade::Buy() {
    // A call at the top level changes nothing, so a purchase cannot store a level above
    // `maxLevel`.
    if (currentLevel >= maxLevel) return;
    ++currentLevel;
    if (currentLevel >= maxLevel) {
        T2D::safeDestroy(priceTag);
        // Destroys the button component alone; the item stays in view with its level tag.
        if (T3DEventActionButton* button = myButton.get()) engine::destroy(button);
        myButton = nullptr;
    }
    SaveManager::saveValue(itemName, currentLevel);
    showLevel();
    showPrice();
    engine::Tween::punchScale(object(), engine::vec3(UpgradePunch), UpgradePunchSeconds);
    playFirstParticles(object());
}

void GearShopUpgrade::onDestroy() {
    T2D::safeDestroy(priceTag);
    T2D::safeDestroy(levelTag);
    if (T3DEventActionButton* button = myButton.get()) engine::destroy(button);
}

void GearShopUpgrade::describe(engine::Fields& f) {
    f.add("playerPresentableName", playerPresentableName).add("itemName", itemName);
    f.add("costOfLevelUp", costOfLevelUp).add("myIndex", myIndex);
}
