/*
 * Runs the boost selection and hands the armed boosts to the round. Entering starts the show
 * routine and registers the back key; the arrows and that key all end in leave, which asks the
 * controller for the next state. The armed flags travel through the store: BoostButton writes
 * them, and useArmedBoosts reads and clears them at StartCountdown, then raises
 * activeBoostsSetEvent for the score.
 */
#include "progression/boosts/BoostSelectModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "progression/boosts/BoostsMenu.h"
#include "round/scoring/GameScores.h"
#include "ui/back/BackStack.h"
#include "ui/back/MenuNavigationButton.h"

#include <array>

namespace {

// An empty string stands for "no such key"; the users of BoostData test for it before touching the
// store.
std::string keyOr(std::optional<std::string_view> key) {
    return key ? std::string(*key) : std::string();
}

} // namespace

BoostSelectModule::BoostData::BoostData(BoostType _boost)
    : boost(_boost), stateDataKey(keyOr(DataKeys::getKeyForBoostState(_boost))),
      useCountDataKey(keyOr(DataKeys::getKeyForBoostUsesCount(_boost))) {
    // Without a key the figure stays 0, so a boost with no stored state never counts as armed.
    if (!stateDataKey.empty()) state = SaveManager::loadValueInt(stateDataKey);
    if (!useCountDataKey.empty()) useCount = SaveManager::loadValueInt(useCountDataKey);
}

void BoostSelectModule::awake() {
    // The score's boost term hears of the round's boosts here, as the score side is made
    // before this module exists.
    activeBoostsSetEvent.remove(&GameScores::OnBoosts);
    activeBoostsSetEvent.add(&GameScores::OnBoosts);
}

void BoostSelectModule::onDestroy() {
    activeBoostsSetEvent.remove(&GameScores::OnBoosts);
    // The pressed events are static and outlive this module, so its handlers have to come off
    // here.
    MenuBackButton::pressedEvent.remove(this, &BoostSelectModule::onBackButton);
    MenuForwardButton::pressedEvent.remove(this, &BoostSelectModule::onForwardButton);
    AbstractModule::onDestroy();
}

void BoostSelectModule::handleEvent(const PEventObject& _thisEvent) {
    switch (_thisEvent.m_event) {
    case PEvent::EnterBoostSelection:
        stopRoutines();
        startRoutine(show());
        BackStack::addCallback([self = engine::Ref<BoostSelectModule>(this)] {
            if (BoostSelectModule* module = self.get()) module->onBackButton();
        });
        break;
    case PEvent::ExitBoostSelection:
        // Stopping comes first: a show routine still in its 0.25 second wait would otherwise bring
        // the arrows up after they were hidden.
        stopRoutines();
        hideNavigation();
        BoostsMenu::Hide();
        BackStack::cancelCurrentCallback();
        break;
    case PEvent::StartCountdown:
        useArmedBoosts();
        break;
    default:
        break;
    }
}

engine::Routine BoostSelectModule::show() {
    BoostsMenu::Show();
    co_await engine::seconds(NavigationDelay);
    MenuBackButton::show();
    // Removing before adding keeps a single handler when the panel is entered again, so one press
    // leaves once.
    MenuBackButton::pressedEvent.remove(this, &BoostSelectModule::onBackButton);
    MenuBackButton::pressedEvent.add(this, &BoostSelectModule::onBackButton);
    MenuForwardButton::show();
    MenuForwardButton::pressedEvent.remove(this, &BoostSelectModule::onForwardButton);
    MenuForwardButton::pressedEvent.add(this, &BoostSelectModule::onForwardButton);
}

void BoostSelectModule::hideNavigation() {
    MenuBackButton::pressedEvent.remove(this, &BoostSelectModule::onBackButton);
    MenuBackButton::hide();
    MenuForwardButton::pressedEvent.remove(this, &BoostSelectModule::onForwardButton);
    MenuForwardButton::hide();
}

void BoostSelectModule::leave(KelvaneState _to) {
    Kelvane* controller = Kelvane::instance();
    // A press that arrives when the controller is already in another state is ignored.
    if (!controller || controller->state() != KelvaneState::BoostSelection) return;
    controller->changeStateTo(_to);
}

void BoostSelectModule::onBackButton() {
    leave(KelvaneState::Shop);
}

void BoostSelectModule::onForwardButton() {
    leave(KelvaneState::Game);
}

void BoostSelectModule::destroyButtons() {
    BoostsMenu::Hide();
}

std::vector<BoostType> BoostSelectModule::useArmedBoosts() {
    const std::array<BoostData, 3> boosts{BoostData(BoostType::EndBlast),
                                          BoostData(BoostType::ExtraMultiplier),
                                          BoostData(BoostType::ExtraTime)};
    std::vector<BoostType> used;
    for (auto it = boosts.rbegin(); it != boosts.rend(); ++it) {
        if (it->state < 1) continue;
        used.push_back(it->boost);
        if (!it->useCountDataKey.empty()) SaveManager::addToValue(it->useCountDataKey, 1);
        // For an armed boost with state 1 and uses count 0, the count becomes 1 and the state 0.
        // At its next refresh the button is disarmed and shows its price instead of FREE.
        if (!it->stateDataKey.empty()) SaveManager::subtractFromValue(it->stateDataKey, 1);
    }
    // The span points into the local vector, so a listener that needs the boosts after the call
    // must copy them.
    if (!activeBoostsSetEvent.empty()) activeBoostsSetEvent.raise(std::span<const BoostType>(used));
    return used;
}
