#include "Bot.h"

#include "ScreenReader.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Alert.h"
#include "engine/platform/HeadlessAlerts.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "round/camera/GameCamera.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"
#include "round/game/GameModule.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/CollectableItem.h"
#include "round/pickups/CollectableLetter.h"
#include "round/player/PlayerCharacter.h"
#include "world/health/PropHealth.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace drive {
namespace {

constexpr float FramesPerSecond = 60;
constexpr std::string_view ArrowName = "TutorialArrow";
// Thumbs. Where the controls do not say, as shares of the screen.
constexpr float StickFallbackReach = 0.1f;          // of its height: a full push
constexpr engine::vec2 StickFallback{0.13f, 0.22f}; // the stick's middle
constexpr engine::vec2 HitFallback{0.75f, 0.41f};   // the middle of the hit area
constexpr float PushBeyond = 1.25f; // of a full push: pushed all the way, whatever the rounding
// Play, in world units and seconds.
constexpr float Reach = 1.3f;          // beyond a goal's own size: close enough to hit it
constexpr float NearReach = 0.35f;     // stick share while leaning into what it hits
constexpr float PropRadius = 16;       // props farther off are another room's business
constexpr float PickupRadius = 7;      // pickups worth a detour
constexpr float LetterRadius = 30;     // a letter of the day's word is worth crossing the room for
constexpr float OnPickup = 1;          // this near, he is on it
constexpr float PickupWaitSeconds = 1; // on it this long and it stays: leave it
constexpr float PickupBias = 3;        // a pickup this much farther than a prop still comes first
constexpr float PastDoor = 1;          // beyond the door lies the next room
constexpr float DoorWait = 3;          // how near the door it waits for the door to give
constexpr float RoomSeconds = 12;      // then the door, whatever still stands
constexpr float MostlyDone = 0.25f;    // of a room's props still standing: time for the door
constexpr float Doorway = 1.5f;        // how far into the room he aims when going through its doorway
constexpr float DoorwayHalf = 1.3f;    // of the 4 wide doorway, what his middle can pass through
constexpr float WallClear = 0.6f;      // his middle this far from a wall's plane is off it
constexpr float PickupLow = -0.5f;     // heights a pickup can be taken from: below lies the floor,
constexpr float PickupHigh = 3;        // above it is still flying
constexpr float AttackEvery = 0.3f;    // seconds between taps while in reach
constexpr float IdleAttackEvery = 0.6f;
constexpr float MenuTapEvery = 0.5f;      // how often it looks for a button
constexpr float MenuSettleSeconds = 1.5f; // after tapping one
constexpr float AlertSeconds = 0.5f;      // reading an alert before answering it
constexpr float CoveredSeconds = 2;       // a way on covered this long: back
constexpr float BackEvery = 1.5f;
constexpr float GiveUpSeconds = 5;   // hitting one goal this long without it breaking
constexpr float GoalSeconds = 8;     // heading for one goal this long without getting there
constexpr float PickupSeconds = 4;   // the same for a coin: they lie near, so it is out of reach
constexpr float StuckSeconds = 1.5f; // steering this long while barely moving
constexpr float StuckDistance = 0.3f;
constexpr float ShunSeconds = 6;
constexpr float ForTheRoom = 600; // shunned until he leaves the room, which forgets all shunning
constexpr float DetourSeconds = 0.6f;
constexpr float SmashSeconds = 1.2f; // hitting out at what holds him up
constexpr float WanderSeconds = 2;
constexpr float RethinkSeconds = 0.25f; // how often the goal is chosen anew

float flatDistance(engine::vec3 a, engine::vec3 b) {
    return glm::length(engine::vec2(a.x - b.x, a.z - b.z));
}

engine::vec2 screenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

/// What a player sees of an object: the bounds of all its pictures.
std::optional<engine::Bounds> seen(const engine::Object& object) {
    std::optional<engine::Bounds> all;
    for (const engine::MeshRenderer* renderer : object.getComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->worldBounds();
        if (all) {
            all->encapsulate(b);
        } else {
            all = b;
        }
    }
    return all;
}

/// The middle of an object as seen, how far around it it fills the floor, and its half size.
void shape(const engine::Object& object, engine::vec3& point, float& radius, engine::vec2& half) {
    if (const std::optional<engine::Bounds> b = seen(object)) {
        point = b->center;
        radius = std::max(b->extents.x, b->extents.z) * 0.7f; // boxes are rarely all corner
        half = {b->extents.x, b->extents.z};
        return;
    }
    point = object.transform().position();
    radius = 0.5f;
    half = {radius, radius};
}

/// The tutorial's arrows hang over what it wants broken.
bool pointedAt(const engine::Object& object) {
    for (const engine::Transform* child : object.transform().children()) {
        const engine::Object& o = child->object();
        if (o.activeInHierarchy() && (o.name().starts_with(ArrowName) || pointedAt(o))) return true;
    }
    return false;
}

/// Coins lie where props drop them, behind boards and in corners; the letters of the day's word
/// and the power-ups lie where the room put them, within reach, though not always at once.
bool coin(const engine::Object& object) {
    return object.getComponent<CollectableBouncyCoin>() || object.getComponent<CollectableCoin>() ||
           object.getComponent<CollectableCoinExploder>();
}

bool breakable(const AbstractHealth& health) {
    return health.isAlive && !health.isInvulnerable && health.currentHealth > 0 &&
           !health.object().isDestroyed();
}

/// The camera that shows Rufus: the round's own, else the first in perspective that sees him.
const engine::Camera* roundCamera(const engine::Object& rufus) {
    if (GameCamera::cam && GameCamera::cam->isActiveAndEnabled()) return GameCamera::cam;
    for (const engine::Camera* camera : engine::Camera::all())
        if (!camera->orthographic() && camera->seesLayer(rufus.layer())) return camera;
    return nullptr;
}

} // namespace

