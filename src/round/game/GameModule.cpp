/*
 * Turns game events into the steps of a round: handleEvent leads to loading, to building rooms and
 * characters, to giving or taking controls, and to the signals and scene notifications that tell
 * the rest of the game. EnterSplash has to come first, since load finds the camera and adds the
 * shared components. The player records last across rounds, while their characters and controls
 * are replaced. The static pause and tutorial flags link the events: they decide what
 * loadRoomSetup builds and whether exitRound has timers to resume.
 */
#include "round/game/GameModule.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h" // the particle pools need it whole
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "progression/missions/MissionSet.h"
#include "round/camera/GameCamera.h"
#include "round/coins/CoinManager.h"
#include "round/coins/CoinSpawner.h"
#include "round/controls/ControllerGroup.h"
#include "round/frenzy/Frenzy.h"
#include "round/letters/LetterSpawnInstruction.h"
#include "round/pickups/CoinCollector.h"
#include "round/pickups/CoinPickups.h"
#include "round/player/Player.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"
#include "round/player/PlayerParts.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpawner.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/powerups/SpawnQueue.h"
#include "round/scoring/CurrentWeaponName.h"
#include "round/scoring/GameScores.h"
#include "round/starmode/StarMode.h"
#include "services/social/FbImageCache.h" // the boards' pictures; called from here only
#include "toolkit/facade3d/T3D.h"
#include "world/breaking/PropBreakEffect.h"
#include "world/breaking/PropBreakPool.h"
#include "world/damage/DamagePoint.h"
#include "world/effects/EffectLibrary.h"
#include "world/effects/MegaDiscoEffect.h"
#include "world/impacts/LightningParticles.h"
#include "world/particles/ParticlePools.h"
#include "world/rooms/Room.h"
#include "world/vending/VendingMachineCoinSpawnr.h"

namespace {

constexpr float PhysicsStep = 0.03f;      // seconds: bodies step at 33 Hz
constexpr float MaximumFrameStep = 0.07f; // seconds: a hitch never moves the round further
constexpr int LowTierSolverIterations = 4;
constexpr int SolverIterations = 6;
constexpr float LowTierMinForce = 0.5f; // pushes up to this are skipped on the lowest tier
constexpr float MinForce = 0.1f;
constexpr float LowTierDebrisSoundGap = 0.5f; // seconds between two debris sounds
constexpr float DebrisSoundGap = 0.05f;
constexpr float VendingCoinGap = 0.01f; // seconds between two coins from a vending machine
constexpr int TutorialRound = 1;        // "RoundCount" while the first round is played

// Where the headwear sits on Rufus's head bone, set once for the character's proportions.
constexpr engine::vec3 AccessoryPosition{0.3173093f, 0.02191686f, 0.3211567f};
constexpr engine::quat AccessoryRotation{-0.0003944021f, 0.9966882f, 0.01326059f, 0.08022941f}; // w, x, y, z
constexpr float AccessoryScale = 2.197655f;

/// The headwear of the chosen outfit: the nerd wears his cap, the others nothing on the head. A
/// player who never chose one, or whose stored choice names no outfit, wears the nerd's clothes,
/// so his cap too (the outfits' own rule, which this layer cannot include).
std::string_view headwearOfCurrentOutfit() {
    // Values 2 to 6 give an empty name, for which UpdateAccessory returns at once; 1 or 7, for
    // example, both give the cap.
    constexpr int FirstOtherOutfit = 2; // the jock
    constexpr int LastOutfit = 6;       // Zeus
    const int outfit = SaveManager::loadValueInt(DataKeys::OUTFIT_SELECTED);
    const bool nerd = outfit < FirstOtherOutfit || outfit > LastOutfit;
    return nerd ? "RapperCap" : "";
}

// A null player, a player without a character and a character without the component all give
// nullptr, so callers need a single check.
PlayerCharacter* characterOf(const Player* player) {
    engine::Object* character = player ? player->character.get() : nullptr;
    return character ? character->getComponent<PlayerCharacter>() : nullptr;
}

// The pickup trigger around Rufus: reaches a little past his capsule, chest high.
constexpr float CollectorRadius = 1.8f;
constexpr engine::vec3 CollectorCentre{0, 2.3f, 0};

/// A character template without its own pickup collector still collects: it gets a trigger that
/// follows him.
void giveCollector(engine::Object* character) {
    // The collector made below is itself a child with a CoinCollector, so a second call for the
    // same character finds it and adds nothing.
    if (!character || character->getComponentInChildren<CoinCollector>(true)) return;
    engine::Object* collector = engine::Object::create("PickupCollector");
    collector->transform().setParent(&character->transform(), false);
    // Kinematic, so that gravity and pushes do not move the trigger away from the character it
    // hangs on.
    collector->addComponent<engine::Rigidbody>()->setKinematic(true);
    auto* trigger = collector->addComponent<engine::SphereCollider>();
    trigger->setRadius(CollectorRadius);
    trigger->setCenter(CollectorCentre);
    trigger->setTrigger(true);
    collector->addComponent<CoinCollector>();
}

bool lowTier() {
    return TheDevice::performanceTier() == 1;
}

} // namespace

