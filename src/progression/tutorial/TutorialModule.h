/// The round count and the first-round tutorial. The very first round teaches, one lesson after
/// another, to walk, to smash, to smash the desk (a table and a chair) and to smash the door,
/// which cannot break before its lesson; then the normal countdown follows. Every later round
/// rebuilds the room set chosen in the shop and starts its countdown at once.
#pragma once

#include "core/events/TextEnums.h"
#include "core/modules/AbstractModule.h"
#include "engine/base/Maths.h"

#include <functional>
#include <optional>
#include <string>

class NextRoomDoor;
class T2DString;
class Timer;
class ControllerGroup;
class Player;
class PlayerCharacter;
class PlayerMovement;

class TutorialModule : public AbstractModule {
public:
    static constexpr float TEXT_LIFETIME_DEFAULT = 2.5f;         // seconds a lesson text stays
    static constexpr float TEXT_DELAY_AFTER_LESSON_TITLE = 3.0f; // seconds
    static constexpr int TutorialDoorHealth = 50;

    void handleEvent(const PEventObject& thisEvent) override;
    void onDestroy() override;

    void tweenTutorialText(std::string _text, float _delayBefore, float _size, FontColor _color,
                           float _lifeTime, std::optional<engine::vec3> _position,
                           bool _isManagedTextInstance);
    void repeatLastInstruction();
    void signalTutorialCompletion(NextRoomDoor* _unusedDoorParameter);

    // The lessons, in the order they run.
    void startWalkingLesson();
    void timeoutMovementSubLesson();
    void onMovementLearned();
    void onAttackLearned();
    void onAllTasksCompleteSetDoorAsTarget();
    /// A fire-extinguisher lesson nothing starts.
    void onAllTasksCompleteSetFireExtinguisherAsTarget();

    const std::string& lastInstruction() const { return previousInstruction; }

private:
    engine::Routine loadBreak();
    engine::Routine enterTutorial(int _lesson);
    engine::Routine tutorialDone();
    engine::Routine textRoutine(std::string _text, float _delayBefore, float _size, FontColor _color,
                                float _lifeTime, std::optional<engine::vec3> _position,
                                bool _isManagedTextInstance);
    void checkIfFireExtinguisherDestroyed(class BaseProp* _prop);
    void setLatestDoorInvulnerable(bool _invulnerable, std::optional<int> _health = {});
    Player* localPlayer() const;
    ControllerGroup* controls() const;
    PlayerCharacter* character() const;
    PlayerMovement* movement() const;

    engine::Ref<T2DString> tutorialText;
    std::string previousInstruction;
    std::function<void()> onStartTutorial;
    engine::Ref<Timer> movementSubLessonTimer;
};