const std::vector<std::string>& Bot::menuButtons() {
    static const std::vector<std::string> names{"Resume", "Play", "Forward"};
    return names;
}

Bot::Bot(uint32_t seed) : m_random(seed) {}

int64_t Bot::frames(float seconds) const {
    return static_cast<int64_t>(std::lround(seconds * FramesPerSecond));
}

void Bot::letGo() {
    if (m_stickDown) engine::Input::touchUp(StickFinger);
    if (m_hitDown) engine::Input::touchUp(HitFinger);
    m_stickDown = m_hitDown = false;
}

bool Bot::act() {
    ++m_frame;
    if (m_hitDown) {
        engine::Input::touchUp(HitFinger);
        m_hitDown = false;
        m_hitLiftedFrame = m_frame;
    }
    if (!engine::World::exists()) return false;
    if (!useMenus()) {
        if (PlayerCharacter* rufus = engine::World::current().findFirst<PlayerCharacter>()) {
            play(rufus->object());
        } else {
            m_aim = Aim::None;
            m_goal.reset();
            steer(std::nullopt, 0);
        }
    }
    return std::exchange(m_wantsBack, false);
}

bool Bot::useMenus() {
    if (m_frame < m_nextMenuLook) return false;
    m_nextMenuLook = m_frame + frames(MenuTapEvery);
    if (answerAlert()) return true;
    const std::vector<TapTarget> shown = ScreenReader::tappables();
    for (const std::string& name : menuButtons()) {
        const auto it =
            std::find_if(shown.begin(), shown.end(), [&](const TapTarget& t) { return t.name == name; });
        if (it == shown.end()) continue;
        if (!it->onTop) {
            // Something lies over the way on (a dialog): the back key closes it, as it answers no.
            if (m_coveredSince < 0) m_coveredSince = m_frame;
            if (m_frame - m_coveredSince >= frames(CoveredSeconds) &&
                m_frame - m_lastBackFrame >= frames(BackEvery)) {
                m_wantsBack = true;
                m_lastBackFrame = m_frame;
            }
            return false;
        }
        m_coveredSince = -1;
        steer(std::nullopt, 0);
        tapAt(it->screen);
        // A player waits to see where a button leads before tapping on: states change half a
        // second after, and a button still showing meanwhile must not be pressed twice.
        m_nextMenuLook = m_frame + frames(MenuSettleSeconds);
        return true;
    }
    m_coveredSince = -1;
    return false;
}

