#include "round/game/GameModule.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/timing/Timer.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace {

constexpr float PhysicsStep = 0.03f;      // seconds: bodies step at 33 Hz
constexpr float MaximumFrameStep = 0.07f; // seconds: a hitch never moves the round further
constexpr int LowTierSolverIterations = 4;
constexpr int SolverIterations = 6;

void notifyScene(std::string_view notification) {
    if (engine::World::exists()) engine::World::current().sendToAll(notification);
}

} // namespace

GameModule* GameModule::instance = nullptr;

bool GameModule::isGamePaused() {
    return false;
}
bool GameModule::isInTutorialMode() {
    return false;
}

void GameModule::awake() {
    instance = this;
}

Room* GameModule::getFirstRoomSetup(bool) {
    return nullptr;
}
void GameModule::optimizeEffectPerfomance() {}

void GameModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterSplash:
        load();
        break;
    case PEvent::LoadStateRooms:
        loadRooms();
        break;
    case PEvent::Pause:
        Timer::globalPause();
        notifyScene("OnPauseGame");
        break;
    case PEvent::Resume:
        Timer::globalResume();
        notifyScene("OnResumeGame");
        break;
    default:
        break;
    }
}

void GameModule::load() {
    engine::Time::setFixedDeltaTime(PhysicsStep);
    engine::Time::setMaximumDeltaTime(MaximumFrameStep);
    engine::Physics::setDefaultSolverIterations(TheDevice::performanceTier() == 1 ? LowTierSolverIterations
                                                                                  : SolverIterations);
    // Last, and inside the EnterSplash delivery: the splash module goes on from here.
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateGameComplete});
}

void GameModule::loadRooms() {
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateRoomsComplete});
}

void GameModule::onDestroy() {
    if (instance == this) instance = nullptr;
    notifyScene("OnPrepareScene");
    AbstractModule::onDestroy();
}
