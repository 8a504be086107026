/*
 * Ties a rule tracker to a scene object and turns the tracker's completion into a banner, a sound
 * and two signals. A mission is either created fresh by kind or rebuilt from its stored text, and
 * in both cases wireTracker connects it while it still counts. Completion arrives through the
 * tracker's completedEvent, after which the mission unhooks itself and informs its own listeners.
 */
#include "progression/missions/Mission.h"

#include "core/controller/Kelvane.h"
#include "progression/missions/MissionLinks.h"
#include "progression/missions/MissionTracker.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view CompletedText = "Mission completed";
constexpr std::string_view CompletedSound = "MissionComplete";

// Changes ASCII letters only; other bytes pass through untouched, so multi-byte characters stay
// whole.
std::string upper(std::string _text) {
    std::transform(_text.begin(), _text.end(), _text.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return _text;
}

} // namespace

Mission* Mission::createRaw() {
    return engine::Object::create("Mission")->addComponent<Mission>();
}

Mission* Mission::create(MissionRuleType _type) {
    Mission* mission = createRaw();
    mission->type = _type;
    mission->tracker = MissionTracker::create(_type);
    mission->wireTracker();
    return mission;
}

void Mission::wireTracker() {
    if (!tracker) return;
    // Removing first keeps a single subscription when this runs twice; a double one would announce
    // one completion twice.
    tracker->completedEvent.remove(this, &Mission::onTrackerComplete);
    tracker->completedEvent.add(this, &Mission::onTrackerComplete);
    tracker->initialize();
}

std::string Mission::serializeState(const Mission& _mission) {
    std::string text = std::to_string(static_cast<int>(_mission.type));
    text += SERIALIZATION_SEPARATOR;
    if (_mission.tracker) text += MissionTracker::serializeState(_mission.type, *_mission.tracker);
    return text;
}

// Cuts at the first "?": "3?10!5!6" gives kind 3 and tracker text "10!5!6". Each refusal returns
// before createRaw, so bad text leaves no stray object in the scene.
Mission* Mission::deserializeState(std::string_view _serializedState) {
    const size_t at = _serializedState.find(SERIALIZATION_SEPARATOR);
    if (at == std::string_view::npos) return nullptr;
    const auto number = MissionTracker::parseNumber(_serializedState.substr(0, at));
    const auto kind = number ? missionRuleTypeOf(*number) : std::nullopt;
    if (!kind) return nullptr;
    std::shared_ptr<MissionTracker> restored =
        MissionTracker::deserializeState(*kind, _serializedState.substr(at + 1));
    if (!restored) return nullptr;
    Mission* mission = createRaw();
    mission->type = *kind;
    mission->tracker = std::move(restored);
    // A reached count was cleared on reading: such a mission is done and listens to nothing.
    mission->isCompleted = mission->tracker->count() >= mission->tracker->requiredCount();
    // A finished mission gets its flag directly, not through onTrackerComplete, so loading it
    // repeats no banner, sound or signal.
    if (!mission->isCompleted) mission->wireTracker();
    return mission;
}

void Mission::forceCompletion() {
    if (tracker) tracker->forceCompletion();
}

std::string Mission::getLongText() const {
    return tracker ? tracker->getLongText() : std::string(CompletedText);
}

std::string Mission::getShortText() const {
    return tracker ? tracker->getShortText() : std::string(CompletedText);
}

void Mission::clearEventListeners() {
    if (!tracker) return;
    tracker->completedEvent.remove(this, &Mission::onTrackerComplete);
    tracker->clearTrackerEventListeners();
}

// The order matters: the flag is set and the listeners are gone before the signals go out, so
// whoever hears them sees a finished mission that no longer counts.
void Mission::onTrackerComplete() {
    isCompleted = true;
    MissionLinks::banner(upper(getShortText()), std::nullopt, true, {});
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(CompletedSound)});
    clearEventListeners();
    globalCompletedEvent.raise(this);
    completedEvent.raise(this);
}

void Mission::onDestroy() {
    // The tracker may outlive this object in the set's slot: it must not call back here.
    if (tracker) tracker->completedEvent.remove(this, &Mission::onTrackerComplete);
}