bool Bot::answerAlert() {
    auto* alerts = dynamic_cast<engine::HeadlessAlerts*>(&engine::Alert::presenter());
    const engine::AlertRequest* alert = alerts ? alerts->showing() : nullptr;
    if (!alert) {
        m_alertSince = -1;
        return false;
    }
    if (m_alertSince < 0) m_alertSince = m_frame;
    if (m_frame - m_alertSince < frames(AlertSeconds)) return true;
    // It came to play: whatever the alert asks (to quit, above all), the answer is no.
    if (!alert->secondLabel.empty()) {
        alerts->choose(1);
    } else {
        alerts->dismiss();
    }
    m_alertSince = -1;
    return true;
}

void Bot::play(engine::Object& rufusObject) {
    const engine::vec3 rufus = rufusObject.transform().position();
    const engine::Camera* view = roundCamera(rufusObject);
    Room* room = Room::getLatestRoom();
    if (room != m_room.get()) {
        m_room = room;
        m_roomFrame = m_frame;
        m_shunned.clear();
        m_goal.reset();
        m_roomProps = 0;
        // Where the room begins, the door he came through: what lies before is behind him.
        m_roomStartZ = m_doorPoint ? m_doorPoint->z - PastDoor : -1e9f;
    }
    // Before the clock starts (the countdown) and while paused he cannot move: a player waits,
    // and the time spent so is no time in the room, nor a goal he failed to get to.
    if (GameModule::isGamePaused()) {
        steer(std::nullopt, 0);
        ++m_roomFrame;
        ++m_approachFrame;
        m_lastCheckFrame = m_frame;
        m_lastCheckPosition = rufus;
        for (Shunned& s : m_shunned)
            ++s.untilFrame;
        return;
    }
    std::erase_if(m_shunned, [&](const Shunned& s) { return s.untilFrame <= m_frame || !s.object; });

    const bool goalGone =
        !m_goal || !m_goal->object || m_goal->object->isDestroyed() || !m_goal->object->activeInHierarchy();
    if (goalGone || (m_frame - m_goalFrame) % frames(RethinkSeconds) == 0) {
        std::optional<Goal> next = chooseGoal(rufus, room);
        const bool same = next && m_goal && next->object.get() == m_goal->object.get();
        if (!same) {
            m_goal = std::move(next);
            m_goalFrame = m_approachFrame = m_frame;
            m_reachedFrame = -1;
        } else {
            m_goal->point = next->point; // it may have been knocked about
        }
    }

    // A stick that does not take the thumb (the tutorial's smashing lesson): just hit.
    if (const SimpleJoystick* stick = SimpleJoystick::current(); stick && stick->isLocked()) {
        m_aim = m_goal ? m_goal->aim : Aim::Wander;
        steer(std::nullopt, 0);
        if (m_frame - m_lastAttackFrame >= frames(AttackEvery)) attack();
        m_lastCheckFrame = m_frame;
        m_lastCheckPosition = rufus;
        return;
    }

    // Barely moving while pushing for a while: first smash whatever is in the way (he faces it),
    // and when that does not free him, go round it and give up on that goal for now.
    if (m_frame - m_lastCheckFrame >= frames(StuckSeconds)) {
        const bool pushing = m_stickDown && m_reachedFrame < 0 && m_frame >= m_detourUntil;
        const bool stuck = pushing && flatDistance(rufus, m_lastCheckPosition) < StuckDistance;
        if (stuck && ++m_blockedTimes % 2 == 1) {
            m_smashUntil = m_frame + frames(SmashSeconds);
        } else if (stuck) {
            if (m_goal && m_goal->object) shun(*m_goal->object, ShunSeconds);
            m_goal.reset();
            std::uniform_int_distribution<int> side(0, 1);
            const float turn = side(m_random) ? 1.0f : -1.0f;
            const engine::vec2 away = m_wander;
            m_detour = {-away.y * turn, away.x * turn};
            m_detourUntil = m_frame + frames(DetourSeconds);
            steer(std::nullopt, 0); // a fresh grab, in case the stick let go of the thumb
        }
        m_lastCheckPosition = rufus;
        m_lastCheckFrame = m_frame;
    }
    if (m_frame < m_detourUntil) {
        steer(m_detour, 1);
        return;
    }
    if (m_frame < m_smashUntil && m_frame - m_lastAttackFrame >= frames(AttackEvery)) attack();

    if (!m_goal) {
        // Nothing to break yet (a door still locked, say): wait by the door, else look around.
        m_aim = Aim::Wander;
        if (m_doorPoint && flatDistance(rufus, *m_doorPoint) > DoorWait) {
            steer(screenDirection(view, rufus, wayTo(rufus, *m_doorPoint)), 1);
            if (m_frame - m_lastAttackFrame >= frames(IdleAttackEvery)) attack();
            return;
        }
        if (m_frame >= m_wanderUntil) {
            std::uniform_real_distribution<float> angle(0, 6.2831853f);
            const float a = angle(m_random);
            m_wander = {std::cos(a), std::sin(a)};
            m_wanderUntil = m_frame + frames(WanderSeconds);
        }
        steer(m_wander, 1);
        if (m_frame - m_lastAttackFrame >= frames(IdleAttackEvery)) attack();
        return;
    }

    // A goal he never gets to is let go after a while. A coin out of reach (lodged behind a
    // board against the wall) stays out of reach: it is let go for the rest of the room, or a
    // few such coins keep him busy in turn until the clock runs out.
    const bool lostCoin = m_goal->aim == Aim::Pickup && m_goal->object && coin(*m_goal->object);
    if (m_reachedFrame < 0 && m_frame - m_approachFrame > frames(lostCoin ? PickupSeconds : GoalSeconds)) {
        if (m_goal->object) shun(*m_goal->object, lostCoin ? ForTheRoom : ShunSeconds);
        m_goal.reset();
        return;
    }
    m_aim = m_goal->aim;
    const float gap = gapTo(rufus, *m_goal);
    // Just through a door the room is entered while he still stands in the one before, behind
    // its wall: the way to anything in the room is through the doorway he came to.
    const engine::vec3 target = gap > Reach ? wayTo(rufus, m_goal->point) : m_goal->point;
    const std::optional<engine::vec2> towards = screenDirection(view, rufus, target);
    if (towards) m_wander = *towards;
    if (m_goal->aim == Aim::Pickup && gap < OnPickup) {
        // Standing on it and it is still there: it is not his to take yet.
        if (m_reachedFrame < 0) m_reachedFrame = m_frame;
        steer(towards, NearReach);
        if (m_frame - m_reachedFrame > frames(PickupWaitSeconds)) {
            if (m_goal->object) shun(*m_goal->object, lostCoin ? ForTheRoom : ShunSeconds);
            m_goal.reset();
        }
        return;
    }
    if (m_goal->aim == Aim::Pickup || gap > Reach) {
        if (m_reachedFrame >= 0) m_approachFrame = m_frame; // knocked out of reach: a new approach
        m_reachedFrame = -1;
        steer(towards, 1);
        return;
    }
    // In reach: lean into it, so Rufus faces it, and hit.
    if (m_reachedFrame < 0) m_reachedFrame = m_frame;
    steer(towards, NearReach);
    if (m_frame - m_lastAttackFrame >= frames(AttackEvery)) attack();
    if (m_frame - m_reachedFrame > frames(GiveUpSeconds)) {
        if (m_goal->object) shun(*m_goal->object, ShunSeconds);
        m_goal.reset();
    }
}