// Null until load sets it during EnterSplash, not from awake on, so earlier users must check it.
GameModule* GameModule::instance = nullptr;

bool GameModule::isGamePaused() {
    return gameIsPaused;
}
bool GameModule::isInTutorialMode() {
    return inTutorialMode;
}

// Both flags are static and outlive a module, so a new one has to reset what the last one left.
void GameModule::awake() {
    players.reserve(1);
    gameIsPaused = false;
    inTutorialMode = false;
}

void GameModule::start() {
    createPlayers();
}

// The public list holds plain pointers into the owning records. It is emptied first so that it
// never points at deleted players, and the records sit behind unique_ptr so that their addresses
// stay the same when the vector grows.
void GameModule::createPlayers() {
    players.clear();
    m_playerRecords.clear();
    for (int i = 0; i < playerCount; ++i) {
        auto& record = m_playerRecords.emplace_back(std::make_unique<Player>());
        record->playerIndex = i;
        players.push_back(record.get());
    }
}

// Null when load found no "Game" object with a GameCamera; callers test it and skip their camera
// work.
GameCamera* GameModule::cameraController() const {
    return m_cameraController.get();
}

// Walks the scene with a stack instead of recursion. A parent is gathered before its children, so
// the reversed delivery reaches children first: roots A (with children B and C) and D are gathered
// as D, A, C, B and told as B, C, A, D.
void GameModule::notifyScene(std::string_view notification) {
    if (!engine::World::exists()) return;
    // Every active object is gathered first and told from the last to the first: an object that a
    // receiver makes or wakes hears the next notice, not this one.
    std::vector<engine::Ref<engine::Object>> active;
    std::vector<engine::Object*> open = engine::World::current().roots();
    while (!open.empty()) {
        engine::Object* object = open.back();
        open.pop_back();
        // Skipping an inactive object also skips everything below it, as its children are never
        // pushed.
        if (!object->activeInHierarchy()) continue;
        active.emplace_back(object);
        for (engine::Transform* child : object->transform().children())
            open.push_back(&child->object());
    }
    // Each reference is asked again just before delivery, because an earlier receiver may have
    // destroyed the object.
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        if (engine::Object* object = it->get()) object->sendMessage(notification);
}

void GameModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterSplash:
        load();
        break;
    case PEvent::EnterMenu: {
        MissionSet::onEnterMenu();
        const bool unlocked = SaveManager::sumWithin(SaveManager::loadValueInt(DataKeys::ROUND_COUNT), 1) > 0;
        PowerupSpawner::powerupsEnabled = unlocked;
        CoinSpawner::setCoinsAllowed(unlocked);
        break;
    }
    case PEvent::EnterGame:
        CollectableBouncyCoin::setDoubled(true);
        VendingMachineCoinSpawnr::minDelay = VendingCoinGap;
        // Replaces the answer given on EnterMenu: in Pointless mode coins are off however many
        // rounds were played.
        CoinSpawner::setCoinsAllowed(Kelvane::gameMode() != GameMode::Pointless);
        MegaDiscoEffect::checkIfNeeded();
        break;
    case PEvent::ExitGame:
        exitRound();
        break;
    case PEvent::StartGame:
        gameIsPaused = false;
        inTutorialMode = false;
        // Controls come before controlAttention, which returns without doing anything when player
        // 0 has no controller group.
        activateCharacters();
        controlAttention();
        gameStarting.raise();
        break;
    case PEvent::GameOver:
        deactivateCharacters();
        gameEnded.raise();
        notifyScene("OnGameOver");
        break;
    case PEvent::Pause:
        // The flag changes before the signal is raised, so a listener that asks isGamePaused
        // already gets the new state. Resume keeps the same order.
        gameIsPaused = true;
        gamePaused.raise();
        Timer::globalPause();
        notifyScene("OnPauseGame");
        deactivateCharacters();
        break;
    case PEvent::Resume:
        gameIsPaused = false;
        gameResumed.raise();
        Timer::globalResume();
        notifyScene("OnResumeGame");
        activateCharacters();
        break;
    case PEvent::EnterTutorial:
        if (GameCamera* camera = cameraController()) camera->zoomToSpawnPoint();
        // While this is set, loadRoomSetup builds neither a room nor a character.
        inTutorialMode = true;
        break;
    case PEvent::StartTutorial:
        gameIsPaused = false;
        break;
    case PEvent::TutorialDone:
        // Unlike Pause, this calls no Timer::globalPause, so StartTutorial and StartGame can clear
        // the flag without a matching resume.
        gameIsPaused = true;
        deactivateCharacters();
        break;
    case PEvent::ExitTutorial:
        inTutorialMode = false;
        break;
    case PEvent::LoadStateRooms:
        loadRooms();
        break;
    case PEvent::LoadRoomSetup:
        loadRoomSetup();
        break;
    default:
        break;
    }
}

// Meant to run once per module: it adds its components without looking for existing ones.
void GameModule::load() {
    LetterSpawnInstruction::cacheLetterTemplate();
    FbImageCache::loadFakeCache();
    PowerupSpawner::LoadObjects();
    engine::Time::setFixedDeltaTime(PhysicsStep);
    engine::Time::setMaximumDeltaTime(MaximumFrameStep);
    engine::Physics::setDefaultSolverIterations(lowTier() ? LowTierSolverIterations : SolverIterations);
    if (engine::World::exists())
        if (engine::Object* game = engine::World::current().find("Game"))
            m_cameraController = game->getComponent<GameCamera>();
    GameScores::InitScoreListener();
    CoinSpawner::oneTimeInitialization();
    // Set before the components are added, so that their code can already reach the module through
    // it.
    instance = this;
    engine::Object& self = object();
    self.addComponent<Frenzy>();
    self.addComponent<PropBreakPool>();
    self.addComponent<DamageParticlePool>();
    self.addComponent<DeathParticlePool>();
    self.addComponent<SpawnQueue>();
    self.addComponent<EffectLibrary>();
    LightningParticles::Init();
    optimizeEffectPerfomance();
    self.addComponent<PowerupFreeze>();
    self.addComponent<StarMode>();
    self.addComponent<PowerupSpeed>();
    // The stored missions, and with them the rank multiplier, from the first round on.
    MissionSet::initializeMissionSet();
    // Last, and inside the EnterSplash delivery: the splash module goes on from here.
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateGameComplete});
}

void GameModule::optimizeEffectPerfomance() {
    // A push of 0.3, for example, is skipped on the lowest tier, where the limit is 0.5, but
    // counts on the others, where it is 0.1.
    DamagePoint::minForceValue = lowTier() ? LowTierMinForce : MinForce;
    PropBreakEffect::setMinimumTimeForDeprisAudio(lowTier() ? LowTierDebrisSoundGap : DebrisSoundGap);
}

// The tutorial round wins over firstLoad: with a stored count of 1 both callers get the tutorial
// room. With a count of 5, loadRooms gets a random room and loadRoomSetup the start room. The
// result is null without a template or when the made object has no Room, and activating it is left
// to the caller.
Room* GameModule::getFirstRoomSetup(bool firstLoad) {
    notifyScene("OnPrepareScene"); // the last round's rooms, pickups and debris go
    std::shared_ptr<engine::Template> chosen;
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) == TutorialRound) {
        chosen = Room::getTutorialRoomPrefab(1);
    } else if (firstLoad) {
        chosen = Room::getRandomPrefab();
    } else {
        chosen = Room::getStartRoomPrefab();
    }
    if (!chosen) return nullptr;
    engine::Object* made = chosen->instantiate();
    return made ? made->getComponent<Room>() : nullptr;
}

