/// The big-headed Rufus of the main menu: walks in when the menu opens and greets the player,
/// idles with a special move every third pick, counts along with the score and cheers at the
/// fanfare, reacts while it is held, walks out when the menu closes and loops a pose in the pause.
/// The avatar is the template "T3DRaw/Avatar", made once and parked when not shown.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Maths.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Animation;
}

class AvatarModule : public AbstractModule {
public:
    static constexpr std::string_view HeadPath = "Avatar/Armature/Bust/Head";
    /// World position of the avatar in the menu: at the main menu's avatar spawn point, once made.
    static inline engine::vec3 inMenuPosition{0, 0.9f, 2};

    void handleEvent(const PEventObject& thisEvent) override;

    void crossFadeAnimation(std::string_view _animation, float _fadeLength);
    void playAnimation(std::string_view _animation);
    void crossFadeQueuedAnimation(std::string_view _animation, float _fadeLength, int _queueMode);
    /// One head-turn step towards a screen point.
    void LookAt(engine::vec2 _touchPosition);
    /// A world point as a look target, against the full or the half screen size. Nothing calls them.
    engine::vec3 convertTouchToWorld(engine::vec3 position) const;
    engine::vec3 convertKelvaneToWorld(engine::vec3 position) const;

    engine::Object* avatarObject() const { return avatar.get(); }

    void awake() override;
    void update() override;

private:
    /// Hangs the avatar at the main menu's spawn point once there is one.
    void placeInMenu();
    engine::Animation* clips() const;
    /// The clip's length in seconds; 0 when it is missing.
    float clipLength(std::string_view _animation) const;
    void showAvatar();
    void hideAvatar();
    void idleStep();
    engine::Routine transitionToMenu(bool transitionToFanfare);
    engine::Routine transitionToGame();
    engine::Routine transitionToSplash();
    engine::Routine countdown();
    engine::Routine replayAfter(float delay, std::string clip);
    void fanfare(int level);

    engine::vec3 inGamePosition{0, 1.7f, 2};
    engine::Ref<engine::Object> avatar;
    engine::Ref<engine::Object> avatarHead;
    engine::vec3 originalScale{1};
    engine::vec3 defaultLookPosition{0, 0, 300};
    engine::quat prevRotation{0, 0, 0, 0};
    engine::vec2 restLookPosition{0};
    float lookSpeed = 10; // slerp share per second
    bool prepareFanfare = false;
    bool idle = false;
    float nextIdleAnimationTime = 0;
    float nextIdleAnimationCrossfade = 0.4f;
    std::string currentIdleAnimation;
    int idleSpecialCounter = 0;
    bool updating = false;

    static constexpr std::array<std::string_view, 2> idleAnimations{"menuIdleLoop1", "menuIdleLoop2"};
    static constexpr std::array<std::string_view, 3> idleSpecialAnimations{
        "menuIdleSpecial1", "menuIdleSpecial2", "menuIdleSpecial3"};
    static constexpr int SpecialEvery = 3;
};