std::optional<Bot::Goal> Bot::chooseGoal(engine::vec3 rufus, const Room* room) {
    engine::World& world = engine::World::current();
    // The door of the room Rufus is in. Rooms run along +z: beyond the door lies the next room,
    // still hidden, whatever of it is already there.
    std::optional<Goal> door;
    const engine::Object* doorObject = nullptr;
    m_doorPoint.reset();
    const NextRoomDoor* death = nullptr;
    if (room && room->object().activeInHierarchy())
        death = room->myDoor ? room->myDoor.get() : room->object().getComponentInChildren<NextRoomDoor>();
    if (death && death->object().activeInHierarchy()) {
        AbstractHealth* health = death->object().getComponentInParent<AbstractHealth>();
        Goal g{health ? &health->object() : &death->object(), Aim::Door};
        shape(*g.object, g.point, g.radius, g.half);
        m_doorPoint = g.point;
        doorObject = g.object.get();
        if (health && breakable(*health) && !shunned(*g.object)) door = g;
    }
    const float farthest = m_doorPoint ? m_doorPoint->z + PastDoor : 1e9f;
    const float pickupFarthest = m_doorPoint ? m_doorPoint->z : 1e9f;

    // What an arrow points at comes first: the door, else the props it hangs over.
    if (door && pointedAt(*door->object)) return door;
    const std::vector<PropHealth*> props = world.findAll<PropHealth>();
    const bool arrows = std::any_of(props.begin(), props.end(), [&](const PropHealth* h) {
        return &h->object() != doorObject && breakable(*h) && pointedAt(h->object());
    });
    std::optional<Goal> prop;
    float propDistance = PropRadius;
    int standing = 0; // in this room
    for (PropHealth* health : props) {
        engine::Object& o = health->object();
        if (&o == doorObject || !breakable(*health)) continue;
        Goal g{&o, Aim::Prop};
        shape(o, g.point, g.radius, g.half);
        if (g.point.z > farthest || g.point.z < m_roomStartZ) continue;
        ++standing;
        const float d = gapTo(rufus, g);
        if (shunned(o) || (arrows && !pointedAt(o)) || d >= propDistance) continue;
        propDistance = d;
        prop = g;
    }
    std::optional<Goal> pickup;
    std::optional<Goal> letter;
    float pickupDistance = PickupRadius;
    for (CollectableItem* item : world.findAll<CollectableItem>()) {
        engine::Object& o = item->object();
        if (o.isDestroyed() || shunned(o)) continue;
        Goal g{&o, Aim::Pickup, o.transform().position(), 0};
        const float d = flatDistance(rufus, g.point);
        // Beyond the door's wall it lies in the next room; high up it is still flying, and
        // below the floor it is lost.
        if (g.point.z > pickupFarthest || g.point.z < m_roomStartZ) continue;
        if (g.point.y < PickupLow || g.point.y > PickupHigh) continue;
        // The room holds one letter at most, and a letter missed stays in the word's way: he
        // hunts it down wherever it lies, as a player after the day's word does.
        if (o.getComponent<CollectableLetter>() && d < LetterRadius) letter = g;
        if (d >= pickupDistance) continue;
        pickupDistance = d;
        pickup = g;
    }

    if (letter && (!pickup || pickupDistance > OnPickup)) return letter;
    if (pickup && (!prop || pickupDistance < propDistance + PickupBias)) return pickup;
    // Its props load over a few frames: the most seen standing is what the room had.
    m_roomProps = std::max(m_roomProps, standing);
    const bool doorTime = m_frame - m_roomFrame > frames(RoomSeconds) ||
                          static_cast<float>(standing) <= MostlyDone * static_cast<float>(m_roomProps);
    if (door && (doorTime || !prop)) return door;
    return prop;
}

