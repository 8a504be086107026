/// A fixed-capacity store of 2D-layer entities: slots with a position, a rotation, a physical
/// scale and an order value, to which parts can be attached — a logic object that hears touches,
/// sprites on sprite engines and a scene object, a touch area tested against the 2D touch pool,
/// collision spheres, simple physics values, and tweens of the engine's own tweener. The shipped
/// game never constructs one.
///
/// Ids come from a stack: a new engine hands out its highest id first, and a removed id is the
/// next one out. The frame step runs the touches from the end of the alive list, so entities
/// later in it (after a sort: the highest order values) take touches first and can consume them.
///
/// Trap: ids passed to the operations must be those of alive entities; only `removeEntity` looks.
/// A sprite id of -1 (a full sprite engine) is harmless wherever one is taken.
#pragma once

#include "engine/scene/Ref.h"
#include "toolkit/entities/EntityLogic.h"
#include "toolkit/entities/EntityRecords.h"
#include "toolkit/sprites/T2DSpriteFrame.h"
#include "toolkit/tween/Tweener.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
} // namespace engine

class FEntityEngine {
public:
    /// Capacity for `maxEntityAmount` entities, each tested for touches through `camera`; their
    /// scene objects go on `layer`.
    FEntityEngine(int maxEntityAmount, engine::Camera* camera, int layer);
    ~FEntityEngine();
    FEntityEngine(const FEntityEngine&) = delete;
    FEntityEngine& operator=(const FEntityEngine&) = delete;

    /// The frame step: a pending sort, the tweens, then from the end of the alive list touches
    /// and visuals.
    void update();
    /// Removes every alive entity.
    void clear();
    /// `clear`, then destroys the helper object.
    void destroy();

    // ---- entities and placement -----------------------------------------------------------------
    /// A new entity at the origin with no parts; -1 when the engine is full.
    int addEntity();
    int addEntity(engine::vec3 position);
    int addEntity(engine::vec3 position, bool hasSimplePhysics);
    /// Frees the entity with its tweens, sprites and scene object; nothing for a dead id.
    void removeEntity(int id);
    void setEntityPosition(int id, engine::vec3 position);
    void setEntityPosition(int id, float x, float y, float z) { setEntityPosition(id, {x, y, z}); }
    void moveEntity(int id, engine::vec3 change);
    /// Euler degrees; turns the anchor sprites, the scene object and the collision spheres.
    void setEntityRotation(int id, engine::vec3 rot);
    void rotateEntity(int id, engine::vec3 rot);
    /// The order value; the alive list is sorted by it at the next frame step.
    void setEntityOrder(int id, float zValue);
    void setEntityWeight(int id, float weight);
    void initSimpleEntityPhysics(int id);
    void sortAliveListByZValue();
    /// Sorts by the position on `axis` less the bounding radius.
    void sortAliveListByDistanceFromWorldCenter(SortAxis axis);

    // ---- visuals --------------------------------------------------------------------------------
    void initEntityVisuals(int id);
    /// A sprite of `frame` on `spriteEngine`, placed at `localPos` from the entity; -1 (and
    /// nothing changed) when the sprite engine is full.
    int createEntitySprite(int id, SpriteEngine& spriteEngine, engine::vec3 localPos, T2DSpriteFrame frame);
    /// Hangs the sprite under the entity's anchor on that engine (making the anchor first).
    void addEntitySprite(int id, int spriteId, SpriteEngine& spriteEngine);
    void resizeEntitySprites(int id, float size);
    void setEntityVisualScale(int id, float scale);
    /// Scales only the scene object; nothing is stored.
    void setEntityVisualScale(int id, engine::vec3 scale);
    void setEntityPhysicalScale(int id, float scale);
    /// The entity's scene object: a clone of `_gameObject` at the entity's position, or a new
    /// empty object without one, named "Ent. <id> gameObject" unless named.
    engine::Object* createEntityGameObject(int id, const engine::Object* _gameObject, float initialScale);
    engine::Object* createEntityGameObject(int id, const engine::Object* _gameObject, float initialScale,
                                           std::string name);
    void setEntityColor(int id, engine::Color color, bool setAlpha);
    void setGameObjectColor(int id, engine::Object& _gameObject, engine::Color color);
    void removeEntityVisuals(int id);
    /// Anchor sprites and scene object to the entity's position.
    void updateVisuals(int id);

