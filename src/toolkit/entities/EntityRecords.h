/// The parts an entity of `FEntityEngine` can carry: visuals (anchor sprites and a scene object),
/// simple physics values, collision spheres, a touch area and its tweens. Plain records that the
/// engine keeps current; none of them moves anything by itself.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/sprites/TweenProperty.h"

#include <memory>
#include <vector>

class IEntityLogic;
class SpriteEngine;
namespace engine {
class MeshCollider;
class Object;
} // namespace engine

enum class SortAxis { x = 0, y = 1, z = 2 };
enum class CollisionResponse { full = 0, sensor = 1, disabled = 2, immovable = 3 };
enum class ColType { basic = 0, environment = 1 };

/// The invisible sprite that carries an entity's sprites in one sprite engine.
struct FEntityAnchorSprite {
    int anchorId = -1;
    SpriteEngine* engine = nullptr; // not owned; the sprite engine outlives the entities on it
};

struct FVisualData {
    float scale = 1; // the visual scale, on top of the physical one
    engine::Color color{1};
    int anchorCount = 0;
    std::vector<FEntityAnchorSprite> anchorList;
    bool hasGameObject = false;
    float gameObjectInitialScale = 1;
    engine::Ref<engine::Object> gameObject;
};

struct FPhysicsData {
    float weight = 1;
    float dampValue = 1;
    engine::vec3 velocity{0};
    bool affectedByGravity = true;
    float sortVal = 0; // the key of the distance sort
};

struct FCollisionZone {
    engine::vec3 localPos{0};
    /// `localPos` turned by the entity's rotation and scaled by its physical scale.
    engine::vec3 rotatedLocalPos{0};
    float radius = 0;
};

struct FCollisionData {
    int collisionZoneCount = 0;
    std::vector<FCollisionZone> collisionZones;
    float bbRad = 0; // the bounding radius of all spheres
    CollisionResponse collisionResponse = CollisionResponse::full;
    ColType collisionType = ColType::basic;
    int collisionMask = 0; // a bit per ColType
    engine::Ref<engine::MeshCollider> meshCollider;
};

/// What a collision handler is told.
struct FCollision {
    int collidedWithId = -1;
    float impulse = 0;
    engine::vec3 normal{0};
    engine::vec3 position{0};
};

struct TouchData {
    int fingerId = -1; // -1 when no finger holds the entity
    bool contactStartedInside = false;
    bool wasInside = false;
    bool consumeTouches = false;
    float radius = 0; // circle radius in screen pixels; 0 means the rectangle is used
    float oldRadius = 0;
    engine::vec2 dimensions{0}; // rectangle size in screen pixels
};

struct FEntityTween {
    int tweenId = -1; // -1 in a freed entry
    TweenProperty property = TweenProperty::position;
};

struct FEntity {
    bool alive = false;
    engine::vec3 position{0};
    engine::vec3 rotation{0}; // Euler degrees
    float scale = 1;          // the physical scale
    float zValue = 0;         // the order value
    std::shared_ptr<IEntityLogic> logicObject;
    FVisualData visualData;
    FPhysicsData simplePhysicsData;
    FCollisionData collisionData;
    TouchData touchData;
    bool hasLogicObject = false;
    bool hasSimplePhysicsData = false;
    bool hasSimpleCollisionData = false;
    bool hasVisualData = false;
    bool hasTouchData = false;
    std::vector<FEntityTween> tweens; // none until the first tween, then 5, growing by 5
    int tweenAmount = 0;
};