float Bot::gapTo(engine::vec3 rufus, const Goal& goal) {
    const engine::vec2 off{std::abs(rufus.x - goal.point.x), std::abs(rufus.z - goal.point.z)};
    const float toBox = glm::length(glm::max(off - goal.half, engine::vec2(0)));
    return std::min(toBox, flatDistance(rufus, goal.point) - goal.radius);
}

engine::vec3 Bot::wayTo(engine::vec3 rufus, engine::vec3 target) const {
    if (!m_doorPoint) return target;
    // The wall he came through stands between the room before and this one, its doorway in
    // line with the door. Behind it, he first walks along it to the doorway, then through.
    const float wall = m_doorPoint->z - Room::RoomLength;
    const bool inLine = std::abs(rufus.x - m_doorPoint->x) < DoorwayHalf;
    if (target.z > wall && rufus.z < wall - WallClear / 3 && !inLine)
        return {m_doorPoint->x, rufus.y, wall - 2 * WallClear};
    if (target.z > wall + WallClear && rufus.z < wall + WallClear && inLine)
        return {m_doorPoint->x, rufus.y, wall + 2 * Doorway};
    return target;
}

bool Bot::shunned(const engine::Object& object) const {
    return std::any_of(m_shunned.begin(), m_shunned.end(),
                       [&](const Shunned& s) { return s.object.get() == &object; });
}

