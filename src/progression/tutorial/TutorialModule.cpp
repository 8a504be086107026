/*
 * Starts each round and runs the tutorial on the first one. EnterGame raises the saved round
 * count, then either enters the lesson or reloads the room and starts the countdown. StartTutorial
 * runs the stored callback, and from there signals lead from walking to attacking, to the desk and
 * to the door. Breaking the door sends TutorialDone, then ExitTutorial, then the delayed
 * StartCountdown. Steps unsubscribe their own handler as they finish, so that a repeated signal
 * does not replay them.
 */
#include "progression/tutorial/TutorialModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "engine/resources/Resources.h"
#include "progression/tutorial/PropTutorialTargetable.h"
#include "progression/tutorial/TutorialTasks.h"
#include "round/controls/ControllerGroup.h"
#include "round/game/GameModule.h"
#include "round/player/Player.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/strings/T2DString.h"
#include "world/health/PropHealth.h"
#include "world/props/BaseProp.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

namespace {
constexpr float TitleDelay = 0.5f;         // seconds after EnterTutorial
constexpr float DoorTextDelay = 0.75f;     // seconds
constexpr float CompletedTextDelay = 1.1f; // seconds
constexpr float CompletedTextLife = 1.3f;  // seconds
constexpr float CompletedToExit = 1.6f;    // seconds
constexpr float ExitToCountdown = 1;       // seconds
constexpr float WalkingTimeout = 1;        // seconds of walking that end the lesson
// Keeps the "TUTORIAL" label apart from the lesson title, which is placed at the origin.
const engine::vec3 TutorialLabelPosition{0, 60, 0};
} // namespace

void TutorialModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterGame:
        // A count below zero (a damaged or tampered save) counts from zero, or the round after
        // it would bring it to 0, "never played", and the next launch would start over.
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) < 0)
            SaveManager::saveValue(DataKeys::ROUND_COUNT, 0);
        // The count is raised first and read back afterwards, so 1 means the first round. A stored
        // 4 becomes 5 and takes loadBreak(); a stored -3 is reset to 0, becomes 1 and enters the
        // tutorial.
        SaveManager::addToValue(DataKeys::ROUND_COUNT, 1);
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) == 1) {
            // The room is requested before the lesson, because enterTutorial() looks up the door
            // of the latest room.
            Kelvane::dispatchEvent(PEventObject{PEvent::LoadRoomSetup});
            Kelvane::dispatchEvent(IntPEventObject{PEvent::EnterTutorial, 1});
        } else {
            startRoutine(loadBreak());
        }
        break;
    case PEvent::EnterTutorial:
        if (const auto* lesson = thisEvent.payload<IntPEventObject>())
            startRoutine(enterTutorial(lesson->m_int));
        break;
    case PEvent::StartTutorial:
        if (onStartTutorial) {
            // The callback is moved out and the member cleared before it runs. A second
            // StartTutorial then finds nothing to run, and a callback stored during the run is not
            // wiped afterwards.
            auto run = std::move(onStartTutorial);
            onStartTutorial = nullptr;
            run();
        }
        break;
    case PEvent::TutorialDone:
        startRoutine(tutorialDone());
        break;
    case PEvent::ExitTutorial:
        // Without this, matching props that awake in a later tutorial room would still find the
        // old types in the shared list.
        PropTutorialTargetable::clearTargets();
        dispatchDelayedEvent(ExitToCountdown, PEventObject{PEvent::StartCountdown});
        break;
    default:
        break;
    }
}

void TutorialModule::onDestroy() {
    // doorBroken is static and can outlive this module, so a handler left on it would be called on
    // a destroyed object.
    NextRoomDoor::doorBroken.remove(this, &TutorialModule::signalTutorialCompletion);
    if (PlayerCharacter* rufus = character())
        rufus->attackEvent.remove(this, &TutorialModule::onAttackLearned);
    if (PlayerMovement* walking = movement()) {
        walking->startMovingEvent.remove(this, &TutorialModule::timeoutMovementSubLesson);
        walking->stopMovingEvent.remove(this, &TutorialModule::onMovementLearned);
    }
    // The timer's callback captures this module, so it must not fire after the module is gone.
    if (Timer* timer = movementSubLessonTimer.get()) timer->destroy();
    AbstractModule::onDestroy();
}

// Unused resources are released only after the room is unloaded, when it no longer needs them. The
// new room is requested a frame later, and before the countdown.
engine::Routine TutorialModule::loadBreak() {
    Room::buildRoomData();
    Room::unload();
    engine::Resources::unloadUnused();
    co_await engine::nextFrame();
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadRoomSetup});
    Kelvane::dispatchEvent(PEventObject{PEvent::StartCountdown});
}

