#include "progression/boosts/BoostSelectModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/input/Input.h"
#include "progression/boosts/BoostsMenu.h"
#include "round/scoring/GameScores.h"

#include <array>

namespace {

std::string keyOr(std::optional<std::string_view> key) {
    return key ? std::string(*key) : std::string();
}

void showNavigationButton(engine::Object* button, bool shown) {
    if (button) button->setActive(shown);
}

} // namespace

BoostSelectModule::BoostData::BoostData(BoostType _boost)
    : boost(_boost), stateDataKey(keyOr(DataKeys::getKeyForBoostState(_boost))),
      useCountDataKey(keyOr(DataKeys::getKeyForBoostUsesCount(_boost))) {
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
    AbstractModule::onDestroy();
}

void BoostSelectModule::handleEvent(const PEventObject& _thisEvent) {
    switch (_thisEvent.m_event) {
    case PEvent::EnterBoostSelection:
        stopRoutines();
        startRoutine(show());
        break;
    case PEvent::ExitBoostSelection:
        stopRoutines();
        hideNavigation();
        BoostsMenu::Hide();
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
    if (BoostsMenu* menu = BoostsMenu::instanceObject()) {
        showNavigationButton(menu->backButton.get(), true);
        showNavigationButton(menu->forwardButton.get(), true);
    }
    // The back key leads back to the shop while the way back is shown.
    for (;;) {
        co_await engine::nextFrame();
        if (engine::Input::backDown()) {
            onBackButton();
            co_return;
        }
    }
}

void BoostSelectModule::hideNavigation() {
    if (BoostsMenu* menu = BoostsMenu::instanceObject()) {
        showNavigationButton(menu->backButton.get(), false);
        showNavigationButton(menu->forwardButton.get(), false);
    }
}

void BoostSelectModule::leave(KelvaneState _to) {
    Kelvane* controller = Kelvane::instance();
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
        if (!it->stateDataKey.empty()) SaveManager::subtractFromValue(it->stateDataKey, 1);
    }
    if (!activeBoostsSetEvent.empty()) activeBoostsSetEvent.raise(std::span<const BoostType>(used));
    return used;
}
