/*
 * Counts broken props of one type and shows the progress as a row of pips. PropDestroyed drives
 * addToCombo(), which asks the static SceneComboMeter::show() for a row until the requirement is
 * met, then pays out and starts over. A meter lives on its own scene object and removes itself
 * after a wait. The static LastInstance and lastShowTime decide whether a count redraws the
 * current row or makes a new one.
 */
#include "engine/base/Time.h"
#include "engine/resources/Template.h"
#include "round/combos/ComboPip.h"
#include "round/combos/ComboPropDestruction.h"
#include "round/combos/SceneComboMeter.h"
#include "world/props/BaseProp.h"

namespace {
constexpr float FadeSeconds = 1;
constexpr float QuickFadeSeconds = 0.2f;
} // namespace

void ComboPropDestruction::awake() {
    required = DefaultRequired;
    pickedUpAlready = 0;
    initialize();
}

void ComboPropDestruction::initialize() {
    // Removing first keeps a second initialize() from counting a prop twice.
    BaseProp::PropDestroyed.remove(this, &ComboPropDestruction::addToCombo);
    BaseProp::PropDestroyed.add(this, &ComboPropDestruction::addToCombo);
}

void ComboPropDestruction::setCombo(PropType _typeRequired, int _requirement,
                                    std::function<void()> _rewardDelegate) {
    typeRequired = _typeRequired;
    required = _requirement;
    rewardDelegate = std::move(_rewardDelegate);
}

void ComboPropDestruction::addToCombo(BaseProp* _prop) {
    const auto* type = _prop ? _prop->getComponent<PropTypeComponent>() : nullptr;
    if (!type || type->myType != typeRequired) return;
    pickedUpAlready += 1;
    // With 3 required, the first two props show 1 of 3 and 2 of 3; the third shows no row and pays
    // out. A requirement of 1 or less pays out on each matching prop.
    if (pickedUpAlready < required) {
        SceneComboMeter::show(meterPipTemplate, _prop->transform().position(), pickedUpAlready, required);
        return;
    }
    if (rewardDelegate) rewardDelegate();
    comboCompleteEvent.raise(this);
    // Reset after the event, so its listeners still see the full count.
    pickedUpAlready = 0;
}

void ComboPropDestruction::clear() {
    BaseProp::PropDestroyed.remove(this, &ComboPropDestruction::addToCombo);
    rewardDelegate = nullptr;
}

void SceneComboMeter::show(std::shared_ptr<engine::Template> _pipTemplate, engine::vec3 _position,
                           int _current, int _max) {
    SceneComboMeter* meter = LastInstance.get();
    if (meter && engine::Time::time() - lastShowTime < newMeterLimit) {
        // The pending fade must be stopped first, or it would remove the redrawn row. The row
        // keeps its earlier anchor: _position is not used on this path.
        meter->stopRoutines();
        meter->setPipTemplate(std::move(_pipTemplate));
        meter->removePips();
        meter->show(_current, _max);
        return;
    }
    meter = engine::Object::create("ComboMeter")->addComponent<SceneComboMeter>();
    meter->setAnchorPosition(_position);
    meter->setPipTemplate(std::move(_pipTemplate));
    meter->show(_current, _max);
}

void SceneComboMeter::onDestroy() {
    // A newer meter may have registered itself since, and its entry must stay.
    if (LastInstance.get() == this) LastInstance = {};
}

void SceneComboMeter::setAnchorPosition(engine::vec3 _position) {
    worldAnchorPosition = _position + positionFixY;
    transform().setPosition(worldAnchorPosition);
}

void SceneComboMeter::show(int _current, int _max) {
    lastShowTime = engine::Time::time();
    // This drops the old references without destroying their objects, so a redraw calls
    // removePips() first. A negative count gives an empty row.
    meterPips.assign(static_cast<size_t>(std::max(0, _max)), {});
    const engine::vec3 along = engine::vec3{1, 0, 0} - engine::vec3{0, 0, 1}; // right - forward, world axes
    for (int i = _max - 1; i >= 0 && pipTemplate; --i) {
        const bool filled = i < _current;
        const ComboPip* look = pipTemplate->component<ComboPip>();
        const float width = look ? (filled ? look->activeWidth : look->inactiveWidth) : 1;
        // A pip is spaced by the width of its own look: at width 1, the pip with index 2 sits 1 x
        // 0.8 x 2 = 1.6 along x and -1.6 along z from the anchor.
        const engine::vec3 at = worldAnchorPosition + along * width * PipSpacing * static_cast<float>(i);
        engine::Object* made =
            pipTemplate->instantiate(at, pipTemplate->root().transform().rotation(), &object());
        auto* pip = made ? made->getComponent<ComboPip>() : nullptr;
        // The slot stays empty, and removePips() skips it.
        if (!pip) continue;
        pip->setFilled(filled);
        meterPips[static_cast<size_t>(i)] = pip;
    }
    // Started even when no pip was made, so an empty meter removes itself too.
    startRoutine(fadeAway(FadeSeconds));
}

void SceneComboMeter::fadeAwayQuick() {
    stopRoutines();
    startRoutine(fadeAway(QuickFadeSeconds));
}

engine::Routine SceneComboMeter::fadeAway(float _fadeDuration) {
    // The row stays whole for this time and is then removed at once.
    co_await engine::seconds(_fadeDuration);
    remove();
}

void SceneComboMeter::removePips() {
    for (auto it = meterPips.rbegin(); it != meterPips.rend(); ++it)
        if (ComboPip* pip = it->get()) engine::destroy(&pip->object());
    meterPips.clear();
}

void SceneComboMeter::remove() {
    stopRoutines();
    removePips();
    engine::destroy(&object());
}