    // ---- logic and touch ------------------------------------------------------------------------
    void initEntityLogic(int id, std::shared_ptr<IEntityLogic> logicObject);
    void initEntityTouchData(int id);
    /// A circle of `radius` 2D-layer units (turned into screen pixels here).
    void setEntityTouchCircle(int id, float radius, bool consumeTouches);
    /// A rectangle of `dimensions` screen pixels, centred on the entity.
    void setEntityTouchRect(int id, engine::vec2 dimensions, bool consumeTouches);
    void setEntityTouchRect(int id, float width, float height, bool consumeTouches) {
        setEntityTouchRect(id, {width, height}, consumeTouches);
    }
    void setEntityoldRadius(int id);
    float getEntityRadius(int id) const;
    /// The entity's touch area against this frame's 2D touch pool.
    void updateTouches(int id);

    // ---- collisions (kept current; nothing here moves entities or resolves contacts) ------------
    void initEntityCollisions(int id);
    void addEntityCollisionSphere(int id, engine::vec3 localPos, float radius);
    void calculateCollisionZoneRotations(int id, int colId);
    void calculateAllCollisionZoneRotations(int id);
    void calculateCollisionMeshBB(int id);
    /// A collider from the mesh of the entity's scene object; nothing without one.
    void addEntityMeshCollider(int id);
    void resetEntityCollisionMask(int id);
    void removeEntityCollisionMaskType(int id, ColType type);
    void setEntityCollisionType(int id, ColType type);
    void setEntityCollisionResponse(int id, CollisionResponse response);
    static int setFlag(int store, int flag);
    static int resetFlag(int store, int flag);
    static bool getFlag(int store, int flag);

    // ---- tweens ---------------------------------------------------------------------------------
    /// The tween's id, or the tweener's negative answer (nothing listed then).
    int addEntityTween(int id, TweenProperty property, TweenStyle tweenStyle, engine::vec3 startValue,
                       engine::vec3 endValue, float duration, float delay);
    void removeEntityTween(int id, int tweenId);
    void removeEntityTweensWithProperty(int id, TweenProperty property);
    void removeEntityTweens(int id);
    /// Applies the entity's tweens (position, scale, rgb, alpha, local_rot; others do nothing)
    /// and drops those that ended.
    void getTweenedValues(int id);

    // ---- reading --------------------------------------------------------------------------------
    const FEntity& entity(int id) const { return m_entities[static_cast<size_t>(id)]; }
    int maxEntities() const { return m_maxEntities; }
    int aliveCount() const { return m_aliveCount; }
    int freeCount() const { return m_freeCount; }
    /// Alive ids in list order.
    std::vector<int> aliveList() const;
    const Tweener& tweener() const { return m_tweener; }

private:
    static constexpr int AnchorsPerEntity = 5;
    static constexpr int AnchorGrowth = 2;
    static constexpr int TweenListGrowth = 5;
    static constexpr int ZoneGrowth = 5;
    static constexpr int FullCollisionMask = 2147483647; // every bit but the sign

    FEntity& at(int id) { return m_entities[static_cast<size_t>(id)]; }
    /// An insertion sort of the alive list by `key(entity)`, ascending; equal keys keep their order.
    template <class Key> void stableSortAliveList(Key key);

    int m_maxEntities = 0;
    std::vector<FEntity> m_entities;
    std::vector<int> m_freeList; // the top is at m_freeCount - 1
    std::vector<int> m_aliveList;
    int m_aliveCount = 0;
    int m_freeCount = 0;
    Tweener m_tweener;
    engine::Ref<engine::Camera> m_camera;
    int m_layer = 0;
    bool m_ignoreZAxis = false; // no operation sets it
    bool m_sortByZValue = false;
    engine::Ref<engine::Object> m_transformHelper;
};
