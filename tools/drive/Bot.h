/// A decent player's two thumbs. The left thumb holds the on-screen joystick in the lower left
/// and pushes it towards where Rufus should go; the right thumb taps the hit area (the right half
/// of the screen) and, in the menus, the buttons that lead into a round. It reads the scene the
/// way a player reads the screen: where Rufus is, the props still standing, the pickups, the door
/// of the room he is in; and it plays only through touches.
///
/// Without Rufus (menus, loading) it lifts the left thumb and only looks for buttons. When a
/// dialog covers them it presses the back key; a system alert it answers no. Same seed, same
/// scene, same touches.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
} // namespace engine
class Room;

namespace drive {

class Bot {
public:
    /// Finger ids of its two thumbs, apart from those a script uses.
    static constexpr int StickFinger = 40;
    static constexpr int HitFinger = 41;
    /// Buttons it taps when it sees them, in this order of preference.
    static const std::vector<std::string>& menuButtons();

    explicit Bot(uint32_t seed);

    /// This frame's touches; call after `Input::beginFrame`, before the game's frame. True when
    /// it wants the back key pressed too.
    bool act();
    /// Lifts both thumbs (in the input phase of a frame).
    void letGo();

    /// What it is after, for tests and curious scripts.
    enum class Aim { None, Prop, Pickup, Door, Wander };
    Aim aim() const { return m_aim; }

private:
    struct Goal {
        engine::Ref<engine::Object> object;
        Aim aim = Aim::None;
        engine::vec3 point{0};
        float radius = 0;     // world units around `point` that the goal fills
        engine::vec2 half{0}; // half its size along x and z, as seen
    };
    struct Shunned {
        engine::Ref<engine::Object> object;
        int64_t untilFrame = 0;
    };

    bool useMenus();
    /// Answers a waiting system alert, after a moment, with anything but yes; true while one waits.
    bool answerAlert();
    void play(engine::Object& rufus);
    std::optional<Goal> chooseGoal(engine::vec3 rufus, const Room* room);
    /// How far Rufus stands from the edge of what it is after: the nearer of its box's side and
    /// of the ring around its middle (a box turned aslant fills less than its bounds).
    static float gapTo(engine::vec3 rufus, const Goal& goal);
    /// Where to head for `target`: through the doorway when a wall stands between.
    engine::vec3 wayTo(engine::vec3 rufus, engine::vec3 target) const;
    bool shunned(const engine::Object& object) const;
    /// Leaves it alone for so many seconds, or until Rufus enters another room.
    void shun(engine::Object& object, float seconds);
    /// Pushes the stick along a screen direction, `strength` 0..1 of the full way; nothing lifts it.
    void steer(std::optional<engine::vec2> direction, float strength);
    void tapAt(engine::vec2 screen);
    void attack();
    engine::vec2 stickCentre() const;
    /// Screen pixels from the stick's middle to a full push.
    float stickReach() const;
    std::optional<engine::vec2> screenDirection(const engine::Camera* camera, engine::vec3 from,
                                                engine::vec3 to) const;
    int64_t frames(float seconds) const;

    std::mt19937 m_random;
    int64_t m_frame = 0;
    Aim m_aim = Aim::None;
    // Left thumb.
    bool m_stickDown = false;
    // Right thumb: down for one frame, up the next.
    bool m_hitDown = false;
    int64_t m_hitLiftedFrame = -1;
    int64_t m_lastAttackFrame = -1000;
    int64_t m_nextMenuLook = 0; // when it next looks for a button
    int64_t m_coveredSince = -1;
    int64_t m_lastBackFrame = -1000;
    int64_t m_alertSince = -1;
    bool m_wantsBack = false;
    // The round.
    engine::Ref<Room> m_room;
    float m_roomStartZ = -1e9f;
    int64_t m_roomFrame = 0; // when the room was entered, not counting the waits before play
    int m_roomProps = 0;     // the most props seen standing in the room at once
    std::optional<Goal> m_goal;
    std::optional<engine::vec3> m_doorPoint; // of the room Rufus is in
    int64_t m_goalFrame = 0;                 // when it was chosen
    int64_t m_reachedFrame = -1;             // when Rufus came within reach of it; -1 while he has not
    int64_t m_approachFrame = 0;             // when he last set off towards it
    engine::vec3 m_lastCheckPosition{0};
    int64_t m_lastCheckFrame = 0;
    int64_t m_detourUntil = 0;
    int64_t m_smashUntil = 0;
    int m_blockedTimes = 0; // odd: smash what is in the way; even: go round it
    engine::vec2 m_detour{0};
    engine::vec2 m_wander{1, 0};
    int64_t m_wanderUntil = 0;
    std::vector<Shunned> m_shunned;
};

} // namespace drive
