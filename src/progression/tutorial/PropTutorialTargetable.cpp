/*
 * Prepares props in the tutorial room and puts an arrow on those whose type is targeted.
 * setTargeting() records a type in the shared list and then signals it, so props already awake
 * react at once and props that awake later catch up from the list. A prop stops listening once its
 * type has matched.
 */
#include "progression/tutorial/PropTutorialTargetable.h"

#include "engine/base/Maths.h"
#include "engine/resources/Template.h"
#include "world/health/PropHealth.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr float DoorArrowLift = 6; // units
constexpr float LowArrowLift = 3;  // units, over tables and copiers
const engine::vec3 DoorArrowEuler{-90, 0, 0};

// Ignores case, so "TutorialRoom" and "tutorial_1" both match.
bool startsWithTutorial(const std::string& name) {
    static constexpr std::string_view Prefix = "tutorial";
    if (name.size() < Prefix.size()) return false;
    for (size_t i = 0; i < Prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != Prefix[i]) return false;
    return true;
}
} // namespace

void PropTutorialTargetable::setTargeting(PropType _type) {
    if (targetedTypes &&
        std::find(targetedTypes->begin(), targetedTypes->end(), _type) != targetedTypes->end())
        return;
    if (!targetedTypes) targetedTypes.emplace();
    targetedTypes->push_back(_type);
    // Iterates over a copy, so a listener that changes the shared list cannot disturb the loop.
    // Earlier types are raised again after the newest one; props that already matched no longer
    // listen and get no second arrow.
    const std::vector<PropType> snapshot = *targetedTypes;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        targetSelectedEvent.raise(*it);
}

void PropTutorialTargetable::awake() {
    if (!arrowPrefab) arrowPrefab = engine::Template::load(ArrowPath);
    // Gives the list a value, which the dereference at the end of this method relies on.
    if (!targetedTypes) clearTargets();
    if (const auto* type = getComponent<PropTypeComponent>()) myType = type->myType;
    targetSelectedEvent.remove(this, &PropTutorialTargetable::checkIfTargeted);
    targetSelectedEvent.add(this, &PropTutorialTargetable::checkIfTargeted);
    // Outside the tutorial room only this component is removed; the prop itself stays.
    if (!startsWithTutorial(transform().root().object().name())) {
        engine::destroy(this);
        return;
    }
    if (auto* health = getComponent<PropHealth>()) {
        if (myType == PropType::FireExtinguisher)
            health->setInvulrable(true);
        else
            health->currentHealth =
                engine::roundToInt(static_cast<float>(health->getMaxHealth()) * TutorialHealthShare);
    }
    const std::vector<PropType> already = *targetedTypes;
    for (auto it = already.rbegin(); it != already.rend(); ++it)
        checkIfTargeted(*it);
}

void PropTutorialTargetable::onDestroy() {
    targetSelectedEvent.remove(this, &PropTutorialTargetable::checkIfTargeted);
}

void PropTutorialTargetable::checkIfTargeted(PropType _newTarget) {
    if (_newTarget != myType || isGoing()) return;
    // Unsubscribes before the arrow is made, so repeated signals for the same type cannot stack
    // arrows.
    targetSelectedEvent.remove(this, &PropTutorialTargetable::checkIfTargeted);
    if (!arrowPrefab) return;
    engine::Object* arrow = arrowPrefab->instantiate(transform().position(),
                                                     arrowPrefab->root().transform().rotation(), &object());
    if (!arrow) return;
    switch (myType) {
    case PropType::RoomDoor:
        arrow->transform().translate(engine::vec3{0, DoorArrowLift, 0}, true);
        arrow->transform().setEulerAngles(DoorArrowEuler);
        break;
    case PropType::Copier:
    case PropType::Table:
        arrow->transform().translate(engine::vec3{0, LowArrowLift, 0}, true);
        break;
    case PropType::FireExtinguisher:
        // Ends the protection set in awake(), so the extinguisher can be broken once it is the
        // target.
        if (auto* health = getComponent<PropHealth>()) health->setInvulrable(false);
        break;
    default:
        break;
    }
}