engine::Routine TutorialModule::enterTutorial(int _lesson) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "CountdownTutorial"});
    co_await engine::seconds(TitleDelay);
    const auto& titles = Constants::TUTORIALTEXT;
    // Lessons count from 1 and the titles from 0, so lesson 1 shows titles[0]. A number outside
    // the table shows no title, only the label below it. The title is unmanaged because the label,
    // which is managed, would otherwise replace it at once.
    if (_lesson >= 1 && _lesson <= static_cast<int>(std::size(titles)))
        tweenTutorialText(std::string(titles[static_cast<size_t>(_lesson - 1)]), 0, 1, FontColor::Gold,
                          TEXT_LIFETIME_DEFAULT, engine::vec3{0}, false);
    tweenTutorialText("TUTORIAL", 0, 0.6f, FontColor::Silver, TEXT_LIFETIME_DEFAULT, TutorialLabelPosition,
                      true);
    // Protects the door until the desk task is done; its health is fixed here and is not changed
    // when the protection ends.
    setLatestDoorInvulnerable(true, TutorialDoorHealth);
    NextRoomDoor::doorBroken.remove(this, &TutorialModule::signalTutorialCompletion);
    NextRoomDoor::doorBroken.add(this, &TutorialModule::signalTutorialCompletion);
    // Stored only after the title delay, so StartTutorial has to come later than that to start the
    // lesson. Other lesson numbers store nothing.
    if (_lesson == 1) onStartTutorial = [this] { startWalkingLesson(); };
}

// The text is due at 1.1 s and runs in its own routine. The exit event goes out at 1.6 s without
// waiting for the text to disappear, and the countdown follows 1 s later, at about 2.6 s.
engine::Routine TutorialModule::tutorialDone() {
    tweenTutorialText("LESSON COMPLETED", CompletedTextDelay, 1, FontColor::Gold, CompletedTextLife, {},
                      true);
    co_await engine::seconds(CompletedToExit);
    Kelvane::dispatchEvent(PEventObject{PEvent::ExitTutorial});
}