void GameModule::loadRooms() {
    Room::shuffleRoomOrder();
    if (Room* room = getFirstRoomSetup(true)) {
        room->activate();
        room->addFirstWall();
    }
    // Sent even when no room could be made, so that loading goes on.
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateRoomsComplete});
}

void GameModule::loadRoomSetup() {
    CoinManager::init();
    Room::shuffleRoomOrder();
    // In tutorial mode only the room and the character are left out; the camera calls and
    // "OnEnterIngame" below still happen.
    if (!inTutorialMode) {
        if (Room* room = getFirstRoomSetup(false)) {
            room->activate();
            room->addFirstWall();
        }
        resetCharacter();
    }
    // Comes after resetCharacter, so that the new character exists when the camera turns to the
    // player.
    if (GameCamera* camera = cameraController()) {
        camera->zoomToSpawnPoint();
        camera->zoomToPlayer();
        camera->followPlayer = true;
    }
    notifyScene("OnEnterIngame");
}

void GameModule::exitRound() {
    // Leaving a paused round (from the pause view) must not leave every timer of the game
    // paused: the menus run on them.
    if (gameIsPaused) {
        gameIsPaused = false;
        Timer::globalResume();
    }
    SpawnQueue::Clear();
    notifyScene("OnExitIngame");
    exitGame.raise();
    // Both calls look up the controls and the character to stop the hints and unsubscribe, so they
    // have to run before destroyCharacters.
    clearAttackAttention();
    clearMovementAttention();
    destroyCharacters();
}

// Players without a character are passed over, so an unknown identity ends in nullptr.
Player* GameModule::getPlayerWithObjectId(engine::HandleId _objectId) const {
    for (Player* player : players)
        if (const engine::Object* character = player ? player->character.get() : nullptr)
            if (character->handle() == _objectId) return player;
    return nullptr;
}

// The order matters: headwear and weapon are put on the character just created, and both calls do
// nothing while player 0 has none.
void GameModule::resetCharacter() {
    destroyCharacters();
    createCharacters();
    UpdateAccessory(headwearOfCurrentOutfit());
    UpdateWeapon(static_cast<WeaponType>(CurrentWeaponName::type()));
    deactivateCharacters(); // Rufus stands without controls until StartGame
}

// Adds headwear without removing any worn before, which is why resetCharacter calls it on a fresh
// character. A missing player, character, head object or template leaves the head as it is.
void GameModule::UpdateAccessory(std::string_view _accessoryObjectName) {
    if (_accessoryObjectName.empty() || players.empty()) return;
    const engine::Object* character = players.front()->character.get();
    const auto* head =
        character ? character->getComponentInChildren<PlayerCharacterAccessory>(true) : nullptr;
    if (!head || !head->headObject) return;
    engine::Object* accessory = T3D::instantiate(_accessoryObjectName);
    if (!accessory) return;
    accessory->setLayer(0);
    engine::Transform& worn = accessory->transform();
    // The template's own pose and scale are read before it changes parent and written back
    // afterwards, so hanging it under the holder cannot alter them.
    const engine::vec3 scale = worn.localScale();
    const engine::vec3 position = worn.localPosition();
    const engine::quat rotation = worn.localRotation();
    // The holder carries the fixed fit to the head while the accessory keeps its own local values,
    // and the two combine: a template scale of 0.5 ends up at about 1.1 relative to the head bone
    // (0.5 * 2.197655).
    engine::Object* holder = engine::Object::create("accessoryTransform");
    holder->transform().setParent(&head->headObject->transform(), false);
    worn.setParent(&holder->transform(), false);
    worn.setLocalScale(scale);
    worn.setLocalPose(position, rotation);
    holder->transform().setLocalPose(AccessoryPosition, AccessoryRotation);
    holder->transform().setLocalScale(engine::vec3(AccessoryScale));
}