void Bot::shun(engine::Object& object, float seconds) {
    m_shunned.push_back({&object, m_frame + frames(seconds)});
}

std::optional<engine::vec2> Bot::screenDirection(const engine::Camera* camera, engine::vec3 from,
                                                 engine::vec3 to) const {
    // As a player does: from where Rufus shows on the screen towards where the goal shows.
    engine::vec2 d;
    if (camera) {
        const engine::vec3 a = camera->worldToScreenPoint(from);
        const engine::vec3 b = camera->worldToScreenPoint({to.x, from.y, to.z});
        d = engine::vec2(b - a);
    } else {
        d = {to.x - from.x, to.z - from.z};
    }
    if (glm::length(d) < 1e-4f) return std::nullopt;
    return glm::normalize(d);
}

engine::vec2 Bot::stickCentre() const {
    if (const SimpleJoystick* stick = SimpleJoystick::current(); stick && stick->isActiveAndEnabled()) {
        const engine::vec2 at = stick->screenCentre();
        const engine::vec2 size = screenSize();
        if (at.x > 0 && at.y > 0 && at.x < size.x && at.y < size.y) return at;
    }
    return StickFallback * screenSize();
}

float Bot::stickReach() const {
    if (const SimpleJoystick* stick = SimpleJoystick::current(); stick && stick->isActiveAndEnabled())
        if (const float reach = stick->screenReach(); reach > 1) return reach;
    return StickFallbackReach * screenSize().y;
}

void Bot::steer(std::optional<engine::vec2> direction, float strength) {
    if (!direction || strength <= 0) {
        if (m_stickDown) engine::Input::touchUp(StickFinger);
        m_stickDown = false;
        return;
    }
    const engine::vec2 centre = stickCentre();
    if (!m_stickDown) {
        // The thumb lands on the stick first; it pushes from the next frame on.
        engine::Input::touchDown(StickFinger, centre);
        m_stickDown = true;
        return;
    }
    const float push = strength >= 1 ? PushBeyond : strength;
    engine::Input::touchMove(StickFinger, centre + glm::normalize(*direction) * stickReach() * push);
}

void Bot::tapAt(engine::vec2 screen) {
    if (m_hitDown || m_hitLiftedFrame == m_frame) return; // one tap ends before the next begins
    engine::Input::touchDown(HitFinger, screen);
    m_hitDown = true;
}

void Bot::attack() {
    const HitCollider* area = HitCollider::instance();
    tapAt(area ? area->screenCentre() : HitFallback * screenSize());
    m_lastAttackFrame = m_frame;
}

} // namespace drive