void TutorialModule::tweenTutorialText(std::string _text, float _delayBefore, float _size, FontColor _color,
                                       float _lifeTime, std::optional<engine::vec3> _position,
                                       bool _isManagedTextInstance) {
    startRoutine(textRoutine(std::move(_text), _delayBefore, _size, _color, _lifeTime, _position,
                             _isManagedTextInstance));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's strings could dangle across the wait.
engine::Routine TutorialModule::textRoutine(std::string _text, float _delayBefore, float _size,
                                            FontColor _color, float _lifeTime,
                                            std::optional<engine::vec3> _position,
                                            bool _isManagedTextInstance) {
    if (_delayBefore > 0) co_await engine::seconds(_delayBefore);
    const engine::vec3 at = _position.value_or(engine::vec3{0});
    // Comes after the delay, so the previous instruction stays up until its successor is ready.
    // One managed text is kept at a time, while unmanaged ones are left to remove themselves.
    if (_isManagedTextInstance) T2D::safeDestroy(tutorialText);
    T2DString* text = T2DString::createString(_text, at, _size, FAlign::CENTER, FAlign::CENTER, _color);
    if (!text) co_return;
    if (_isManagedTextInstance) tutorialText = text;
    text->startRoutine(text->tweenAnnouncementAndRemoval(at, _lifeTime));
}

// Does nothing before the walking lesson has set the first instruction.
void TutorialModule::repeatLastInstruction() {
    if (!previousInstruction.empty())
        tweenTutorialText(previousInstruction, 0, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {}, true);
}

// Unsubscribes first, so another broken door cannot send TutorialDone a second time.
void TutorialModule::signalTutorialCompletion(NextRoomDoor*) {
    NextRoomDoor::doorBroken.remove(this, &TutorialModule::signalTutorialCompletion);
    Kelvane::dispatchEvent(PEventObject{PEvent::TutorialDone});
}

// The first entry in the player list counts as the local one. Null before a game exists or while
// it has no players; the getters below pass that null on, which is why the lesson steps test each
// result.
Player* TutorialModule::localPlayer() const {
    if (!GameModule::instance || GameModule::instance->players.empty()) return nullptr;
    return GameModule::instance->players.front();
}

ControllerGroup* TutorialModule::controls() const {
    const Player* player = localPlayer();
    return player ? player->controllerGroup.get() : nullptr;
}

PlayerCharacter* TutorialModule::character() const {
    const Player* player = localPlayer();
    engine::Object* body = player ? player->character.get() : nullptr;
    return body ? body->getComponent<PlayerCharacter>() : nullptr;
}

PlayerMovement* TutorialModule::movement() const {
    PlayerCharacter* rufus = character();
    return rufus ? rufus->movement() : nullptr;
}

void TutorialModule::startWalkingLesson() {
    // Must come before controls() is asked for the group that the next lines lock and highlight.
    if (Player* player = localPlayer()) player->createController();
    if (ControllerGroup* group = controls()) {
        group->lockAttack();
        group->attentionMove();
    }
    // Two signals end this lesson, whichever comes first: stopping, or walking on until the timer
    // that starts with the first movement runs out.
    if (PlayerMovement* walking = movement()) {
        walking->stopMovingEvent.remove(this, &TutorialModule::onMovementLearned);
        walking->stopMovingEvent.add(this, &TutorialModule::onMovementLearned);
        walking->startMovingEvent.remove(this, &TutorialModule::timeoutMovementSubLesson);
        walking->startMovingEvent.add(this, &TutorialModule::timeoutMovementSubLesson);
    }
    previousInstruction = "WALK";
    tweenTutorialText("WALK", 0, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {}, true);
}

void TutorialModule::timeoutMovementSubLesson() {
    // One start is enough; without this, each new start would create another timer. A player who
    // stops after 0.4 s finishes then, and one who keeps walking finishes after 1 s.
    if (PlayerMovement* walking = movement())
        walking->startMovingEvent.remove(this, &TutorialModule::timeoutMovementSubLesson);
    engine::Object* holder = engine::Object::create("TutorialTimer");
    Timer* timer = holder->addComponent<Timer>();
    timer->setTimer(
        WalkingTimeout, [this] { onMovementLearned(); }, false);
    movementSubLessonTimer = timer;
}

void TutorialModule::onMovementLearned() {
    // When stopping ended the lesson, the timer is still running. Left alone it would call this
    // method again during a later step and lock movement once more.
    if (Timer* timer = movementSubLessonTimer.get()) {
        timer->resetClear();
        engine::destroy(&timer->object());
    }
    movementSubLessonTimer = {};
    if (PlayerMovement* walking = movement()) {
        walking->startMovingEvent.remove(this, &TutorialModule::timeoutMovementSubLesson);
        walking->stopMovingEvent.remove(this, &TutorialModule::onMovementLearned);
    }
    if (PlayerCharacter* rufus = character()) {
        rufus->attackEvent.remove(this, &TutorialModule::onAttackLearned);
        rufus->attackEvent.add(this, &TutorialModule::onAttackLearned);
    }
    if (ControllerGroup* group = controls()) {
        group->stopMoveAttention();
        // Movement stays locked until the first attack, so the player has only the attack to try;
        // onAttackLearned() gives it back.
        group->lockMovement();
        group->unlockAttack();
        group->attentionAttack();
    }
    previousInstruction = "SMASH";
    tweenTutorialText("SMASH", 0, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {}, true);
}

void TutorialModule::onAttackLearned() {
    if (ControllerGroup* group = controls()) {
        group->unlockMovement();
        group->clearAttentionAndHideAttack();
    }
    // Without this, each further attack would add another desk task and show the instruction
    // again.
    if (PlayerCharacter* rufus = character())
        rufus->attackEvent.remove(this, &TutorialModule::onAttackLearned);
    PropTutorialTargetable::setTargeting(PropType::Table);
    PropTutorialTargetable::setTargeting(PropType::Chair);
    auto* task = object().addComponent<TutorialSmashDesk>();
    // The listener is what carries the lesson on: finishing the desk task makes the door the next
    // target.
    task->addTaskCompletedListener(this, &TutorialModule::onAllTasksCompleteSetDoorAsTarget);
    previousInstruction = "SMASH YOUR DESK";
    tweenTutorialText("SMASH YOUR DESK", 0, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {}, true);
}

void TutorialModule::onAllTasksCompleteSetDoorAsTarget() {
    PropTutorialTargetable::setTargeting(PropType::RoomDoor);
    // Until now the door could not be broken, so the player cannot skip the desk. From here,
    // breaking it ends the tutorial through doorBroken.
    setLatestDoorInvulnerable(false);
    previousInstruction = "SMASH THE DOOR";
    tweenTutorialText("SMASH THE DOOR", DoorTextDelay, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {}, true);
}

void TutorialModule::onAllTasksCompleteSetFireExtinguisherAsTarget() {
    // Subscribed before targeting, because targeting is what lets the extinguisher be broken.
    BaseProp::PropDestroyed.remove(this, &TutorialModule::checkIfFireExtinguisherDestroyed);
    BaseProp::PropDestroyed.add(this, &TutorialModule::checkIfFireExtinguisherDestroyed);
    PropTutorialTargetable::setTargeting(PropType::FireExtinguisher);
    previousInstruction = "SMASH THE\nFIRE EXTINGUISHER";
    tweenTutorialText(previousInstruction, DoorTextDelay, 1, FontColor::Silver, TEXT_LIFETIME_DEFAULT, {},
                      true);
}

// Other destroyed props are ignored and the subscription stays; the first extinguisher ends it and
// opens the door to damage.
void TutorialModule::checkIfFireExtinguisherDestroyed(BaseProp* _prop) {
    const auto* type = _prop ? _prop->getComponent<PropTypeComponent>() : nullptr;
    if (!type || type->myType != PropType::FireExtinguisher) return;
    BaseProp::PropDestroyed.remove(this, &TutorialModule::checkIfFireExtinguisherDestroyed);
    setLatestDoorInvulnerable(false);
}

// Without a health argument the door keeps the health it has. Does nothing when there is no room,
// no door in it or no health component on the door.
void TutorialModule::setLatestDoorInvulnerable(bool _invulnerable, std::optional<int> _health) {
    Room* room = Room::getLatestRoom();
    NextRoomDoor* door = room ? room->getComponentInChildren<NextRoomDoor>(true) : nullptr;
    PropHealth* health = door ? door->getComponent<PropHealth>() : nullptr;
    if (!health) return;
    if (_health) health->setHealth(*_health);
    health->setInvulrable(_invulnerable);
}