void GameModule::UpdateWeapon(WeaponType _weaponType) {
    if (PlayerCharacter* character = players.empty() ? nullptr : characterOf(players.front()))
        character->SetWeapon(_weaponType);
}

// Starts both hints and subscribes a handler to the first attack and the first movement. Each
// handler stops its own hint and unsubscribes itself, so it works once per StartGame.
void GameModule::controlAttention() {
    if (players.empty()) return;
    ControllerGroup* controls = players.front()->controllerGroup.get();
    if (!controls) return;
    controls->attentionAttack();
    controls->attentionMove();
    if (PlayerCharacter* character = characterOf(players.front())) {
        // Removed before it is added, so that a repeated call does not subscribe the handler
        // twice.
        character->attackEvent.remove(this, &GameModule::clearAttackAttention);
        character->attackEvent.add(this, &GameModule::clearAttackAttention);
        if (PlayerMovement* movement = character->getComponent<PlayerMovement>()) {
            movement->startMovingEvent.remove(this, &GameModule::clearMovementAttention);
            movement->startMovingEvent.add(this, &GameModule::clearMovementAttention);
        }
    }
}

// Runs as a handler of attackEvent and takes itself off that same signal, so the signal has to
// allow removal while it is being raised. The same holds for clearMovementAttention and
// startMovingEvent.
void GameModule::clearAttackAttention() {
    if (players.empty()) return;
    if (ControllerGroup* controls = players.front()->controllerGroup.get())
        controls->clearAttentionAndHideAttack();
    if (PlayerCharacter* character = characterOf(players.front()))
        character->attackEvent.remove(this, &GameModule::clearAttackAttention);
}

void GameModule::clearMovementAttention() {
    if (players.empty()) return;
    if (ControllerGroup* controls = players.front()->controllerGroup.get()) controls->stopMoveAttention();
    if (PlayerCharacter* character = characterOf(players.front()))
        if (PlayerMovement* movement = character->getComponent<PlayerMovement>())
            movement->startMovingEvent.remove(this, &GameModule::clearMovementAttention);
}

// Does nothing once the controller group is gone, so callers have to use it before removeControls,
// as destroyCharacters and deactivateCharacters do. It only unsubscribes; the hints themselves are
// not stopped here.
void GameModule::clearAttentionListeners() {
    if (players.empty() || !players.front()->controllerGroup) return;
    if (PlayerCharacter* character = characterOf(players.front())) {
        character->attackEvent.remove(this, &GameModule::clearAttackAttention);
        if (PlayerMovement* movement = character->getComponent<PlayerMovement>())
            movement->startMovingEvent.remove(this, &GameModule::clearMovementAttention);
    }
}

void GameModule::clearControllerAttention() {
    clearAttackAttention();
    clearMovementAttention();
}

void GameModule::createCharacters() {
    // Clears old characters itself, so that calling it without resetCharacter does not leave a
    // second Rufus in the scene.
    destroyCharacters();
    for (Player* player : players) {
        player->createCharacter();
        giveCollector(player->character.get());
    }
}

// Runs twice in a row during resetCharacter, and before any character exists in the first round,
// so removeControls and destroyCharacter must accept a player who has nothing to remove.
void GameModule::destroyCharacters() {
    clearAttentionListeners();
    for (Player* player : players) {
        player->removeControls();
        player->destroyCharacter();
    }
}

void GameModule::activateCharacters() {
    for (Player* player : players)
        player->createControls();
}

void GameModule::deactivateCharacters() {
    clearAttentionListeners();
    for (Player* player : players)
        player->removeControls();
}

void GameModule::onDestroy() {
    // Only the module that is registered clears the pointer; a newer one that has taken its place
    // stays reachable.
    if (instance == this) instance = nullptr;
    AbstractModule::onDestroy();
    Room::clear();
    LightningParticles::Clear();
    FbImageCache::ClearImages();
    MegaDiscoEffect::unload();
    PowerupSpawner::clearObjects();
    // Returns at once when the world no longer exists, so it can be called during shutdown too.
    notifyScene("OnPrepareScene");
    GameScores::clearListeners();
}
